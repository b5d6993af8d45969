#pragma once
// AtlasPacker: packs many pictures into a few texture pages and hands back a sprite for each.
// Pictures are placed on shelves, tallest first, with a gutter around each whose pixels repeat the
// picture's border, so linear filtering never pulls in a neighbour (tiles stay seamless).
// Memory: pages are filled one at a time and each picture's pixels are freed once copied, so the
// packing needs little more than the pictures themselves. Pages may drop their pixels once a
// hardware renderer holds them (Texture::releaseAfterUpload), and a run that draws nothing keeps
// no page pixels at all (KeepPagePixels(false)).
#include <memory>
#include <string>
#include <vector>

#include "art/Sketch.h"
#include "engine/render/Sprite.h"

namespace art {

class AtlasPacker {
public:
    struct Def {
        int pageSize = 2048;  ///< width and height of every page, pixels
        int gutter = 2;       ///< pixels around each picture (its border repeated)
        std::string pageName = "art_page";
    };

    AtlasPacker() : AtlasPacker(Def{}) {}
    explicit AtlasPacker(const Def& def);

    /// Queues a picture; the index returned picks its sprite after Pack().
    int Add(std::string name, Picture picture);
    /// Places every queued picture. Pictures larger than a page get a page of their own size.
    void Pack();

    // --- results (after Pack) ---
    eng::SpritePtr sprite(int index) const { return sprites_.at(size_t(index)); }
    const std::vector<std::shared_ptr<eng::Texture>>& pages() const { return pages_; }
    /// Share of the page area covered by pictures (gutters excluded), 0..1.
    float fillRatio() const;

    // --- process-wide ---
    /// False for a run that never draws (headless without a screenshot): pages then keep their
    /// sizes and sprites their rectangles, but no pixels. Set before the art is painted.
    static void KeepPagePixels(bool keep);
    static bool keepsPagePixels();
    /// Pictures may be handed over as sizes only (no pixels) when no page pixels are kept.

private:
    struct Item {
        std::string name;
        Picture picture;
        int page = -1, x = 0, y = 0;
        int w = 0, h = 0;  // the picture's size, kept once its pixels are freed
    };
    void Blit(eng::Image& page, const Item& item) const;

    Def def_;
    std::vector<Item> items_;
    std::vector<eng::SpritePtr> sprites_;
    std::vector<std::shared_ptr<eng::Texture>> pages_;
};

/// The former spelling of AtlasPacker::Def.
using AtlasPackerDef = AtlasPacker::Def;

}  // namespace art
