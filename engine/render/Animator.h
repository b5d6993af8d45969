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
    void Advance(float seconds);
    /// Applies the current state's pose at the current time without advancing.
    void ApplyPose();
    /// Finds every state's track targets and makes room for their bindings now, so that the
    /// first play of a pooled copy allocates nothing mid-run.
    void Prepare();

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        AnimationClipPtr clip;
        float speed = 1;
        std::string next;
    };
    struct Handler {
        EventHandler fn;
        std::weak_ptr<const char> owner;
        bool hasOwner = false;
    };
    // What a track of the bound clip writes to, found once: resolving paths and components each
    // frame cost more than applying the pose.
    struct Binding {
        Ref<GameObject> target;  // empty: the path named nothing (looked up again each sample)
        SpriteRenderer* renderer = nullptr;
        UIImage* image = nullptr;
        Graphic* graphic = nullptr;  // colour target when there is no SpriteRenderer
        size_t componentCount = 0;   // the target's, when bound: a component added rebinds
    };
    const State* FindState(std::string_view name) const;
    const State* CurrentState();  ///< the state named current_, found again only when it changed
    GameObject* Bind(const AnimationTrack& track, Binding& b);
    void Enter(std::string_view name, float time);
    /// Fires the events in (from, to], or [from, to] with includeFrom; false when a handler
    /// switched the state (the rest of the advance is dropped).
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void Fire(const std::string& function);
    GameObject* ResolvePath(const std::string& path);
    void Sample(const AnimationClip& clip, float t);

    std::vector<State> states_;
    std::string defaultState_;
    std::string current_;
    float time_ = 0;           // seconds into the current loop
    int loops_ = 0;            // completed loops of a looping state
    bool fresh_ = false;       // the state just started: its start-time events are due
    bool needsReset_ = true;   // enter the default state at the next enable or advance
    uint64_t generation_ = 0;  // counts state entries: detects a handler that switched state
    std::map<std::string, Handler> handlers_;
    std::map<std::string, bool> missingLogged_;
    std::map<std::string, Ref<GameObject>> pathCache_;
    const State* state_ = nullptr;  // CurrentState's answer at stateGeneration_
    uint64_t stateGeneration_ = 0;  // generation_ when state_ was found
    size_t stateCount_ = 0;         // states_.size() then (AddState may move the states)
    const AnimationClip* boundClip_ = nullptr;
    uint64_t boundHierarchy_ = 0;    // Transform::hierarchyVersion() when the bindings were made
    std::vector<Binding> bindings_;  // one per track of boundClip_
};

}  // namespace eng
