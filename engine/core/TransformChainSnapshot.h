#pragma once
// TransformChainSnapshot: the local values of a transform and of its ancestors as they were at one
// moment. While Holds() is true, nothing up the chain has changed since, so anything computed then
// from the chain's world values (a pose, a lossy scale) is still exact, without the world maths.
// Values compare bit for bit: a new value that merely compares equal (-0 for 0) counts as a
// change, so the recomputation sees it as it would have.
#include <array>
#include <cstring>

#include "engine/core/Transform.h"

namespace eng {

class TransformChainSnapshot {
public:
    /// Deeper chains are never held: their users compute every time.
    static constexpr int kMaxDepth = 4;

    /// Records `t` and its ancestors as they are now.
    void Record(const Transform& t) {
        int n = 0;
        for (const Transform* p = &t; p; p = p->parent()) {
            if (n == kMaxDepth) {
                count_ = 0;
                return;
            }
            links_[static_cast<size_t>(n++)] = {p->localPosition, p->localScale, p->localRotation,
                                                p};
        }
        count_ = n;
    }
    /// Forgets the record: Holds() is false until the next Record().
    void Clear() { count_ = 0; }
    /// Whether `t` and its ancestors are the recorded transforms with the recorded local values;
    /// with `scalesOnly`, positions and rotations may differ.
    bool Holds(const Transform& t, bool scalesOnly = false) const {
        const Transform* p = &t;
        for (int i = 0; i < count_; ++i, p = p->parent()) {
            const Link& l = links_[static_cast<size_t>(i)];
            if (p != l.t || !Same(l.scale, p->localScale)) return false;
            if (!scalesOnly && (!Same(l.position, p->localPosition) ||
                                std::memcmp(&l.rotation, &p->localRotation, sizeof(float)) != 0))
                return false;
        }
        return count_ > 0 && !p;
    }

private:
    static bool Same(const Vector3& a, const Vector3& b) {
        static_assert(sizeof(Vector3) == 3 * sizeof(float), "compared as plain bytes");
        return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
    }
    struct Link {
        Vector3 position;  // local, world units
        Vector3 scale;
        float rotation;      // local, degrees
        const Transform* t;  // compared, never followed: it may have died since
    };
    std::array<Link, kMaxDepth> links_{};
    int count_ = 0;
};

}  // namespace eng
