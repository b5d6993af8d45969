/*
 * Copies a target's position along the followed axes onto its own object and then onto the carried
 * one; an axis that is not followed keeps its value.
 */
#include "run/FollowTarget.h"

#include <algorithm>
#include <cmath>

namespace rb {

using namespace eng;

FollowTarget::FollowTarget(const Def& def)
    : offset(def.offset),
      followX(def.followX),
      slackX(def.slackX),
      followY(def.followY),
      groundY(def.groundY),
      verticalSlack(def.verticalSlack) {}

void FollowTarget::Start() {
    Follow();
}

void FollowTarget::LateUpdate() {
    Follow();
}

void FollowTarget::Follow() {
    GameObject* t = target.Get();
    if (!t) return;
    const Vector3 to = t->transform().position();
    Vector3 p = transform().position();
    if (followX && std::fabs(to.x + offset.x - p.x) > slackX) p.x = to.x + offset.x;
    // With offset.y 5, groundY 3 and verticalSlack 4, a target at 6 gives 8 and one at 10 gives
    // 11.
    if (followY) p.y = offset.y + groundY + std::max(0.0f, to.y - groundY - verticalSlack);
    transform().SetPosition(p);
    if (GameObject* rider = carried.Get()) rider->transform().SetPosition(p);
}

}  // namespace rb
