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

constexpr int kMaxStepsPerAdvance =
    10000;  // wraps and transitions in one advance (degenerate clips)

Vector3 Lerp(Vector3 a, Vector3 b, float f) {
    return a + (b - a) * f;
}
float Lerp(float a, float b, float f) {
    return a + (b - a) * f;
}
Color Lerp(Color a, Color b, float f) {
    return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)};
}

// Linear between the keys around t; held before the first and after the last key.
template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            const Keyframe<T>& a = keys[i - 1];
            const Keyframe<T>& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

// The last key at or before t (the first key before it starts).
template <class T>
const T& Step(const std::vector<Keyframe<T>>& keys, float t) {
    const Keyframe<T>* chosen = &keys.front();
    for (const Keyframe<T>& k : keys)
        if (k.time <= t) chosen = &k;
    return chosen->value;
}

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
    if (it != states_.end())
        *it = std::move(st);
    else
        states_.push_back(std::move(st));
    stateCount_ = 0;  // CurrentState looks again
    boundClip_ = nullptr;
    if (defaultState_.empty()) defaultState_ = states_.front().name;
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

const Animator::State* Animator::CurrentState() {
    // current_ changes only in Enter, which counts the entries.
    if (stateGeneration_ != generation_ || stateCount_ != states_.size()) {
        state_ = FindState(current_);
        stateGeneration_ = generation_;
        stateCount_ = states_.size();
    }
    return state_;
}

// ---------------------------------------------------------------------------------------------
// Playback

void Animator::Enter(std::string_view name, float time) {
    current_ = name;
    time_ = time;
    loops_ = 0;
    fresh_ = true;
    ++generation_;
}

void Animator::Play(std::string_view state) {
    if (!FindState(state)) {
        spdlog::error("ANIM: '{}' has no state '{}'", gameObject().name, state);
        return;
    }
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
    if (len <= 0) return 1;
    return (static_cast<float>(loops_) * len + time_) / len;
}

void Animator::Advance(float seconds) {
    if (needsReset_ && !defaultState_.empty()) {
        Enter(defaultState_, 0);
        needsReset_ = false;
    }
    const State* st = CurrentState();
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
        fresh_ = false;
        if (rate == 0) break;
        if (t1 < len) {
            time_ = t1;
            FireEvents(clip, t0, t1, incl);
            break;
        }
        // The play head reaches the clip's end in this advance.
        const float used = (len - t0) / rate;
        remaining = std::max(0.0f, remaining - used);
        if (clip.loop && len > 0) {
            time_ = len;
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
    ApplyPose();
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty()) return true;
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
        if (generation_ != gen) return false;
    }
}

void Animator::Fire(const std::string& function) {
    auto it = handlers_.find(function);
    if (it == handlers_.end() || !it->second.fn) {
        if (!missingLogged_[function])
            spdlog::warn("ANIM: '{}' has no handler for the event '{}'", gameObject().name,
                         function);
        missingLogged_[function] = true;
        return;
    }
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
// Pose

GameObject* Animator::ResolvePath(const std::string& path) {
    if (path.empty()) return &gameObject();
    auto it = pathCache_.find(path);
    if (it != pathCache_.end()) {
        GameObject* cached = it->second.Get();
        if (cached && cached->transform().IsChildOf(transform())) return cached;
    }
    Transform* t = &transform();
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        t = t->Find(name.c_str());
        start = end + 1;
        if (end == path.size()) break;
    }
    if (!t) return nullptr;
    pathCache_[path] = t->gameObject().ref();
    return &t->gameObject();
}

GameObject* Animator::Bind(const AnimationTrack& track, Binding& b) {
    GameObject* target = ResolvePath(track.path);
    b = Binding{};
    if (!target) return nullptr;
    b.target = target->ref();
    b.renderer = target->GetComponent<SpriteRenderer>();
    if (!b.renderer) {
        b.image = target->GetComponent<UIImage>();
        b.graphic = target->GetComponent<Graphic>();
    }
    b.componentCount = target->components().size();
    return target;
}

void Animator::Prepare() {
    size_t most = 0;
    for (const State& st : states_) {
        if (!st.clip) continue;
        most = std::max(most, st.clip->tracks.size());
        for (const AnimationTrack& track : st.clip->tracks) ResolvePath(track.path);
    }
    bindings_.reserve(most);
}

void Animator::Sample(const AnimationClip& clip, float t) {
    // The bindings hold while the clip and the hierarchy stay (a re-parent anywhere may move a
    // path's object); a target destroyed or given a component is bound again on its own.
    if (boundClip_ != &clip || boundHierarchy_ != Transform::hierarchyVersion()) {
        boundClip_ = &clip;
        boundHierarchy_ = Transform::hierarchyVersion();
        bindings_.assign(clip.tracks.size(), Binding{});
        for (size_t i = 0; i < clip.tracks.size(); ++i) Bind(clip.tracks[i], bindings_[i]);
    }
    for (size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Binding& b = bindings_[i];
        GameObject* target = b.target.Get();
        if (!target || target->components().size() != b.componentCount) {
            target = Bind(track, b);
            if (!target) continue;
        }
        Transform& tr = target->transform();
        if (!track.position.empty()) tr.SetLocalPosition(Interpolate(track.position, t));
        if (!track.scale.empty()) tr.SetLocalScale(Interpolate(track.scale, t));
        if (!track.rotation.empty()) tr.SetLocalRotation(Interpolate(track.rotation, t));
        if (!track.sprite.empty()) {
            const SpritePtr& s = Step(track.sprite, t);
            if (b.renderer) {
                if (b.renderer->sprite != s) b.renderer->sprite = s;
            } else if (b.image) {
                if (b.image->sprite != s) b.image->sprite = s;
            }
        }
        if (!track.color.empty() || !track.alpha.empty()) {
            Color* c = b.renderer ? &b.renderer->color : b.graphic ? &b.graphic->color : nullptr;
            if (c) {
                if (!track.color.empty()) *c = Interpolate(track.color, t);
                if (!track.alpha.empty()) c->a = Interpolate(track.alpha, t);
            }
        }
        // A hook of this switch may change the hierarchy: later tracks check their bindings.
        if (!track.active.empty()) target->SetActive(Step(track.active, t));
        if (boundClip_ != &clip) return;  // a hook played another clip on this animator
    }
}

void Animator::ApplyPose() {
    const State* st = CurrentState();
    if (st && st->clip) Sample(*st->clip, time_);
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
    if (!keepStateOnDisable) needsReset_ = true;
}

}  // namespace eng
