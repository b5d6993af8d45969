/*
 * Looks up art and assembles scene objects from it. The still view runs the whole chain: the map
 * number picks a backdrop, its sky colour goes to the camera, the backdrop's tiles and orb become
 * the camera's children, and a row of ground is laid in the world. World heights are turned into
 * camera-relative ones on the way.
 */
#include "scenes/SceneParts.h"

#include <cmath>

#include "art/ArtBook.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "scenes/RunTemplates.h"
#include "scenes/SortingLayers.h"

namespace rb::SceneParts {

using namespace eng;

SpritePtr UiSprite(const std::string& label) {
    return art::ArtBook::Get().Sprite("ui", label);
}

GameObject* MakeScreenCanvas(const char* name, int sortingOrder) {
    GameObject* obj = CreateGameObject(name);
    obj->AddComponent<Canvas>(Canvas::Def{.sortingOrder = sortingOrder});
    return obj;
}

// The index wraps by remainder: with three backdrops, map 4 gives 1, and so does map -1. Without
// art, the default sky and a null `art` come back, which AttachBackdrop accepts.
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
    cam->AddComponent<Camera>(Camera::Def{.backgroundColor = backdrop.sky});
    cam->transform().SetLocalPosition(StillView::camera);
    AttachBackdrop(cam, backdrop, StillView::camera.y);
    // This covers x -18 to 62, while the default 64-unit view shows -10 to 54, so 8 units of
    // ground run past each edge.
    LayGroundRow(StillView::camera.x - 40, StillView::camera.x + 40, StillView::groundY,
                 GroundPieceDef{.map = map});
    return cam;
}

void AttachBackdrop(GameObject* camera, const Backdrop& backdrop, float cameraY, float viewWidth) {
    if (!backdrop.art || backdrop.art->bgWidth <= 0) return;
    const float width = backdrop.art->bgWidth;
    // One tile more than covers the view: a 30-unit picture in a 64-unit view gives 3 + 1 = 4,
    // laid from x -32. The check above keeps the divisor positive.
    const int tiles = static_cast<int>(std::ceil(viewWidth / width)) + 1;
    GameObject* root = CreateGameObject("backdrop", &camera->transform());
    for (const art::BackdropLayerArt& layer : backdrop.art->layers) {
        for (int k = 0; k < tiles; ++k) {
            GameObject* tile = CreateGameObject(layer.label.c_str(), &root->transform());
            // Sprites have their pivot on the lower-left corner and `bottom` is a world height; the
            // tiles sit in front of the camera (which is 10 units behind the world) and behind
            // everything by their layer.
            tile->transform().SetLocalPosition(
                {-viewWidth / 2 + width * static_cast<float>(k), layer.bottom - cameraY, 20});
            auto* r = tile->AddComponent<SpriteRenderer>();
            r->sprite = layer.sprite;
            r->sortingLayer = SortingLayers::kBackdrop;
            r->sortingOrder = layer.sortingOrder;  // the art lists layers nearest first
        }
    }
    if (backdrop.art->orb) {
        // The sun or moon, over the sky (-40) and under the far layer (-30).
        GameObject* orb = CreateGameObject("orb", &root->transform());
        const Vector2 v = backdrop.art->orbViewport;
        // The view is taken as 16:9, so 64 wide is 36 high; viewport (0.75, 0.75) lands at (16, 9)
        // from its centre.
        const float viewHeight = viewWidth * 9 / 16;
        orb->transform().SetLocalPosition(
            {(v.x - 0.5f) * viewWidth, (v.y - 0.5f) * viewHeight, 20});
        auto* r = orb->AddComponent<SpriteRenderer>();
        r->sprite = backdrop.art->orb;
        r->sortingLayer = SortingLayers::kBackdrop;
        r->sortingOrder = -35;
    }
}

}  // namespace rb::SceneParts
