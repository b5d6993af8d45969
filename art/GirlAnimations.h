#pragma once
// The girl's animation clips, made from key poses of her rig. Every clip keys the rotation of
// every part, the body's position and the slash's visibility, so switching states never leaves a
// limb in the previous state's pose.
//
// States and their events:
//   "player00_run01"    run, loops (0.5 s a stride); event "StepSound" as each foot lands
//   "player001_jump01"  rising, holds its last pose
//   "player001_jump02"  falling, loops a flutter of hair and ears
//   "player001_Att01"   sword swing, 0.36 s, holds its last pose; events "HitBoxOn" (the blade
//                       comes down), "HitBoxOff" (the swing is through), "AttckAfterAniRecv"
//                       (back to running or falling)
//   "player001_Idle01"  the lobby girl breathing, loops
//   "player001_Att02"   the lobby girl's flourish when tapped; event "IdleAni" at its end
#include <vector>

#include "art/GirlRig.h"
#include "engine/render/AnimationClip.h"

namespace art {

// --- state names ---
inline constexpr const char* kRunState = "player00_run01";
inline constexpr const char* kJumpUpState = "player001_jump01";
inline constexpr const char* kJumpDownState = "player001_jump02";
inline constexpr const char* kAttackState = "player001_Att01";
inline constexpr const char* kIdleState = "player001_Idle01";
inline constexpr const char* kLobbyAttackState = "player001_Att02";

// --- event names ---
inline constexpr const char* kHitBoxOnEvent = "HitBoxOn";
inline constexpr const char* kHitBoxOffEvent = "HitBoxOff";
inline constexpr const char* kAttackEndEvent = "AttckAfterAniRecv";
inline constexpr const char* kIdleEvent = "IdleAni";
inline constexpr const char* kStepEvent = "StepSound";

/// A pose in absolute angles (degrees, counter-clockwise; 0 = the rest pose: limbs hanging, the
/// sword's blade up). Head and hair angles are relative to their parents.
struct GirlPose {
    float bodyTilt = 0;      ///< torso, negative leans forward
    eng::Vector2 bodyShift;  ///< hips moved from the rest pose, world units
    float head = 0;          ///< relative to the body
    float backHair = 0, frontHair = 0, earR = 0, earL = 0;  ///< relative to the head
    float upperArmR = 0, foreArmR = 0, sword = -60;
    float upperArmL = 0, foreArmL = 0;
    float thighR = 0, shinR = 0, thighL = 0, shinL = 0;
    bool slash = false;   ///< the swing's trail shows
    float slashTurn = 0;  ///< trail rotation, degrees
    float slashAlpha = 1;
};

/// The local rotation of every part for a pose, by part name.
std::vector<std::pair<std::string, float>> LocalRotations(const GirlPose& pose);

/// All six clips, built for the rig's child paths.
std::vector<eng::AnimationClipPtr> BuildGirlClips(const GirlRig& rig);

/// A one-key clip holding a pose (composed pictures such as the wardrobe's).
eng::AnimationClipPtr PoseClip(const GirlRig& rig, const GirlPose& pose);

/// The relaxed standing pose of the wardrobe pictures.
GirlPose StandingPose();

/// Samples a clip at time t as the Animator does (stepped sprite and active keys, linear
/// position and rotation keys): local rotation by track path (previews, tests).
float SampleRotation(const eng::AnimationTrack& track, float t, float fallback);
eng::Vector3 SamplePosition(const eng::AnimationTrack& track, float t, eng::Vector3 fallback);
bool SampleActive(const eng::AnimationTrack& track, float t, bool fallback);

}  // namespace art
