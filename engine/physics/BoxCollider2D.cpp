/*
 * Supplies a box's four local corners to the base class and has the fixture rebuilt when the size
 * changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

BoxCollider2D::BoxCollider2D(const Def& def) : size_(def.size) {
    SetOffset(def.offset);
    SetIsTrigger(def.isTrigger);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

int BoxCollider2D::LocalOutline(Outline& out) const {
    // A negative size would flip the winding; fabs keeps it counter-clockwise, so width -2 gives
    // hx 1.
    const float hx = std::fabs(size_.x) * 0.5f;
    const float hy = std::fabs(size_.y) * 0.5f;
    const Vector2 c = offset();
    out[0] = {c.x - hx, c.y - hy};
    out[1] = {c.x + hx, c.y - hy};
    out[2] = {c.x + hx, c.y + hy};
    out[3] = {c.x - hx, c.y + hy};
    return 4;
}

}  // namespace eng
