#pragma once
// Small builders the scenes share: the screen canvas (its widgets come from the ui:: kit,
// scenes/ui/Widgets.h), the still view's backdrop hung on the camera (the run and the lobby lay
// theirs with BackdropParts), and sprites of the art book by label.
#include <string>

#include "art/BackdropArt.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace art {
struct BackdropArt;
}

namespace rb::SceneParts {

// --- art ---
/// The "ui" sprite of that label (null, with a log line, when the art has none).
eng::SpritePtr UiSprite(const std::string& label);

// --- UI ---
/// A screen-space canvas root.
eng::GameObject* MakeScreenCanvas(const char* name, int sortingOrder = 0);

// --- backdrop ---
struct Backdrop {
    const art::BackdropArt* art = nullptr;  ///< null when the art has no backdrop for the map
    eng::Color sky = eng::Color::Rgb(122, 186, 232);  ///< the camera's clear colour
};
/// The backdrop art of a map (a later map wraps around the ones that exist).
Backdrop BackdropOf(int map);
/// The still view of the title card and the lobby, framed as in a run: the ground at height 3,
/// the camera 11 units over it and 22 units right of the origin.
struct StillView {
    static constexpr float groundY = art::kGroundSurface;
    static constexpr float cameraAboveGround = 11;
    static constexpr eng::Vector3 camera{22, groundY + cameraAboveGround, -10};
};
/// Builds that view of `map`: the main camera with the map's backdrop and a row of its ground.
eng::GameObject* BuildStillView(int map);
/// Hangs the backdrop's layers and its sun or moon on the camera, covering its view: it stays in
/// place on screen, as a run shows it with the girl standing. `cameraY` is the camera's world
/// height (the layers' heights are world heights).
void AttachBackdrop(eng::GameObject* camera, const Backdrop& backdrop, float cameraY,
                    float viewWidth = 64);

}  // namespace rb::SceneParts
