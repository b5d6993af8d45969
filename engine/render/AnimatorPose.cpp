// The Animator's pose: each track's object and components found once, then the clip's keyed
// values written to them as one flat list (see Animator.h).
#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

namespace eng {

namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float f) {
    return a + (b - a) * f;
}
float Lerp(float a, float b, float f) {
    return a + (b - a) * f;
}
Color Lerp(Color a, Color b, float f) {
    return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)};
}

template <class T>
using Keys = std::span<const Keyframe<T>>;

template <class T>
bool InTimeOrder(const std::vector<Keyframe<T>>& keys) {
    for (size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i - 1].time <= keys[i].time)) return false;
    return true;
}

// The first key later than t (keys.size() when none is), for keys in time order. The search
// starts at the key found last: a play head moves a key or two a frame.
template <class T>
size_t KeyAfter(Keys<T> keys, float t, uint32_t& cursor) {
    const size_t n = keys.size();
    size_t i = std::min<size_t>(cursor, n);
    if (i == n || t < keys[i].time) {
        while (i > 0 && t < keys[i - 1].time) --i;
    } else {
        ++i;
        while (i < n && !(t < keys[i].time)) ++i;
    }
    cursor = static_cast<uint32_t>(i);
    return i;
}

// The same for keys in any order: the first in list order, from `from` on, later than t.
template <class T>
size_t FirstLater(Keys<T> keys, float t, size_t from) {
    for (size_t i = from; i < keys.size(); ++i)
        if (t < keys[i].time) return i;
    return keys.size();
}

// Where t falls among a list's keys, for interpolation: tracks keyed at the same times (a rig's
// parts) find it once.
struct Segment {
    enum At : uint8_t { kFirst, kLast, kBetween, kOnKey } at = kFirst;
    size_t key = 0;  // kBetween: the later of the two keys; kOnKey: the key
    float f = 0;     // kBetween: the way from the earlier key to the later
};

template <class T, class W>
Segment Locate(float t, W& w) {
    const Keys<T> keys(static_cast<const Keyframe<T>*>(w.keys), w.count);
    if (t <= keys.front().time) return {};
    // The first key is not later than t, so the key found (if any) has one before it.
    const size_t i = w.inOrder ? KeyAfter(keys, t, w.cursor) : FirstLater(keys, t, 1);
    if (i == keys.size()) return {.at = Segment::kLast};
    const float span = keys[i].time - keys[i - 1].time;
    if (!(span > 0)) return {.at = Segment::kOnKey, .key = i};
    return {.at = Segment::kBetween, .key = i, .f = (t - keys[i - 1].time) / span};
}

// Linear between the keys around t; held before the first and after the last key.
template <class T, class W>
T ValueAt(const W& w, const Segment& s) {
    const Keys<T> keys(static_cast<const Keyframe<T>*>(w.keys), w.count);
    switch (s.at) {
        case Segment::kFirst:
            return keys.front().value;
        case Segment::kLast:
            return keys.back().value;
        case Segment::kOnKey:
            return keys[s.key].value;
        case Segment::kBetween:
            break;
    }
    return Lerp(keys[s.key - 1].value, keys[s.key].value, s.f);
}

// The last key at or before t (the first key before it starts). Keys in time order keep the
// span over which the key found holds, so a frame inside it searches nothing.
template <class T, class W>
const T& Step(float t, W& w) {
    const Keys<T> keys(static_cast<const Keyframe<T>*>(w.keys), w.count);
    if (t >= w.from && t < w.until) return keys[w.cursor == 0 ? 0 : w.cursor - 1].value;
    if (!w.inOrder) {
        const Keyframe<T>* chosen = &keys.front();
        for (const Keyframe<T>& k : keys)
            if (k.time <= t) chosen = &k;
        return chosen->value;
    }
    const size_t i = KeyAfter(keys, t, w.cursor);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    w.from = i == 0 ? -kInf : keys[i - 1].time;
    w.until = i == keys.size() ? kInf : keys[i].time;
    return keys[i == 0 ? 0 : i - 1].value;
}

template <class T, class W>
const T& First(const W& w) {
    return static_cast<const Keyframe<T>*>(w.keys)->value;
}

size_t WritesOf(const AnimationTrack& track) {
    return 1 + !track.position.empty() + !track.scale.empty() + !track.rotation.empty() +
           !track.sprite.empty() + !track.color.empty() + !track.alpha.empty() +
           !track.active.empty();
}

}  // namespace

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
    const uint32_t firstWrite = b.firstWrite;
    b = Binding{};
    b.firstWrite = firstWrite;
    if (!target) return nullptr;
    b.target = target->ref();
    b.transform = &target->transform();
    if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
        b.sprite = &renderer->sprite;
        b.color = &renderer->color;
    } else {
        if (auto* image = target->GetComponent<UIImage>()) b.sprite = &image->sprite;
        if (auto* graphic = target->GetComponent<Graphic>()) b.color = &graphic->color;
    }
    b.componentCount = target->components().size();
    return target;
}

float Animator::TimeOf(const Write& w, size_t key) {
    switch (w.op) {
        case Op::kPosition:
        case Op::kScale:
            return static_cast<const Keyframe<Vector3>*>(w.keys)[key].time;
        case Op::kColor:
            return static_cast<const Keyframe<Color>*>(w.keys)[key].time;
        default:
            return static_cast<const Keyframe<float>*>(w.keys)[key].time;
    }
}

void Animator::ListWrites(const AnimationClip& clip, Pose& pose) {
    ++writesListed_;
    std::vector<Write>& writes = pose.writes;
    writes.clear();
    // A list of one key needs no search: its value holds whatever the time.
    size_t timed = writes.size();  // the last interpolated write; none yet
    auto add = [&](Op op, Op constOp, uint32_t track, const auto& keys, void* to) {
        if (keys.empty() || !to) return;
        Write w{.op = keys.size() == 1 ? constOp : op,
                .inOrder = InTimeOrder(keys),
                .track = track,
                .count = static_cast<uint32_t>(keys.size()),
                .to = to,
                .keys = keys.data()};
        if (w.op >= Op::kPosition && w.op <= Op::kColor) {  // interpolated
            if (timed < writes.size()) {
                const Write& before = writes[timed];
                w.sharesTimes = before.count == w.count && before.inOrder && w.inOrder;
                for (size_t j = 0; w.sharesTimes && j < keys.size(); ++j)
                    w.sharesTimes = TimeOf(before, j) == keys[j].time;
            }
            timed = writes.size();
        }
        writes.push_back(w);
    };
    for (uint32_t i = 0; i < pose.bindings.size() && i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Binding& b = pose.bindings[i];
        const size_t first = writes.size();
        b.firstWrite = static_cast<uint32_t>(first);
        GameObject* target = b.transform ? &b.transform->gameObject() : nullptr;
        if (target) {
            Transform* tr = b.transform;
            add(Op::kPosition, Op::kPositionConst, i, track.position, tr);
            add(Op::kScale, Op::kScaleConst, i, track.scale, tr);
            add(Op::kRotation, Op::kRotationConst, i, track.rotation, tr);
            add(Op::kSprite, Op::kSpriteConst, i, track.sprite, b.sprite);
            add(Op::kColor, Op::kColorConst, i, track.color, b.color);
            add(Op::kAlpha, Op::kAlphaConst, i, track.alpha, b.color ? &b.color->a : nullptr);
            add(Op::kActive, Op::kActive, i, track.active, target);
        }
        if (writes.size() == first) writes.push_back(Write{.op = Op::kNone, .track = i});
        writes[first].check = target == &gameObject() ? Check::kSelf : Check::kTarget;
        writes[first].components = static_cast<uint32_t>(b.componentCount);
    }
    pose.strip = (writes.size() == 1 || (writes.size() == 2 && writes[1].op == Op::kAlphaConst &&
                                         writes[1].check == Check::kNone)) &&
                 writes[0].op == Op::kSprite;
}

void Animator::Prepare() {
    for (State& st : states_) {
        if (!st.clip) continue;
        size_t writes = 0;
        for (const AnimationTrack& track : st.clip->tracks) {
            ResolvePath(track.path);
            writes += WritesOf(track);
        }
        st.pose.bindings.reserve(st.clip->tracks.size());
        st.pose.writes.reserve(writes);
    }
}

size_t Animator::Rebind(const AnimationClip& clip, Pose& pose, size_t k) {
    const uint32_t track = pose.writes[k].track;
    Binding& b = pose.bindings[track];
    const Binding before = b;
    Bind(clip.tracks[track], b);
    // Listed again when what the track writes to moved (a track without an object is its check
    // alone, and stays so while the path names nothing).
    if (before.transform == b.transform && before.sprite == b.sprite && before.color == b.color) {
        pose.writes[k].components = static_cast<uint32_t>(b.componentCount);
        return k;
    }
    ListWrites(clip, pose);
    return pose.bindings[track].firstWrite;
}

void Animator::Sample(State& state, float t) {
    Pose& pose = state.pose;
    if (pose.strip && pose.hierarchy == Transform::hierarchyVersion()) {
        Write& w = pose.writes[0];
        const GameObject* target =
            w.check == Check::kSelf ? &gameObject() : pose.bindings[0].target.Get();
        if (target && target->components().size() == w.components) {
            sampling_ = state.clip.get();
            auto* to = static_cast<SpritePtr*>(w.to);
            if (!(t >= w.from && t < w.until && to->get() == w.held)) {
                const SpritePtr& s = Step<SpritePtr>(t, w);
                w.held = s.get();
                if (*to != s) *to = s;
            }
            if (pose.writes.size() == 2)
                *static_cast<float*>(pose.writes[1].to) = First<float>(pose.writes[1]);
            return;
        }
    }
    Walk(state, t);
}

void Animator::Walk(State& state, float t) {
    const AnimationClip& clip = *state.clip;
    Pose& pose = state.pose;
    // The bindings hold while the hierarchy stays (a re-parent anywhere may move a path's
    // object); a target destroyed or given a component is bound again on its own.
    if (pose.hierarchy != Transform::hierarchyVersion()) {
        pose.hierarchy = Transform::hierarchyVersion();
        pose.bindings.assign(clip.tracks.size(), Binding{});
        for (size_t i = 0; i < clip.tracks.size(); ++i) Bind(clip.tracks[i], pose.bindings[i]);
        ListWrites(clip, pose);
    }
    sampling_ = &clip;
    // Walked by pointer; a rebind may list the writes anew, and the walk then goes on from the
    // same track in the new list.
    Write* w = pose.writes.data();
    Write* end = w + pose.writes.size();
    Segment seg;           // where t fell in the last interpolated write's keys
    bool located = false;  // seg belongs to the write before this one in the walk
    auto moveTo = [&](size_t k) {
        w = pose.writes.data() + k;
        end = pose.writes.data() + pose.writes.size();
        located = false;
    };
    for (; w < end; ++w) {
        if (w->check != Check::kNone) {
            const GameObject* target =
                w->check == Check::kSelf ? &gameObject() : pose.bindings[w->track].target.Get();
            // Bound again, the walk goes on at the track's first write without a second check.
            if (!target || target->components().size() != w->components)
                moveTo(Rebind(clip, pose, static_cast<size_t>(w - pose.writes.data())));
        }
        switch (w->op) {
            case Op::kNone:
                break;
            case Op::kPosition:
                if (!w->sharesTimes || !located) seg = Locate<Vector3>(t, *w), located = true;
                static_cast<Transform*>(w->to)->SetLocalPosition(ValueAt<Vector3>(*w, seg));
                break;
            case Op::kScale:
                if (!w->sharesTimes || !located) seg = Locate<Vector3>(t, *w), located = true;
                static_cast<Transform*>(w->to)->SetLocalScale(ValueAt<Vector3>(*w, seg));
                break;
            case Op::kRotation:
                if (!w->sharesTimes || !located) seg = Locate<float>(t, *w), located = true;
                static_cast<Transform*>(w->to)->SetLocalRotation(ValueAt<float>(*w, seg));
                break;
            case Op::kAlpha:
                if (!w->sharesTimes || !located) seg = Locate<float>(t, *w), located = true;
                *static_cast<float*>(w->to) = ValueAt<float>(*w, seg);
                break;
            case Op::kColor:
                if (!w->sharesTimes || !located) seg = Locate<Color>(t, *w), located = true;
                *static_cast<Color*>(w->to) = ValueAt<Color>(*w, seg);
                break;
            case Op::kSprite: {
                auto* to = static_cast<SpritePtr*>(w->to);
                if (t >= w->from && t < w->until && to->get() == w->held) break;
                const SpritePtr& s = Step<SpritePtr>(t, *w);
                w->held = s.get();
                if (*to != s) *to = s;
                break;
            }
            case Op::kPositionConst:
                static_cast<Transform*>(w->to)->SetLocalPosition(First<Vector3>(*w));
                break;
            case Op::kScaleConst:
                static_cast<Transform*>(w->to)->SetLocalScale(First<Vector3>(*w));
                break;
            case Op::kRotationConst:
                static_cast<Transform*>(w->to)->SetLocalRotation(First<float>(*w));
                break;
            case Op::kAlphaConst:
                *static_cast<float*>(w->to) = First<float>(*w);
                break;
            case Op::kColorConst:
                *static_cast<Color*>(w->to) = First<Color>(*w);
                break;
            case Op::kSpriteConst: {
                const SpritePtr& s = First<SpritePtr>(*w);
                auto* to = static_cast<SpritePtr*>(w->to);
                if (*to != s) *to = s;
                break;
            }
            case Op::kActive: {
                const bool on = Step<bool>(t, *w);
                const uint32_t track = w->track;
                const uint64_t listed = writesListed_;
                // A hook of this switch may change the hierarchy: later tracks check their
                // bindings.
                static_cast<GameObject*>(w->to)->SetActive(on);
                // A hook that sampled another clip or added a state ends this pose.
                if (sampling_ != &clip) return;
                if (writesListed_ != listed)  // a hook's pose listed the writes again: on after
                    moveTo((track + 1 < pose.bindings.size() ? pose.bindings[track + 1].firstWrite
                                                             : pose.writes.size()) -
                           1);
                break;
            }
        }
    }
}

void Animator::ApplyPose() {
    State* st = CurrentState();
    if (st && st->clip) Sample(*st, time_);
}

}  // namespace eng
