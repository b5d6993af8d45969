/*
 * Keeps an animator's named states and moves the play head through them, firing clip events on the
 * way and then applying the pose. Enter is where a state starts: it resets the time, marks the
 * start events as due and raises generation_, by which FireDue notices that a handler switched
 * state. The inline Advance handles frames that stay inside the clip and leaves wraps, ends and
 * transitions to AdvanceInSteps. Facts about the current state are cached behind stateDirty_, so
 * code that changes states_ or current_ must set that flag before the next advance.
 */
#include "engine/render/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

namespace eng {

namespace {

// Two zero-length states naming each other as `next` use up no time, so without this cap the loop
// in AdvanceInSteps would never end.
constexpr int kMaxStepsPerAdvance =
    10000;  // wraps and transitions in one advance (degenerate clips)

}  // namespace

// ---------------------------------------------------------------------------------------------
// States

void Animator::AddState(const AnimatorStateDef& def) {
    State st{def.name.empty() && def.clip ? def.clip->name : def.name, def.clip, def.speed,
             def.next};
    if (st.name.empty()) {
        spdlog::error("ANIM: '{}' got a state without a name", gameObject().name);
        return;
    }
    if (current_.capacity() < st.name.size()) current_.reserve(st.name.size());  // Enter copies
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const State& s) { return s.name == st.name; });
    // A replaced state arrives with an empty Pose, so bindings made for its old clip are dropped
    // with it.
    if (it != states_.end())
        *it = std::move(st);
    else
        states_.push_back(std::move(st));
    // Needed even when another state is playing: push_back may move the whole vector, leaving
    // state_ dangling, and the new state may be the `next` that the current one was waiting for.
    stateDirty_ = true;   // CurrentState looks again
    sampling_ = nullptr;  // a pose being applied stops: the states may have moved
    if (defaultState_.empty()) defaultState_ = states_.front().name;
    // The first state is entered at once, and the pending reset is cleared so that the next enable
    // or advance doesn't enter it a second time.
    if (current_.empty()) {
        Enter(defaultState_, 0);
        needsReset_ = false;
    }
}

void Animator::AddClip(AnimationClipPtr clip, const std::string& next) {
    AddState({.name = "", .clip = std::move(clip), .speed = 1, .next = next});
}

void Animator::SetDefaultState(const std::string& name) {
    if (!FindState(name)) {
        spdlog::error("ANIM: '{}' has no state '{}' to make the default", gameObject().name, name);
        return;
    }
    defaultState_ = name;
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::FindCurrentState() {
    // current_ changes only in Enter, which marks the state to be found again.
    state_ = nullptr;
    for (State& st : states_)
        if (st.name == current_) {
            state_ = &st;
            break;
        }
    stateDirty_ = false;
    clip_ = state_ ? state_->clip.get() : nullptr;
    clipLength_ = clip_ ? std::max(0.0f, clip_->length) : 0;
    // A negative speed counts as 0: clips never play backwards.
    rate_ = state_ ? std::max(0.0f, state_->speed) : 0;
    plays_ = clip_ && rate_ != 0;
    clipEvents_ = clip_ && !clip_->events.empty();
    // True also when `next` names a state that hasn't been added; adding it later marks the cache
    // dirty and this is worked out again.
    holds_ = clip_ && !clip_->loop && (state_->next.empty() || !FindState(state_->next));
}

// ---------------------------------------------------------------------------------------------
// Playback

void Animator::Enter(std::string_view name, float time) {
    current_ = name;
    time_ = time;
    loops_ = 0;
    fresh_ = true;
    ++generation_;
    stateDirty_ = true;
}

void Animator::Play(std::string_view state) {
    if (!FindState(state)) {
        spdlog::error("ANIM: '{}' has no state '{}'", gameObject().name, state);
        return;
    }
    // Otherwise the next enable or advance would replace the requested state with the default one.
    needsReset_ = false;
    if (current_ == state) return;
    Enter(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const State* st = FindState(state);
    if (!st) {
        spdlog::error("ANIM: '{}' has no state '{}'", gameObject().name, state);
        return;
    }
    needsReset_ = false;
    const float len = st->clip ? st->clip->length : 0;
    float t = std::max(0.0f, normalizedTime) * len;
    // With a length of 2 s, a normalized time of 1.25 gives 2.5 s: a looping clip starts at 0.5 s,
    // any other stops at 2 s. Whole loops are not kept, since Enter sets loops_ to 0.
    if (st->clip && st->clip->loop && len > 0)
        t = std::fmod(t, len);
    else
        t = std::min(t, len);
    Enter(state, t);
}

void Animator::Rebind() {
    needsReset_ = false;
    if (defaultState_.empty()) return;
    Enter(defaultState_, 0);
    ApplyPose();
}

float Animator::currentClipLength() const {
    const State* st = FindState(current_);
    return st && st->clip ? st->clip->length : 0;
}

float Animator::normalizedTime() const {
    const float len = currentClipLength();
    // Without a clip, or with one of no length, the state counts as finished; this also avoids
    // dividing by zero.
    if (len <= 0) return 1;
    return (static_cast<float>(loops_) * len + time_) / len;
}

// Most clips have no events: that check stays in the advance, not behind a call.
inline bool Animator::FireEvents(const AnimationClip& clip, float from, float to,
                                 bool includeFrom) {
    return clip.events.empty() || FireDue(clip, from, to, includeFrom);
}

void Animator::AdvanceWithEvents(float t0, float t1, bool includeFrom) {
    // The result can be ignored: if a handler switched state, ApplyPose shows the new state at its
    // own time.
    FireDue(*clip_, t0, t1, includeFrom);
    ApplyPose();
}

void Animator::AdvanceInSteps(float seconds) {
    const State* st = CurrentState();
    // Leaves fresh_ set, so start events wait for an advance that really moves. The negated test
    // also stops NaN.
    if (!st || !st->clip || !(seconds > 0)) {
        ApplyPose();
        return;
    }
    float remaining = seconds;  // animator time still to play
    for (int step = 0; step < kMaxStepsPerAdvance && st && st->clip; ++step) {
        const AnimationClip& clip = *st->clip;
        const float len = std::max(0.0f, clip.length);
        const float rate = std::max(0.0f, st->speed);
        const float t0 = time_;
        const float t1 = t0 + remaining * rate;
        const bool incl = fresh_;
        // Cleared before any event fires, so that a handler calling Play can set it again for the
        // state it enters.
        fresh_ = false;
        if (rate == 0) break;
        if (t1 < len) {
            time_ = t1;
            FireEvents(clip, t0, t1, incl);
            break;
        }
        // The play head reaches the clip's end in this advance.
        const float used = (len - t0) / rate;
        // Time is handed on in animator seconds, as the next state may have another speed. At rate
        // 2, from 0.9 in a 1 s loop, an advance of 0.1 spends 0.05 reaching the end; the other
        // 0.05 takes the new loop to 0.1.
        remaining = std::max(0.0f, remaining - used);
        if (clip.loop && len > 0) {
            time_ = len;
            // After a switch, time_ and loops_ belong to the new state and must not be touched
            // here.
            if (!FireEvents(clip, t0, len, incl)) break;
            ++loops_;
            time_ = 0;
            fresh_ = true;
            if (remaining <= 0) {
                // Exactly on the boundary: the new loop's start events fire now.
                fresh_ = false;
                FireEvents(clip, 0, 0, true);
                break;
            }
            continue;
        }
        time_ = len;
        // Once the head rests at the end, t0 equals len and the range is empty, so the last events
        // don't fire again.
        if (!FireEvents(clip, t0, len, incl)) break;
        const State* next = st->next.empty() ? nullptr : FindState(st->next);
        if (!next) break;  // stays on the last pose
        Enter(next->name, 0);
        st = next;
        if (remaining <= 0) {
            fresh_ = false;
            FireEvents(*st->clip, 0, 0, true);
            break;
        }
    }
    // Applied once after all steps, so states passed through within one advance never write their
    // poses.
    ApplyPose();
}

bool Animator::FireDue(const AnimationClip& clip, float from, float to, bool includeFrom) {
    // The due events in time order, equal times in list order, picked one by one rather than
    // gathered and sorted: a clip holds a handful of events, and a frame allocates nothing.
    const uint64_t gen = generation_;
    const size_t n = clip.events.size();
    size_t last = n;  // the event fired last; n: none yet
    auto after = [&](size_t i) {
        if (last == n) return true;
        const float t = clip.events[i].time, lt = clip.events[last].time;
        return t > lt || (t == lt && i > last);
    };
    // Each pass picks the earliest due event that comes after the last one fired. Events listed at
    // 0.2, 0.1 and 0.2 fire as second, first, third.
    while (true) {
        size_t next = n;
        for (size_t i = 0; i < n; ++i) {
            const AnimationEvent& e = clip.events[i];
            const bool due = (e.time > from || (includeFrom && e.time == from)) && e.time <= to;
            if (due && after(i) && (next == n || e.time < clip.events[next].time)) next = i;
        }
        if (next == n) return true;
        last = next;
        Fire(clip.events[next].function);
        // Entering any state counts, even the same one again: the remaining events belong to the
        // playback that was left.
        if (generation_ != gen) return false;
    }
}

void Animator::Fire(const std::string& function) {
    auto it = handlers_.find(function);
    if (it == handlers_.end() || !it->second.fn) {
        // Warns once per event name on this animator, not on every loop.
        if (!missingLogged_[function])
            spdlog::warn("ANIM: '{}' has no handler for the event '{}'", gameObject().name,
                         function);
        missingLogged_[function] = true;
        return;
    }
    // An empty weak_ptr also reports expired, so hasOwner is what keeps handlers without an owner
    // running.
    if (it->second.hasOwner && it->second.owner.expired()) return;
    EventHandler fn = it->second.fn;  // a handler may replace itself
    Engine::Current().Call(*this, function.c_str(), fn);
}

void Animator::SetEventHandler(const std::string& function, EventHandler handler,
                               const Component* owner) {
    Handler h;
    h.fn = std::move(handler);
    if (owner) {
        h.owner = owner->aliveToken();
        h.hasOwner = true;
    }
    handlers_[function] = std::move(h);
}

void Animator::RemoveEventHandler(const std::string& function) {
    handlers_.erase(function);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Animator::OnEnable() {
    AnimationSystem::Get().Add(this);
    if (needsReset_ && !defaultState_.empty()) {
        Enter(defaultState_, 0);
        needsReset_ = false;
    }
}

void Animator::OnDisable() {
    AnimationSystem::Get().Remove(this);
    // The reset waits for the next enable; until then the old state's name and time can still be
    // read.
    if (!keepStateOnDisable) needsReset_ = true;
}

}  // namespace eng
