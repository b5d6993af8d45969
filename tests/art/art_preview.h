#pragma once
// Preview helpers for the art tests: contact sheets of pictures, written as PNG files outside the
// repository when ART_PREVIEW_DIR names a folder.
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace art_preview {

/// The folder named by ART_PREVIEW_DIR, or empty when previews are not asked for.
std::string PreviewDir();
/// Writes the image as a PNG file; false (and a log line) on failure.
bool SavePng(const eng::Image& image, const std::string& path);
/// The pixels of a sprite's rectangle, copied out of its page.
eng::Image SpritePixels(const eng::Sprite& sprite);
/// Pictures in rows of `columns` cells of `cell` pixels (scaled down to fit, never up unless
/// `upscale`), on a light checkerboard that shows transparency.
eng::Image ContactSheet(const std::vector<eng::Image>& images, int columns, int cell,
                        bool upscale = false);

}  // namespace art_preview
