#pragma once
// FollowTarget: keeps its object level with a target along the chosen axes, after every frame's
// movement (LateUpdate). The game scene uses it for the strips that travel with the girl (the
// landing surface over the ground, the "deadzone" below it) and for the point the camera copies,
// which follows her height only once she is well above the ground, so that ordinary jumps keep
// the ground in view while a super jump is followed all the way up. The camera rides on that point
// (`carried`), so it is placed in the same frame, after the girl has moved.
#include "engine/Engine.h"

namespace rb {

class FollowTarget : public eng::Component {
public:
    /// The scene's values for the settings below.
    struct Def {
        eng::Vector2 offset{};
        bool followX = true;
        float slackX = 0;
        bool followY = false;
        float groundY = 0;
        float verticalSlack = 0;
    };

    FollowTarget() = default;
    explicit FollowTarget(const Def& def);

    // --- settings (scene data) ---
    eng::Ref<eng::GameObject> target;  ///< the object followed; nothing moves without one
    eng::Vector2 offset{};             ///< world units added to the target's position
    bool followX = true;               ///< copy the target's x (+ offset.x)
    /// With followX: x moves only once it is this many world units off, by the whole way. A long
    /// trigger strip keeps still between those moves, so the physics world does not place its
    /// shape anew every frame.
    float slackX = 0;
    bool followY = false;  ///< follow the target's y (see below); else y stays put
    /// With followY: y = offset.y + groundY + max(0, target's y - groundY - verticalSlack), so the
    /// target rises `verticalSlack` world units above `groundY` before the follower moves up.
    float groundY = 0;
    float verticalSlack = 0;
    /// Set on this follower's position each time it moves (the camera on the camera's point).
    eng::Ref<eng::GameObject> carried;

    // --- lifecycle ---
    void Start() override;       ///< in place before the first physics step
    void LateUpdate() override;  ///< in place after the frame's movement

private:
    void Follow();
};

}  // namespace rb
