// Key poses of the run, the jumps, the swing and the lobby girl, turned into keyframe tracks.
#include "art/GirlAnimations.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "art/Palette.h"

namespace art {

namespace {

using eng::kPi;

using PoseAt = std::function<GirlPose(float t)>;

// --- clip assembly ---

// Keys every part's rotation, the body's position and the slash at the given times.
eng::AnimationClipPtr MakeClip(const GirlRig& rig, const char* name, float length, bool loop,
                               const std::vector<float>& times, const PoseAt& poseAt,
                               std::vector<eng::AnimationEvent> events = {}) {
    // The times must ascend: keys are appended in the order given, and the sampling functions
    // below search them as a sorted list.
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    std::map<std::string, eng::AnimationTrack> tracks;
    // The pose holds the hips' shift from rest, while a track holds local positions, so the rest
    // position is added to every key. The rig must have a part named body, as the result is
    // dereferenced directly.
    eng::Vector3 bodyRest = rig.Find("body")->localPosition;
    for (float t : times) {
        GirlPose pose = poseAt(t);
        for (auto& [part, angle] : LocalRotations(pose)) {
            eng::AnimationTrack& tr = tracks[part];
            tr.path = rig.PathOf(part);
            tr.rotation.push_back({t, angle});
        }
        // LocalRotations also lists the body, so its track already has a path here; the slash is
        // not in that list and gets its path below.
        eng::AnimationTrack& body = tracks["body"];
        body.position.push_back({t, bodyRest + eng::Vector3(pose.bodyShift)});
        eng::AnimationTrack& slash = tracks["slash"];
        slash.path = rig.PathOf("slash");
        slash.rotation.push_back({t, pose.slashTurn});
        slash.alpha.push_back({t, pose.slashAlpha});
        // Visibility is stepped, so a key is written only when the value changes. The attack clip
        // gets three: hidden at 0, shown near 0.09 s and hidden again near 0.24 s.
        if (slash.active.empty() || slash.active.back().value != pose.slash)
            slash.active.push_back({t, pose.slash});
    }
    for (auto& [part, track] : tracks) clip->tracks.push_back(std::move(track));
    return clip;
}

// Returns count + 1 evenly spaced times with both ends included, so Steps(0.5, 16) gives 17 times
// 0.03125 s apart. The count must be at least 1, since it is the divisor.
std::vector<float> Steps(float length, int count) {
    std::vector<float> t;
    for (int i = 0; i <= count; ++i) t.push_back(length * float(i) / float(count));
    return t;
}

// --- the stride shared by the run and the swing ---

constexpr float kStride = 0.5f;  // seconds per full run cycle (two steps)

// The legs run the same curve half a cycle apart. At t = 0 the right shin is at -86, tucked up
// under a vertical thigh, while the left one is at -14, almost straight.
void RunLegs(GirlPose& p, float t) {
    float phi = t / kStride * 2 * kPi;
    auto leg = [](float ph, float& thigh, float& shin) {
        thigh = 34 * std::sin(ph);
        // Cut at zero, so the knee keeps its smallest bend of 14 degrees through the whole
        // backward half; squaring makes the tuck set in gently and peak at 86.
        float recover = std::max(0.0f, std::cos(ph));  // thigh swinging forward: knee tucks
        shin = thigh - (14 + 72 * recover * recover);
    };
    leg(phi, p.thighR, p.shinR);
    leg(phi + kPi, p.thighL, p.shinL);
    // The absolute sine bobs twice a cycle, from -0.06 at the start, middle and end of the stride
    // to 0.05 between them. The step events in BuildGirlClips are timed to those low points.
    p.bodyShift = {0, 0.11f * std::fabs(std::sin(phi)) - 0.06f};
    p.bodyTilt = -8 + 1.5f * std::sin(2 * phi);
}

// Every term uses a whole multiple of phi, so the poses at 0 and at kStride match and the loop has
// no jump. The phase offsets make hair and ears trail behind the body.
GirlPose RunPose(float t) {
    GirlPose p;
    float phi = t / kStride * 2 * kPi;
    RunLegs(p, t);
    p.head = 5 - 1.5f * std::sin(2 * phi);
    p.backHair = -12 + 6 * std::sin(2 * phi - 0.8f);
    p.frontHair = 1.5f * std::sin(2 * phi - 0.5f);
    p.earR = -6 + 5 * std::sin(2 * phi - 1.0f);
    p.earL = -4 + 5 * std::sin(2 * phi - 1.4f);
    p.upperArmL = 38 * std::sin(phi);
    p.foreArmL = p.upperArmL + 80;
    // the sword held ready in front of her, blade forward and up
    p.upperArmR = 18 - 8 * std::sin(phi);
    // Angles are absolute, so adding a fixed 68 to the upper arm keeps the elbow's bend constant
    // while the arm sways.
    p.foreArmR = p.upperArmR + 68;
    p.sword = -52 + 4 * std::sin(phi);
    return p;
}

// --- the swing ---

struct ArmKey {
    // Time in seconds and absolute angles in degrees; a key list must be sorted by time and must
    // not be empty.
    float t, upper, fore, sword;
};

// Linear blend between arm keys (angles are blended as the Animator blends the local ones).
void SwingArm(GirlPose& p, float t, const std::vector<ArmKey>& keys) {
    // These defaults serve times outside the keys: the blend then spans first to last key and the
    // clamp below picks the nearer end. A time inside replaces them with its own segment.
    const ArmKey* a = &keys.front();
    const ArmKey* b = &keys.back();
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (t >= keys[i].t && t <= keys[i + 1].t) {
            a = &keys[i], b = &keys[i + 1];
            break;
        }
    // The test avoids dividing by zero for a single key or two keys at one time. At 0.095 s the
    // attack's arm is halfway from 0.07 to 0.12, so the upper arm stands at 130.
    float u = b->t > a->t ? std::clamp((t - a->t) / (b->t - a->t), 0.0f, 1.0f) : 1.0f;
    p.upperArmR = a->upper + (b->upper - a->upper) * u;
    p.foreArmR = a->fore + (b->fore - a->fore) * u;
    p.sword = a->sword + (b->sword - a->sword) * u;
}

constexpr float kAttackLength = 0.36f;
// These time the clip's events only. The visible trail has its own window in AttackPose, 0.09 to
// 0.24 s, so moving one does not move the other.
constexpr float kHitOn = 0.08f, kHitOff = 0.22f, kAttackEnd = 0.34f;

GirlPose AttackPose(float t) {
    // The legs run one whole stride during the swing, so the swing ends on the run's first pose.
    GirlPose p = RunPose(t * kStride / kAttackLength);
    // The last key repeats the arm of RunPose at the start of a stride (18, 86, -52), so the sword
    // arm does not jump when the run takes over.
    static const std::vector<ArmKey> arm = {
        {0.00f, 150, 175, 70}, {0.07f, 165, 195, 95}, {0.12f, 95, 90, -55},
        {0.17f, 35, 15, -140}, {0.26f, 25, 5, -150},  {0.36f, 18, 86, -52},
    };
    SwingArm(p, t, arm);
    // Leaning back into the wind-up, forward into the blow, upright again for the run.
    static const std::vector<ArmKey> lean = {
        {0, 0, 0, 0}, {0.07f, 4, 0, 0}, {0.17f, -10, 0, 0}, {0.26f, -10, 0, 0}, {0.36f, 0, 0, 0}};
    // A scratch pose: SwingArm is reused to blend the lean, which travels in the upper-arm field
    // and is added to the run's own tilt.
    GirlPose l;
    SwingArm(l, t, lean);
    p.bodyTilt += l.upperArmR;
    // The far arm is thrown back for balance and comes back for the run.
    float balance = std::clamp(std::min(t / 0.04f, (kAttackLength - t) / 0.1f), 0.0f, 1.0f);
    // The balance rises to 1 within 0.04 s, holds until 0.26 s and is back at 0 at 0.36 s; at 0.31
    // s the arm is halfway between the thrown-back pose and the run.
    p.upperArmL += (-30 - p.upperArmL) * balance;
    p.foreArmL += (20 - p.foreArmL) * balance;
    p.head += 2 * balance;
    p.slash = t >= 0.09f && t < 0.24f;
    // While visible, the trail turns from 50 down to -60 degrees. Its alpha stays at 1 until 0.15
    // s and then fades towards 0.1, passing 0.55 at 0.195 s.
    p.slashTurn = p.slash ? 50 - (t - 0.09f) / 0.15f * 110 : 0;
    p.slashAlpha = p.slash ? 1 - std::max(0.0f, (t - 0.15f) / 0.09f) * 0.9f : 0;
    return p;
}

// --- the jumps ---

GirlPose JumpUpPose(float t) {
    GirlPose p;
    // The leap is complete after 0.12 s and u stays at 1 from there on, so the rest of the clip
    // holds the final pose. At 0.06 s the right thigh is halfway, at 26.
    float u = std::min(1.0f, t / 0.12f);
    auto lerp = [u](float a, float b) { return a + (b - a) * u; };
    p.bodyTilt = lerp(-10, -4);
    p.bodyShift = {0, lerp(-0.08f, 0.12f)};
    p.thighR = lerp(-20, 72), p.shinR = lerp(-40, -28);
    p.thighL = lerp(20, -18), p.shinL = lerp(-10, -82);
    p.upperArmL = lerp(-30, 145), p.foreArmL = lerp(20, 165);
    p.upperArmR = lerp(18, 45), p.foreArmR = lerp(86, 115), p.sword = lerp(-52, -36);
    p.head = lerp(6, 8);
    p.backHair = lerp(-8, 14), p.frontHair = lerp(0, 4);
    p.earR = lerp(-4, 12), p.earL = lerp(-2, 10);
    return p;
}

constexpr float kFlutter = 0.6f;

GirlPose JumpDownPose(float t) {
    GirlPose p;
    float phi = t / kFlutter * 2 * kPi;
    p.bodyTilt = -2;
    p.bodyShift = {0, 0.05f};
    p.thighR = 26 + 3 * std::sin(phi), p.shinR = p.thighR - 18;
    p.thighL = -12 - 3 * std::sin(phi), p.shinL = p.thighL - 52;
    p.upperArmL = 150 + 6 * std::sin(phi + 1), p.foreArmL = p.upperArmL + 22;
    p.upperArmR = 60, p.foreArmR = 110, p.sword = -24;
    p.head = 4;
    p.backHair = -26 + 7 * std::sin(phi);
    p.frontHair = -4 + 2 * std::sin(phi + 0.5f);
    p.earR = -14 + 6 * std::sin(phi + 0.8f), p.earL = -12 + 6 * std::sin(phi + 0.3f);
    return p;
}

// --- the lobby girl ---

constexpr float kIdleLength = 2.0f;

GirlPose IdlePose(float t) {
    GirlPose p;
    float phi = t / kIdleLength * 2 * kPi;
    p.bodyShift = {0, 0.035f * std::sin(phi)};
    p.bodyTilt = 1.5f * std::sin(phi);
    p.thighR = 7, p.shinR = 5, p.thighL = -5, p.shinL = -7;
    p.upperArmR = 14 + 3 * std::sin(phi), p.foreArmR = p.upperArmR + 70, p.sword = -48;
    p.upperArmL = -6 - 3 * std::sin(phi), p.foreArmL = p.upperArmL + 14;
    p.head = 2 * std::sin(phi + 0.6f);
    p.backHair = 3 * std::sin(phi - 0.8f), p.frontHair = std::sin(phi - 0.4f);
    // a quick ear twitch once per loop
    float tw = t > 1.2f && t < 1.45f ? std::sin((t - 1.2f) / 0.25f * kPi) : 0.0f;
    // The twitch is half a sine wave, so it starts and ends at zero; it peaks at 1.325 s with the
    // right ear at -16.
    p.earR = -16 * tw, p.earL = -9 * tw;
    return p;
}

constexpr float kLobbyAttackLength = 0.7f;

GirlPose LobbyAttackPose(float t) {
    // The arm's first and last keys equal the idle arm at time 0 (14, 84, -48), so the sword arm
    // leaves the idle pose and returns to it without a jump.
    GirlPose p = IdlePose(0);
    static const std::vector<ArmKey> arm = {
        {0.00f, 14, 84, -48}, {0.12f, 160, 185, 80}, {0.22f, 100, 95, -50}, {0.30f, 40, 20, -135},
        {0.45f, 90, 95, -20}, {0.60f, 100, 110, 5},  {0.70f, 14, 84, -48},
    };
    SwingArm(p, t, arm);
    // The lunge grows until 0.22 s, holds until 0.55 s and is taken back by 0.7 s. It scales the
    // legs, the body and the far arm together.
    float step = t < 0.22f ? t / 0.22f : (t < 0.55f ? 1.0f : 1 - (t - 0.55f) / 0.15f);
    step = std::clamp(step, 0.0f, 1.0f);
    p.thighR = 7 + 25 * step, p.shinR = p.thighR - 10 * step;
    p.thighL = -5 - 15 * step, p.shinL = p.thighL - 12 * step;
    p.bodyTilt = -8 * step;
    p.bodyShift = {0.15f * step, -0.08f * step};
    p.upperArmL = -6 - 30 * step, p.foreArmL = p.upperArmL + 14 + 20 * step;
    p.backHair = -14 * step, p.earR = -8 * step, p.earL = -6 * step;
    p.slash = t >= 0.16f && t < 0.34f;
    p.slashTurn = p.slash ? 50 - (t - 0.16f) / 0.18f * 110 : 0;
    p.slashAlpha = p.slash ? 1 - std::max(0.0f, (t - 0.24f) / 0.1f) * 0.9f : 0;
    return p;
}

}  // namespace

// Turns absolute limb angles into local ones by subtracting the parent's. At the start of the run
// the tilt is -8, the upper arm 18, the forearm 86 and the sword -52, which gives 26, 68 and -138.
// Head, hair and ears are already relative.
std::vector<std::pair<std::string, float>> LocalRotations(const GirlPose& p) {
    return {
        {"body", p.bodyTilt},
        {"head1", p.head},
        {"head2", p.backHair},
        {"hair", p.frontHair},
        {"ear_R", p.earR},
        {"ear_L", p.earL},
        {"Arm1_R", p.upperArmR - p.bodyTilt},
        {"Arm2_R", p.foreArmR - p.upperArmR},
        {"sword", p.sword - p.foreArmR},
        {"Arm1_L", p.upperArmL - p.bodyTilt},
        {"Arm2_L", p.foreArmL - p.upperArmL},
        {"leg1_R", p.thighR - p.bodyTilt},
        {"leg2_R", p.shinR - p.thighR},
        {"leg1_L", p.thighL - p.bodyTilt},
        {"leg2_L", p.shinL - p.thighL},
    };
}

eng::AnimationClipPtr PoseClip(const GirlRig& rig, const GirlPose& pose) {
    return MakeClip(rig, "pose", 1, false, {0}, [pose](float) { return pose; });
}

GirlPose StandingPose() {
    GirlPose p;
    p.thighR = 6, p.shinR = 4, p.thighL = -5, p.shinL = -6;
    p.upperArmR = 10, p.foreArmR = 34, p.sword = -40;
    p.upperArmL = -10, p.foreArmL = 6;
    p.head = 3, p.earR = -4, p.earL = -2;
    return p;
}

std::vector<eng::AnimationClipPtr> BuildGirlClips(const GirlRig& rig) {
    std::vector<eng::AnimationClipPtr> clips;
    // A foot lands where the body bobs lowest: in the middle and at the end of the stride.
    clips.push_back(MakeClip(rig, kRunState, kStride, true, Steps(kStride, 16), RunPose,
                             {{kStride / 2, kStepEvent}, {kStride, kStepEvent}}));
    // The jump is linear up to 0.12 s and constant afterwards, so these few keys reproduce it.
    clips.push_back(
        MakeClip(rig, kJumpUpState, 0.3f, false, {0, 0.04f, 0.08f, 0.12f, 0.3f}, JumpUpPose));
    clips.push_back(
        MakeClip(rig, kJumpDownState, kFlutter, true, Steps(kFlutter, 12), JumpDownPose));
    // A key every 0.01 s puts one at each corner of the arm's key list, so the fast blow is not
    // flattened between samples.
    std::vector<float> attackTimes = Steps(kAttackLength, 36);
    clips.push_back(MakeClip(
        rig, kAttackState, kAttackLength, false, attackTimes, AttackPose,
        {{kHitOn, kHitBoxOnEvent}, {kHitOff, kHitBoxOffEvent}, {kAttackEnd, kAttackEndEvent}}));
    clips.push_back(MakeClip(rig, kIdleState, kIdleLength, true, Steps(kIdleLength, 40), IdlePose));
    clips.push_back(MakeClip(rig, kLobbyAttackState, kLobbyAttackLength, false,
                             Steps(kLobbyAttackLength, 35), LobbyAttackPose,
                             {{0.68f, kIdleEvent}}));
    return clips;
}

// --- sampling ---

namespace {

// Needs keys in ascending time. Times before the first or after the last key hold that key's
// value; the fallback is used only for an empty list.
template <class T, class Lerp>
T SampleKeys(const std::vector<eng::Keyframe<T>>& keys, float t, T fallback, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (t <= keys[i + 1].time) {
            float span = keys[i + 1].time - keys[i].time;
            float u = span > 0 ? (t - keys[i].time) / span : 1.0f;
            return lerp(keys[i].value, keys[i + 1].value, u);
        }
    return keys.back().value;
}

}  // namespace

// Blends the plain numbers without wrapping at 360: from 170 to -170 the angle passes through 0,
// so neighbouring keys must not jump by a full turn.
float SampleRotation(const eng::AnimationTrack& track, float t, float fallback) {
    return SampleKeys(track.rotation, t, fallback,
                      [](float a, float b, float u) { return a + (b - a) * u; });
}

eng::Vector3 SamplePosition(const eng::AnimationTrack& track, float t, eng::Vector3 fallback) {
    return SampleKeys(track.position, t, fallback,
                      [](eng::Vector3 a, eng::Vector3 b, float u) { return a + (b - a) * u; });
}

// The last key at or before t wins, which relies on ascending times; before the first key the
// fallback stands.
bool SampleActive(const eng::AnimationTrack& track, float t, bool fallback) {
    bool v = fallback;
    for (const auto& k : track.active)
        if (k.time <= t) v = k.value;
    return v;
}

}  // namespace art
