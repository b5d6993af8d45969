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
    obj->transform().SetLocalPosition({at.x, at.y, 0});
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

// What the tiles of one layer of one backdrop are made from.
struct TileArt {
    size_t backdrop = 0;
    size_t layer = 0;
    const art::BackdropArt* art = nullptr;  // the book lives as long as the process
    SpritePtr skyBelow, skyAbove;           // the sky layer's edge rows, shared by its tiles

    const art::BackdropLayerArt& Layer() const { return art->layers[layer]; }
    std::string Name() const { return "bg" + std::to_string(backdrop) + "_" + Layer().label; }
};

TileArt MakeTileArt(const art::BackdropArt& backdrop, size_t b, size_t layer) {
    TileArt t{.backdrop = b, .layer = layer, .art = &backdrop};
    const art::BackdropLayerArt& l = t.Layer();
    if (l.label == "sky" && l.sprite && l.sprite->h >= 3) {
        t.skyBelow = EdgeRow(*l.sprite, l.sprite->h - 2, {0, 1});
        t.skyAbove = EdgeRow(*l.sprite, 1, {0, 0});
    }
    return t;
}

// The sky reaches on below and above its picture (whose lower-left corner is at `corner`).
void AddSkyFill(Transform* tile, const TileArt& t, Vector2 corner, const Def& def) {
    if (!t.skyBelow || !t.skyAbove) return;
    const art::BackdropLayerArt& l = t.Layer();
    const Vector2 size = l.sprite->worldSize();
    AddSprite(tile, "skyBelow", t.skyBelow, corner, SortingLayers::kBackdrop, l.sortingOrder)
        ->GetComponent<SpriteRenderer>()
        ->SetSize({size.x, def.skyFill});
    AddSprite(tile, "skyAbove", t.skyAbove, {corner.x, corner.y + size.y}, SortingLayers::kBackdrop,
              l.sortingOrder)
        ->GetComponent<SpriteRenderer>()
        ->SetSize({size.x, def.skyFill});
}

// A run tile: its x is its middle, so the tile at x = 0 covers both sides of the girl's start.
// The tile stands at the girl's height times the layer's share; the picture is lowered by that
// share of her standing height, so that she stands on the ground line it was painted for.
GameObject* MakeRunTile(Transform* parent, const TileArt& t, const Def& def) {
    const art::BackdropLayerArt& l = t.Layer();
    GameObject* tile = CreateGameObject(t.Name(), parent);
    const Vector2 corner{-t.art->bgWidth / 2, l.bottom - l.follow * def.standingY};
    AddSprite(&tile->transform(), "art", l.sprite, corner, SortingLayers::kBackdrop,
              l.sortingOrder);
    AddSkyFill(&tile->transform(), t, corner, def);
    return tile;
}

// A lobby tile: the layer as the girl standing on the ground would see it, wide enough for the
// whole view around the panel; the nearest layer carries the map's ground.
GameObject* MakeLobbyTile(Transform* parent, const TileArt& t, const Def& def) {
    const art::BackdropLayerArt& l = t.Layer();
    const float width = t.art->bgWidth;
    GameObject* tile = CreateGameObject(t.Name(), parent);
    const float half = def.view.x / 2;
    const int first = static_cast<int>(std::floor(-half / width));
    const int last = static_cast<int>(std::ceil(half / width));
    for (int k = first; k < last; ++k)
        AddSprite(&tile->transform(), "art", l.sprite, {width * static_cast<float>(k), l.bottom},
                  SortingLayers::kBackdrop, l.sortingOrder);
    if (t.layer == 0) {
        const art::ArtBook& book = art::ArtBook::Get();
        const SpritePtr ground = book.Sprite("ground", std::to_string(t.backdrop));
        const float w = book.groundTileWidth();
        if (ground && w > 0)
            for (float x = -half - w; x < half + w; x += w)
                AddSprite(&tile->transform(), "ground", ground, {x, def.standingY},
                          SortingLayers::kGround, 0);
    }
    return tile;
}

using TileMaker = GameObject* (*)(Transform*, const TileArt&, const Def&);

// Every backdrop of the art as the controller's data: a pool per layer (grown on demand, so
// only the backdrop shown makes tiles), the follow shares, the sky colour and the sun or moon.
BGController* MakeController(GameObject* camera, TileMaker make, const Def& def) {
    GameObject* obj = CreateGameObject("BGController");
    auto* con = obj->AddComponent<BGController>();
    const std::vector<art::BackdropArt>& all = art::ArtBook::Get().backdrops();
    for (size_t b = 0; b < all.size(); ++b) {
        const art::BackdropArt& backdrop = all[b];
        BGController::BGDataList& data = con->bgDataList.emplace_back();
        data.bgWidth = backdrop.bgWidth;
        data.sky = backdrop.sky;
        for (size_t i = 0; i < backdrop.layers.size(); ++i) {
            const TileArt tile = MakeTileArt(backdrop, b, i);
            auto* pool = CreateGameObject(tile.Name() + "_pool")->AddComponent<ObjectPooler>();
            pool->pooledObject = [tile, make, def](Transform* parent) {
                return make(parent, tile, def);
            };
            data.backgrounds.push_back(pool->ref<ObjectPooler>());
            data.bgHeight.push_back(backdrop.layers[i].follow);
        }
        if (camera && backdrop.orb) {
            const Vector2 v = backdrop.orbViewport;
            GameObject* orb =
                AddSprite(&camera->transform(), ("orb" + std::to_string(b)).c_str(), backdrop.orb,
                          {(v.x - 0.5f) * def.view.x, (v.y - 0.5f) * def.view.y},
                          SortingLayers::kBackdrop, def.orbOrder);
            const Vector3 at = orb->transform().localPosition();
            orb->transform().SetLocalPosition({at.x, at.y, def.orbDistance});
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
    out.camera->AddComponent<Camera>(Camera::Def{.orthographicSize = def.view.y / 2});
    out.camera->transform().SetLocalPosition(SceneParts::StillView::camera);
    out.panel = CreateGameObject("lobbyBGpanel");
    out.panel->transform().SetLocalPosition({SceneParts::StillView::camera.x, 0, 0});
    out.controller = MakeController(out.camera, MakeLobbyTile, def);
    out.controller->lobby = true;
    out.controller->lobbyBGpanel = out.panel->ref();
    return out;
}

}  // namespace rb::BackdropParts
