/*
 * Keeps a sprite in the world draw registry while its component is enabled, and works out the area
 * it covers. The size feeds the quad and the quad feeds the bounds. Nothing is cached between
 * calls, so a changed sprite, size or transform shows in the next result.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteResolver.h"

namespace eng {

SpriteRenderer::SpriteRenderer() : creationIndex_(RenderWorld::NextCreationIndex()) {}

SpriteRenderer::SpriteRenderer(const SpriteRenderer::Def& def)
    : sprite(def.sprite),
      color(def.color),
      sortingLayer(def.sortingLayer),
      sortingOrder(def.sortingOrder),
      creationIndex_(RenderWorld::NextCreationIndex()) {}

Vector2 SpriteRenderer::size() const {
    if (sizeOverride_) return *sizeOverride_;
    return sprite ? sprite->worldSize() : Vector2{};
}

void SpriteRenderer::SetSize(Vector2 worldUnits) {
    sizeOverride_ = worldUnits;
}
void SpriteRenderer::ResetSize() {
    sizeOverride_.reset();
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    // Only the number is kept; an unknown name logs a warning and gives layer 0.
    sortingLayer = RenderWorld::Get().SortingLayerValue(name);
}

std::string SpriteRenderer::sortingLayerName() const {
    return RenderWorld::Get().SortingLayerName(sortingLayer);
}

SpriteQuad SpriteRenderer::WorldQuad() const {
    const Vector2 s = size();
    const Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    // Offsets that put the pivot at the local origin: a 64 x 32 pixel sprite at 32 pixels per unit
    // is 2 x 1, so a centred pivot gives x0 = -1, y0 = -0.5.
    const float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
    const Transform& t = transform();
    SpriteQuad q;
    q.corners[0] = t.TransformPoint({x0, y0});
    q.corners[1] = t.TransformPoint({x0 + s.x, y0});
    q.corners[2] = t.TransformPoint({x0 + s.x, y0 + s.y});
    q.corners[3] = t.TransformPoint({x0, y0 + s.y});
    return q;
}

Rect SpriteRenderer::WorldBounds() const {
    SpriteQuad q = WorldQuad();
    // Starts from a real corner, since starting from zero would stretch the box to the world
    // origin.
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (const Vector2& c : q.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::OnEnable() {
    RenderWorld::Get().Add(this);
    // A resolver added before this renderer had nothing to draw on yet.
    if (!sprite)
        if (auto* resolver = GetComponent<SpriteResolver>(); resolver && resolver->enabled())
            resolver->Resolve(false);
}

void SpriteRenderer::OnDisable() {
    // The registry holds a raw pointer, so it must be dropped here.
    RenderWorld::Get().Remove(this);
}

}  // namespace eng
