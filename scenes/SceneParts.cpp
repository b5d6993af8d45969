/*
 * Assembles UI elements and the still view. The UI builders share MakeElement, which makes a child
 * with its rectangle, and then add the image or text to it. BuildStillView looks up the map's
 * backdrop, takes the camera's clear colour from it, hangs the art on that camera and lays the
 * ground in the world.
 */
#include "scenes/SceneParts.h"

#include <cmath>

#include "art/ArtBook.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "scenes/RunTemplates.h"
#include "scenes/SortingLayers.h"

namespace rb::SceneParts {

using namespace eng;

SpritePtr UiSprite(const std::string& label) {
    return art::ArtBook::Get().Sprite("ui", label);
}

GameObject* MakeScreenCanvas(const char* name, int sortingOrder) {
    GameObject* obj = CreateGameObject(name);
    obj->AddComponent<Canvas>(CanvasDef{.sortingOrder = sortingOrder});
    return obj;
}

namespace {
GameObject* MakeElement(GameObject* parent, const char* name, const RectTransformDef& rect,
                        Vector2 position) {
    GameObject* obj = CreateGameObject(name, &parent->transform());
    obj->AddComponent<RectTransform>(rect)->SetAnchoredPosition(position);
    return obj;
}
}  // namespace

GameObject* MakeImage(GameObject* parent, const char* name, SpritePtr sprite,
                      const RectTransformDef& rect, Vector2 position) {
    GameObject* obj = MakeElement(parent, name, rect, position);
    obj->AddComponent<UIImage>(UIImageDef{.sprite = std::move(sprite)});
    return obj;
}

GameObject* MakeGroup(GameObject* parent, const char* name, Vector2 anchor, Vector2 position) {
    return MakeElement(parent, name, {.size = {0, 0}, .anchorMin = anchor, .anchorMax = anchor},
                       position);
}

GameObject* MakeSpriteImage(GameObject* parent, const char* name, SpritePtr sprite, float scale,
                            Vector2 position) {
    // Size and pivot are read before the sprite is moved into the image. A 100 x 40 sprite at
    // scale 1.5 becomes 150 x 60; a null sprite leaves an element of zero size.
    RectTransformDef rect{.size = {0, 0}};
    if (sprite) {
        rect.size = {static_cast<float>(sprite->w) * scale, static_cast<float>(sprite->h) * scale};
        rect.pivot = sprite->pivot;
    }
    GameObject* obj = MakeElement(parent, name, rect, position);
    obj->AddComponent<UIImage>(UIImageDef{.sprite = std::move(sprite), .raycastTarget = false});
    return obj;
}

GameObject* MakeText(GameObject* parent, const char* name, const TextDef& text,
                     const RectTransformDef& rect, Vector2 position) {
    GameObject* obj = MakeElement(parent, name, rect, position);
    obj->AddComponent<Text>(text)->raycastTarget = false;
    return obj;
}

// An object without a Text is left as it is.
void Outline(GameObject& text) {
    if (auto* t = text.GetComponent<Text>()) {
        t->outlineColor = Color::Rgb(42, 29, 51);
        t->outlineWidth = 4;
    }
}

// Maps wrap by remainder with the sign dropped: with three backdrops, map 4 and map -4 both take
// index 1. With none, art stays null and the default sky is kept. The art pointer refers into the
// ArtBook's own list, so the Backdrop does not own it.
Backdrop BackdropOf(int map) {
    Backdrop b;
    const auto& all = art::ArtBook::Get().backdrops();
    if (all.empty()) return b;
    b.art = &all[static_cast<size_t>(std::abs(map)) % all.size()];
    b.sky = b.art->sky;
    return b;
}

GameObject* BuildStillView(int map) {
    const Backdrop backdrop = BackdropOf(map);
    GameObject* cam = CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>(CameraDef{.backgroundColor = backdrop.sky});
    cam->transform().localPosition = StillView::camera;
    AttachBackdrop(cam, backdrop, StillView::camera.y);
    // The row covers x -18 to 62, while the backdrop's default width of 64 spans -10 to 54 around
    // the camera, so the ground goes at least 8 units beyond it on both sides.
    LayGroundRow(StillView::camera.x - 40, StillView::camera.x + 40, StillView::groundY,
                 GroundPieceDef{.map = map});
    return cam;
}

void AttachBackdrop(GameObject* camera, const Backdrop& backdrop, float cameraY, float viewWidth) {
    if (!backdrop.art || backdrop.art->bgWidth <= 0) return;
    const float width = backdrop.art->bgWidth;
    // For art 30 wide, 64 / 30 rounds up to 3 and one spare makes 4 tiles, reaching from -32 to
    // 88.
    const int tiles = static_cast<int>(std::ceil(viewWidth / width)) + 1;
    GameObject* root = CreateGameObject("backdrop", &camera->transform());
    // Heights are turned from world to camera space: a bottom of 3 under a camera at 14 gives
    // local y -11, which is world height 3 again.
    for (const art::BackdropLayerArt& layer : backdrop.art->layers) {
        for (int k = 0; k < tiles; ++k) {
            GameObject* tile = CreateGameObject(layer.label.c_str(), &root->transform());
            // Sprites have their pivot on the lower-left corner and `bottom` is a world height; the
            // tiles sit in front of the camera (which is 10 units behind the world) and behind
            // everything by their layer.
            tile->transform().localPosition = {-viewWidth / 2 + width * static_cast<float>(k),
                                               layer.bottom - cameraY, 20};
            auto* r = tile->AddComponent<SpriteRenderer>();
            r->sprite = layer.sprite;
            r->sortingLayer = SortingLayers::kBackdrop;
            r->sortingOrder = layer.sortingOrder;  // the art lists layers nearest first
        }
    }
    if (backdrop.art->orb) {
        // The sun or moon, over the sky (-40) and under the far layer (-30).
        GameObject* orb = CreateGameObject("orb", &root->transform());
        // The viewport position has its middle at 0.5 and the view is taken as 16:9: a width of 64
        // gives a height of 36, so (0.75, 0.75) lands at (16, 9).
        const Vector2 v = backdrop.art->orbViewport;
        const float viewHeight = viewWidth * 9 / 16;
        orb->transform().localPosition = {(v.x - 0.5f) * viewWidth, (v.y - 0.5f) * viewHeight, 20};
        auto* r = orb->AddComponent<SpriteRenderer>();
        r->sprite = backdrop.art->orb;
        r->sortingLayer = SortingLayers::kBackdrop;
        r->sortingOrder = -35;
    }
}

}  // namespace rb::SceneParts
