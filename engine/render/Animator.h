#pragma once
// Animator: plays named states, each an AnimationClip, on its object and the children its tracks
// name by path. One layer.
//
// Playback contract:
// - Every animator advances once per frame after Update and the due routines, before LateUpdate
//   (AnimationSystem, OnAnimate), by Time.deltaTime x speed x the state's speed (unscaled delta
//   when `unscaledTime`); at timeScale 0 it stands still. Poses are applied after advancing, so
//   animated properties show the clip's values whatever Update wrote to them; LateUpdate may
//   still override them for this frame.
// - Play(state) switches to `state` from time 0; Play of the state already playing does nothing
//   (it does not restart) unless a normalized time is given, which jumps there. The new state's
//   pose shows at the next advance, which starts from the requested time.
// - A looping state wraps; a non-looping state stops on its last pose at its length, or, when it
//   names a `next` state, continues into it with the time left over.
// - Every event whose time the play head crosses fires exactly once per loop: on an advance from
//   t0 to t1 the events in (t0, t1] fire, and a state that starts (Play, Rebind, wrap, transition)
//   also fires the events at its start time. A jump by normalized time fires nothing in between.
// - Rebind() goes back to the default state (the first added, unless set) and applies the pose of
//   its time 0 at once; its events at time 0 fire at the next advance.
// - Disabling the animator (or its object) forgets the state: on enable it starts over in the
//   default state, as a pooled object expects. Set `keepStateOnDisable` to resume instead.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationClip.h"

namespace eng {

class GameObject;
class Graphic;
class SpriteRenderer;
class Transform;
class UIImage;

struct AnimatorStateDef {
    std::string name;  ///< empty: the clip's name
    AnimationClipPtr clip;
    float speed = 1;   ///< multiplies the animator's speed
    std::string next;  ///< for a non-looping clip: the state that follows its end
};

class Animator : public Component {
public:
    Animator() = default;

    // --- states ---
    /// Adds (or replaces) a state; the first added becomes the default state.
    void AddState(const AnimatorStateDef& def);
    /// Adds a state named after the clip.
    void AddClip(AnimationClipPtr clip, const std::string& next = "");
    void SetDefaultState(const std::string& name);
    const std::string& defaultStateName() const { return defaultState_; }
    bool HasState(std::string_view name) const;

    // --- playback ---
    /// Switches to `state` from time 0, or does nothing when it already plays (see the contract).
    /// An unknown state logs and changes nothing.
    void Play(std::string_view state);
    /// Switches to (or stays in) `state` and jumps to `normalizedTime` x its length.
    void Play(std::string_view state, float normalizedTime);
    /// Back to the default state with its pose of time 0.
    void Rebind();
    float speed = 1;                  ///< playback rate multiplier (2 = twice as fast)
    bool unscaledTime = false;        ///< advance by real time (menus that play while paused)
    bool keepStateOnDisable = false;  ///< resume the state after a disable instead of resetting

    // --- current state ---
    const std::string& currentStateName() const { return current_; }
    bool IsCurrentState(std::string_view name) const {
        return !current_.empty() && current_ == name;
    }
    float stateTime() const { return time_; }  ///< seconds into the current loop
    float normalizedTime() const;              ///< loops done + fraction of this one
    float currentClipLength() const;           ///< seconds; 0 without a state

    // --- events ---
    using EventHandler = std::function<void()>;
    /// Handler of the clip events named `function` (replaces an earlier one). With an `owner`, the
    /// handler is skipped once that component is destroyed.
    void SetEventHandler(const std::string& function, EventHandler handler,
                         const Component* owner = nullptr);
    void RemoveEventHandler(const std::string& function);

    // --- driving (AnimationSystem calls Advance; tests may too) ---
    /// Advances by `seconds` of animator time (the system passes deltaTime x speed; each state's
    /// own speed applies inside), fires the events crossed and applies the pose. Zero (or less)
    /// moves nothing and fires nothing.
    inline void Advance(float seconds);
    /// Applies the current state's pose at the current time without advancing.
    void ApplyPose();
    /// Finds every state's track targets and makes room for their bindings now, so that the
    /// first play of a pooled copy allocates nothing mid-run.
    void Prepare();

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Handler {
        EventHandler fn;
        std::weak_ptr<const char> owner;
        bool hasOwner = false;
    };
    // What a track of the bound clip writes to, found once: resolving paths and components each
    // frame cost more than applying the pose.
    struct Binding {
        Ref<GameObject> target;  // empty: the path named nothing (looked up again each sample)
        Transform* transform = nullptr;
        SpritePtr* sprite = nullptr;  // the SpriteRenderer's, else the UIImage's
        Color* color = nullptr;       // the SpriteRenderer's, else the Graphic's
        size_t componentCount = 0;    // the target's, when bound: a component added rebinds
        uint32_t firstWrite = 0;      // where its writes start in the pose's list
    };
    // One keyed value of the bound clip and where it goes, in the order the pose applies them: a
    // flat list, so a frame walks only the values the clip keys.
    enum class Op : uint8_t {
        kNone,      // a track that writes nothing: its check alone
        kPosition,  // the Transform's, through its setters (they stamp the change clock)
        kScale,
        kRotation,
        kAlpha,          // the colour's alpha alone
        kColor,          // interpolated, like the four above
        kSprite,         // stepped
        kActive,         // stepped: may run hooks
        kPositionConst,  // a list of one key: its value whatever the time
        kScaleConst,
        kRotationConst,
        kAlphaConst,
        kColorConst,
        kSpriteConst,
    };
    // A track's first write checks its object first: that it is alive and has the components it
    // had when bound (the animator's own object lives as long as the animator).
    enum class Check : uint8_t { kNone, kTarget, kSelf };
    struct Write {
        Op op = Op::kNone;
        Check check = Check::kNone;
        bool inOrder = true;       // keys in time order: searched from the cursor, held keys kept
        bool sharesTimes = false;  // keyed at the times of the interpolated write before it
        uint32_t track = 0;        // index in the clip's tracks
        uint32_t cursor = 0;       // the first key found later than the play head
        uint32_t count = 0;        // keys in the list
        uint32_t components = 0;   // checks: the object's component count when bound
        // Stepped keys: the time span over which the key before the cursor holds (empty until
        // the first search), and that key's sprite, so most frames read no key at all.
        float from = 1, until = 0;
        const Sprite* held = nullptr;
        void* to = nullptr;  // the value written (the Transform, the GameObject for kActive)
        const void* keys = nullptr;  // the first of the track's keys of this value
    };
    // A state's clip bound to what it animates: kept per state, so switching states (a swing and
    // back to the run) finds nothing again.
    struct Pose {
        uint64_t hierarchy = 0;         // Transform::hierarchyVersion() when bound; 0: not yet
        std::vector<Binding> bindings;  // one per track
        std::vector<Write> writes;      // what bindings write, track by track
        // A frame strip: one track of stepped sprites, then perhaps one constant (an alpha), the
        // most common clip, applied without the walk.
        bool strip = false;
    };
    struct State {
        std::string name;
        AnimationClipPtr clip;
        float speed = 1;
        std::string next;
        Pose pose;
    };
    const State* FindState(std::string_view name) const;
    /// The state named current_, found again only when it changed.
    State* CurrentState() {
        if (stateDirty_) FindCurrentState();
        return state_;
    }
    void FindCurrentState();
    void AdvanceInSteps(float seconds);  ///< wraps, ends and transitions
    void AdvanceWithEvents(float t0, float t1, bool includeFrom);
    GameObject* Bind(const AnimationTrack& track, Binding& b);
    void ListWrites(const AnimationClip& clip, Pose& pose);  ///< pose.writes from its bindings
    static float TimeOf(const Write& w, size_t key);         ///< an interpolated write's key
    /// Binds the track of pose.writes[k] again (its object died or its components changed); the
    /// index of the track's first write, in the list listed anew when its targets moved.
    size_t Rebind(const AnimationClip& clip, Pose& pose, size_t k);
    void Enter(std::string_view name, float time);
    /// Fires the events in (from, to], or [from, to] with includeFrom; false when a handler
    /// switched the state (the rest of the advance is dropped).
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    bool FireDue(const AnimationClip& clip, float from, float to, bool includeFrom);
    void Fire(const std::string& function);
    GameObject* ResolvePath(const std::string& path);
    void Sample(State& state, float t);
    void Walk(State& state, float t);  ///< Sample's every write in order

    // What every frame reads, kept together.
    float time_ = 0;           // seconds into the current loop
    int loops_ = 0;            // completed loops of a looping state
    bool fresh_ = false;       // the state just started: its start-time events are due
    bool needsReset_ = true;   // enter the default state at the next enable or advance
    bool stateDirty_ = true;   // a state was entered or added since state_ was found
    uint64_t generation_ = 0;  // counts state entries: detects a handler that switched state
    State* state_ = nullptr;   // CurrentState's answer
    const AnimationClip* clip_ = nullptr;  // state_'s clip
    float clipLength_ = 0;                 // its length, 0 at least (seconds)
    float rate_ = 0;                       // state_'s speed, 0 at least
    bool plays_ = false;                   // there is a clip and a rate to play it at
    bool clipEvents_ = false;              // the clip has events
    bool holds_ = false;  // the clip neither loops nor goes on: it stays on its last pose
    const AnimationClip* sampling_ = nullptr;  // the clip sampled last (null: states changed)
    uint64_t writesListed_ = 0;                // counts ListWrites: a hook that rebound shows here

    std::vector<State> states_;
    std::string defaultState_;
    std::string current_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, bool> missingLogged_;
    std::map<std::string, Ref<GameObject>> pathCache_;
};

// Inline: the animation system calls it for every animator every frame, and most frames only
// move the play head inside the clip.
void Animator::Advance(float seconds) {
    if (needsReset_ && !defaultState_.empty()) {
        Enter(defaultState_, 0);
        needsReset_ = false;
    }
    CurrentState();
    if (plays_ && seconds > 0) {
        const float t0 = time_;
        const float t1 = t0 + seconds * rate_;
        if (t1 < clipLength_) {
            const bool incl = fresh_;
            fresh_ = false;
            time_ = t1;
            if (clipEvents_) return AdvanceWithEvents(t0, t1, incl);
            return Sample(*state_, t1);
        }
        // A clip that has ended holds its last pose.
        if (holds_ && t0 == clipLength_ && !fresh_) return Sample(*state_, t0);
    }
    AdvanceInSteps(seconds);
}

}  // namespace eng
