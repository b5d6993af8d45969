#pragma once
// Physics2D: the game's entry to the current engine's physics world: the layer collision matrix,
// gravity and point queries (the pointer over world objects).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

class Physics2D {
public:
    /// A layer mask with every layer (bit i is layer i).
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;

    // --- collision matrix ---
    /// Makes layers a and b (0..31) pass through each other (or meet again); symmetric. Pairs
    /// already touching stop or begin at the next step.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Mask of the layers that layer `layer` meets.
    static uint32_t GetLayerCollisionMask(int layer);

    // --- world ---
    /// Gravity in world units per second squared; (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    // --- queries (triggers count; disabled colliders and inactive objects do not) ---
    /// The topmost collider at the world point on the masked layers, or null. Topmost is the
    /// lowest depth z (nearest the camera); equal depths go to the collider made last.
    static Collider2D* OverlapPoint(Vector2 world, uint32_t layerMask = kAllLayers);
    /// Every collider at the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world, uint32_t layerMask = kAllLayers);
};

}  // namespace eng
