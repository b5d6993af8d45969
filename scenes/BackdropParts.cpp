#include "scenes/BackdropParts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/ArtBook.h"
#include "core/ObjectPooler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SceneParts.h"
#include "scenes/SortingLayers.h"
#include "stage/BGController.h"
#include "stage/BGUpdate.h"

namespace rb::BackdropParts {

using namespace eng;

namespace {

GameObject* AddSprite(Transform* parent, const char* name, SpritePtr sprite, Vector2 at, int layer,
                      int order) {
    GameObject* obj = CreateGameObject(name, parent);
    obj->transform().localPosition = {at.x, at.y, 0};
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return obj;
}

// One pixel row of a sprite (counted from its top), hung from `pivot`: stretched, it carries the
// picture's edge colour on as far as needed. The row next to the edge one, so that filtering
// never reaches beyond the picture into its neighbour on the atlas page.
SpritePtr EdgeRow(const Sprite& s, int rowFromTop, Vector2 pivot) {
    auto row = std::make_shared<Sprite>(s);
    row->name = s.name + "_edge";
    row->y = s.y + rowFromTop;
    row->h = 1;
    row->pivot = pivot;
    return row;
}

// The sky reaches on below and above its picture (whose lower-left corner is at `corner`).
void AddSkyFill(Transform* tile, const art::BackdropLayerArt& layer, Vector2 corner,
                const Def& def) {
    if (!layer.sprite || layer.sprite->h < 3) return;
    const Sprite& s = *layer.sprite;
    const Vector2 size = s.worldSize();
    GameObject* below = AddSprite(tile, "skyBelow", EdgeRow(s, s.h - 2, {0, 1}), corner,
                                  SortingLayers::kBackdrop, layer.sortingOrder);
    below->GetComponent<SpriteRenderer>()->SetSize({size.x, def.skyFill});
    GameObject* above =
        AddSprite(tile, "skyAbove", EdgeRow(s, 1, {0, 0}), {corner.x, corner.y + size.y},
                  SortingLayers::kBackdrop, layer.sortingOrder);
    above->GetComponent<SpriteRenderer>()->SetSize({size.x, def.skyFill});
}

std::string TileName(size_t backdrop, const art::BackdropLayerArt& layer) {
    return "bg" + std::to_string(backdrop) + "_" + layer.label;
}

// A run tile: its position is the middle of its lower frame line, so the tile at x = 0 covers
// both sides of the girl's start. The tile stands at the girl's height times the layer's share;
// the picture is lowered by that share of her standing height, so that she stands on the ground
// line it was painted for.
GameObject* MakeRunTile(Transform* parent, const art::BackdropArt& art, size_t backdrop,
                        size_t layer, const Def& def) {
    const art::BackdropLayerArt& l = art.layers[layer];
    GameObject* tile = CreateGameObject(TileName(backdrop, l), parent);
    const Vector2 corner{-art.bgWidth / 2, l.bottom - l.follow * def.standingY};
    AddSprite(&tile->transform(), "art", l.sprite, corner, SortingLayers::kBackdrop,
              l.sortingOrder);
    if (l.label == "sky") AddSkyFill(&tile->transform(), l, corner, def);
    return tile;
}

// A lobby tile: the layer as the girl standing on the ground would see it, wide enough for the
// whole view around the panel; the nearest layer carries the map's ground.
GameObject* MakeLobbyTile(Transform* parent, const art::BackdropArt& art, size_t backdrop,
                          size_t layer, const Def& def) {
    const art::BackdropLayerArt& l = art.layers[layer];
    GameObject* tile = CreateGameObject(TileName(backdrop, l), parent);
    const float half = def.view.x / 2;
    const int first = static_cast<int>(std::floor(-half / art.bgWidth));
    const int last = static_cast<int>(std::ceil(half / art.bgWidth));
    for (int k = first; k < last; ++k)
        AddSprite(&tile->transform(), "art", l.sprite,
                  {art.bgWidth * static_cast<float>(k), l.bottom}, SortingLayers::kBackdrop,
                  l.sortingOrder);
    if (layer == 0) {
        const art::ArtBook& book = art::ArtBook::Get();
        const SpritePtr ground = book.Sprite("ground", std::to_string(backdrop));
        const float w = book.groundTileWidth();
        if (ground && w > 0)
            for (float x = -half - w; x < half + w; x += w)
                AddSprite(&tile->transform(), "ground", ground, {x, def.standingY},
                          SortingLayers::kGround, 0);
    }
    return tile;
}

using TileMaker = GameObject* (*)(Transform*, const art::BackdropArt&, size_t, size_t, const Def&);

// Every backdrop of the art as the controller's data: a pool per layer (grown on demand, so
// only the backdrop shown makes tiles), the follow shares, the sky colour and the sun or moon.
BGController* MakeController(GameObject* camera, TileMaker make, const Def& def) {
    GameObject* obj = CreateGameObject("BGController");
    auto* con = obj->AddComponent<BGController>();
    const std::vector<art::BackdropArt>& all = art::ArtBook::Get().backdrops();
    for (size_t b = 0; b < all.size(); ++b) {
        const art::BackdropArt* backdrop = &all[b];  // the book lives as long as the process
        BGController::BGDataList& data = con->bgDataList.emplace_back();
        data.bgWidth = backdrop->bgWidth;
        data.sky = backdrop->sky;
        for (size_t i = 0; i < backdrop->layers.size(); ++i) {
            GameObject* poolObj = CreateGameObject(TileName(b, backdrop->layers[i]) + "_pool");
            auto* pool = poolObj->AddComponent<ObjectPooler>();
            pool->pooledObject = [backdrop, b, i, make, def](Transform* parent) {
                return make(parent, *backdrop, b, i, def);
            };
            data.backgrounds.push_back(pool->ref<ObjectPooler>());
            data.bgHeight.push_back(backdrop->layers[i].follow);
        }
        if (camera && backdrop->orb) {
            const Vector2 v = backdrop->orbViewport;
            GameObject* orb =
                AddSprite(&camera->transform(), ("orb" + std::to_string(b)).c_str(), backdrop->orb,
                          {(v.x - 0.5f) * def.view.x, (v.y - 0.5f) * def.view.y},
                          SortingLayers::kBackdrop, def.orbOrder);
            orb->transform().localPosition.z = def.orbDistance;
            orb->SetActive(false);
            data.orb = orb->ref();
        }
    }
    return con;
}

}  // namespace

RunBackdrop BuildRunBackdrop(GameObject* camera, const Def& def) {
    RunBackdrop out;
    out.controller = MakeController(camera, MakeRunTile, def);
    out.update = out.controller->gameObject().AddComponent<BGUpdate>();
    out.update->bgcon = out.controller->ref<BGController>();
    return out;
}

int ShownMap() {
    return BGController::instance ? std::max(BGController::instance->bgNum, 0) : 0;
}

LobbyBackdrop BuildLobbyBackdrop(const Def& def) {
    LobbyBackdrop out;
    out.camera = CreateGameObject("Main Camera");
    out.camera->tag = "MainCamera";
    out.camera->AddComponent<Camera>(CameraDef{.orthographicSize = def.view.y / 2});
    out.camera->transform().localPosition = SceneParts::StillView::camera;
    out.panel = CreateGameObject("lobbyBGpanel");
    out.panel->transform().localPosition = {SceneParts::StillView::camera.x, 0, 0};
    out.controller = MakeController(out.camera, MakeLobbyTile, def);
    out.controller->lobby = true;
    out.controller->lobbyBGpanel = out.panel->ref();
    return out;
}

}  // namespace rb::BackdropParts
