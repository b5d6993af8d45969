#pragma once
// RenderWorld: the registry of everything drawn in world space, handed to the renderer in draw
// order. Renderers and cameras register themselves while active and enabled; world-space canvases
// come from UIWorld.
//
// Draw order (back to front), compared level by level through nested SortingGroups:
//   1. sorting layer value (lower first)
//   2. sorting order (lower first)
//   3. depth: larger z first (farther from a camera that looks toward +z)
//   4. creation order (older first)
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace eng {

class Camera;
class Canvas;
class SpriteRenderer;

/// One world-space draw: a sprite renderer, or a world-space canvas drawn whole at its place.
struct WorldDrawItem {
    SpriteRenderer* sprite = nullptr;  ///< set for a sprite
    Canvas* canvas = nullptr;          ///< set for a world-space canvas (see UIWorld::DrawList)
};

class RenderWorld : public EngineModule {
public:
    RenderWorld();
    ~RenderWorld() override;

    /// The module of the current engine. The first call also makes AnimationSystem, UIWorld and
    /// EventSystem, so none of them is created later in the middle of a frame's module walk.
    static RenderWorld& Get();

    // --- draw lists for the renderer ---
    /// Every active-and-enabled SpriteRenderer with a sprite, back to front.
    std::vector<SpriteRenderer*> SpriteDrawList() const;
    /// Sprites and world-space canvases merged, back to front.
    std::vector<WorldDrawItem> WorldDrawList() const;
    /// The same into `out` (cleared first). The sort reuses its buffers, so a steady frame that
    /// passes the same `out` allocates nothing.
    void WorldDrawListInto(std::vector<WorldDrawItem>& out) const;
    /// Active-and-enabled cameras, in registration order.
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // --- sorting layers ---
    /// Names a sorting layer value ("Default" is 0 from the start).
    void RegisterSortingLayer(const std::string& name, int value);
    /// The value of a named layer; 0 (with a log line) for an unknown name.
    int SortingLayerValue(const std::string& name) const;
    /// The name of a layer value, or its number as text.
    std::string SortingLayerName(int value) const;

    // --- registration (components call these from OnEnable/OnDisable) ---
    void Add(SpriteRenderer* r);
    void Remove(SpriteRenderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    /// Creation counter shared by renderers, groups and canvases (the last tie-break).
    static uint64_t NextCreationIndex();

private:
    struct SortScratch;  // the sort's buffers, kept from frame to frame
    void Sort(const std::vector<Canvas*>* canvases) const;

    std::unique_ptr<SortScratch> scratch_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::map<std::string, int> layers_{{"Default", 0}};
};

}  // namespace eng
