#pragma once
// BoxCollider2D: an axis-aligned box in its object's local space, `size` wide and high around
// `offset`, scaled and rotated with the transform.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    /// Initial values; a call site names only what differs.
    struct Def {
        Vector2 size{1, 1};  ///< world units before scale
        Vector2 offset{};    ///< centre in local space
        bool isTrigger = false;
    };

    BoxCollider2D() = default;
    explicit BoxCollider2D(const Def& def);

    // --- shape ---
    /// Width and height in local space (world units before scale); takes effect at once.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    // --- internal ---
    int LocalOutline(Outline& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace eng
