/*
 * Makes the pieces a run is laid from: ground tiles, the long box under a row of them, and
 * platforms with their triggers. Widths come from the art book, so colliders and pictures share
 * one measure. The origins differ: a tile's is the middle of its surface, the ground body's the
 * left end of its surface, a platform's the centre of its box.
 */
#include "scenes/RunTemplates.h"

#include <algorithm>
#include <string>

#include "art/ArtBook.h"
#include "core/PhysicsLayers.h"
#include "core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/JumpPass.h"
#include "run/PlayerController.h"
#include "scenes/SortingLayers.h"

namespace rb {

using namespace eng;

namespace {
// A child that draws `sprite` (ground art: the pivot is the left end of its walking surface)
// with that point at `surfaceLeft` (local units).
GameObject* AddArt(Transform* parent, const SpritePtr& sprite, Vector2 surfaceLeft, int order) {
    GameObject* art = CreateGameObject("art", parent);
    auto* r = art->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingLayer = SortingLayers::kGround;
    // Tiles pass 0 and platforms 1, so a platform draws over the ground within the same sorting
    // layer.
    r->sortingOrder = order;
    art->transform().SetLocalPosition({surfaceLeft.x, surfaceLeft.y, 0});
    return art;
}

// The trigger sits on the landing layer, not on its parent's ground layer, so the two can collide
// with different things.
GameObject* AddTrigger(Transform* parent, const char* name, const char* tag, Vector2 centre,
                       Vector2 size) {
    GameObject* obj = CreateGameObject(name, parent);
    obj->tag = tag;
    obj->layer = PhysicsLayers::kLanding;
    obj->transform().SetLocalPosition({centre.x, centre.y, 0});
    obj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = size, .isTrigger = true});
    return obj;
}
}  // namespace

float GroundTileWidth() {
    return art::ArtBook::Get().groundTileWidth();
}

// Uses the same lower limit of one piece as MakePlatform, so a spacing computed from this width
// fits the platform built.
float PlatformWidth(const GroundPieceDef& def) {
    return art::ArtBook::Get().platformWidth() *
           static_cast<float>(std::max(def.platformPieces, 1));
}

GameObject* MakeGroundTile(Transform* parent, const GroundPieceDef& def) {
    const art::ArtBook& book = art::ArtBook::Get();
    const float width = book.groundTileWidth();
    GameObject* tile = CreateGameObject("groundTile", parent);
    tile->tag = Tags::Ground;
    tile->layer = PhysicsLayers::kGround;
    // Without tile boxes a tile is only a picture, and MakeGroundBody supplies the solid ground.
    // The offset hangs the box below the surface: a depth of 4 spans -4 to 0.
    if (def.tileBoxes)
        tile->AddComponent<BoxCollider2D>(
            BoxCollider2D::Def{.size = {width, def.tileDepth}, .offset = {0, -def.tileDepth / 2}});
    AddArt(&tile->transform(), book.Sprite("ground", std::to_string(def.map)), {-width / 2, 0}, 0);
    return tile;
}

// One box for a whole row, reaching right and down from its origin. Place it at the row's left
// edge, not at a tile's centre.
GameObject* MakeGroundBody(int tiles, const GroundPieceDef& def) {
    const float width = GroundTileWidth() * static_cast<float>(std::max(tiles, 1));
    GameObject* body = CreateGameObject("groundBody");
    body->tag = Tags::Ground;
    body->layer = PhysicsLayers::kGround;
    body->AddComponent<BoxCollider2D>(BoxCollider2D::Def{
        .size = {width, def.tileDepth}, .offset = {width / 2, -def.tileDepth / 2}});
    return body;
}

// A tile is laid while its left edge is short of toX, so the last may reach past it. From 0 to 50
// with tiles of 20, centres fall at 10, 30 and 50 and the row ends at 60.
void LayGroundRow(float fromX, float toX, float surfaceY, const GroundPieceDef& def) {
    const float tile = GroundTileWidth();
    for (float x = fromX; x < toX; x += tile)
        MakeGroundTile(nullptr, def)->transform().SetLocalPosition({x + tile / 2, surfaceY, 0});
}

GameObject* MakePlatform(Transform* parent, const GroundPieceDef& def) {
    const art::ArtBook& book = art::ArtBook::Get();
    const int pieces = std::max(def.platformPieces, 1);
    const float piece = book.platformWidth();
    const float width = piece * static_cast<float>(pieces);
    const float top = def.platformThickness / 2;

    GameObject* platform = CreateGameObject("platform", parent);
    platform->tag = Tags::JumpGround;
    platform->layer = PhysicsLayers::kGround;
    platform->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = {width, def.platformThickness}});
    platform->AddComponent<JumpPass>();

    // The map number picks the picture: map 2 uses "2_platform".
    const SpritePtr sprite = book.Sprite("ground", std::to_string(def.map) + "_platform");
    for (int i = 0; i < pieces; ++i)
        AddArt(&platform->transform(), sprite, {-width / 2 + piece * static_cast<float>(i), top},
               1);

    // Centred on the top surface, it reaches landingHalf above and below it.
    AddTrigger(&platform->transform(), "landing", Tags::JumpGround, {0, top},
               {width, 2 * def.landingHalf});
    // This trigger stands beyond the right end only. With a half width of 15, a gap of 1 and a
    // trigger width of 2, its centre is at 17 and it covers 16 to 18.
    const float edgeBottom = top - def.fallingBelow, edgeTop = top + def.fallingAbove;
    AddTrigger(&platform->transform(), "fallingEdge", Tags::Falling,
               {width / 2 + def.fallingGap + def.fallingWidth / 2, (edgeBottom + edgeTop) / 2},
               {def.fallingWidth, edgeTop - edgeBottom});
    return platform;
}

}  // namespace rb
