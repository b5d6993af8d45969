#include "bot/JumpForecast.h"

#include <algorithm>
#include <cmath>

namespace rb {

using eng::Rect;
using eng::Vector2;

namespace {

// The jumps compared, seconds.
constexpr float kPairChoices = 1.0f / 15;  // between two moments of a pair of jumps
constexpr float kSecondJumpMin = 0.2f;     // a second jump this long after the first at least
constexpr float kSecondJumpMax = 1.0f;     // and at most
constexpr float kReplan = 0.9f;       // on her feet this long before a later hazard, to jump again
constexpr float kStandSlack = 0.05f;  // feet this far below a surface still come down on it

bool Overlap(const Rect& a, const Rect& b) {
    using F = JumpForecast;
    return a.x < b.x + b.w + F::kMargin && b.x < a.x + a.w + F::kMargin &&
           a.y < b.y + b.h + F::kMargin && b.y < a.y + a.h + F::kMargin;
}

// The moments of the forecast's steps, seconds from now, counted as its loops count them (each
// the one before plus a step), so that every part of the forecast meets the same moments.
struct StepTimes {
    static constexpr size_t kMost = 128;
    float t[kMost] = {};
    size_t count = 0;   // steps up to the horizon, the horizon included
    size_t before = 0;  // steps before the horizon
    StepTimes() {
        for (float x = 0; x <= JumpForecast::kHorizon && count < kMost; x += JumpForecast::kStep) {
            if (x < JumpForecast::kHorizon) ++before;
            t[count++] = x;
        }
    }
};

const StepTimes& Times() {
    static const StepTimes times;
    return times;
}

// The first of [lo, hi) where `holds` is true, for a test that is false and then true.
template <class Test>
size_t FirstWhere(size_t lo, size_t hi, Test holds) {
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

// =============================================================================================
// Hazards

Rect JumpForecast::Hazard::Moving(float t) const {
    Rect r = box;
    r.x += v.x * t;
    r.y = std::max(floor, box.y + v.y * t + 0.5f * g * t * t);
    if (box.y < floor) r.y = box.y;  // already below the ground (a pit): left as it is
    return r;
}

Rect JumpForecast::Hazard::At(float t) const {
    if (t < padAt) return Moving(t);
    const float s = t - padAt;
    Rect r = box;
    r.x = padTo.x + v.x * s;
    r.y = g == 0 ? padTo.y : std::max(floor, padTo.y + 0.5f * g * s * s);
    return r;
}

// =============================================================================================
// Reading

JumpForecast::JumpForecast() {
    // Room for a crowded stage up front, so that the lists do not grow during a run.
    const size_t steps = Times().count;
    steps_.reserve(steps);
    stepHazards_.reserve(steps * 8);
    covers_.reserve(16);
    holds_.reserve(steps);
    nextHazard_.reserve(steps + 1);
    nextHeld_.reserve(steps + 1);
    groundTouch_.reserve(steps + 1);
    drop_.reserve(steps);
    hazards.reserve(64);
    platforms.reserve(16);
    pads.reserve(8);
}

void JumpForecast::Clear() {
    platforms.clear();
    hazards.clear();
    pads.clear();
}

float JumpForecast::FloorUnder(float x, float y) const {
    float best = ground;
    for (const Span& p : platforms)
        if (x + halfFeet > p.x0 && x - halfFeet < p.x1 && p.top <= y + kStandSlack)
            best = std::max(best, p.top);
    return best;
}

void JumpForecast::MeetPads(Hazard& h, Vector2 origin, float herX, bool flying) const {
    const StepTimes& times = Times();
    const float* T = times.t;
    // Where its box would be, pad aside, is level with the pad's in x: one run of steps, as the
    // box moves one way; only there is the whole box compared.
    const bool oneWay = std::isfinite(h.box.x) && std::isfinite(h.box.w) && std::isfinite(h.v.x);
    for (const Rect& pad : pads) {
        const size_t until = FirstWhere(0, times.before, [&](size_t i) { return T[i] >= h.padAt; });
        size_t from = 0, to = until;
        if (oneWay) {
            auto leftOfRight = [&](size_t i) {
                return h.box.x + h.v.x * T[i] < pad.x + pad.w + kMargin;
            };
            auto rightOfLeft = [&](size_t i) {
                return pad.x < h.box.x + h.v.x * T[i] + h.box.w + kMargin;
            };
            if (h.v.x >= 0) {
                from = FirstWhere(0, until, rightOfLeft);
                to = FirstWhere(from, until, [&](size_t i) { return !leftOfRight(i); });
            } else {
                from = FirstWhere(0, until, leftOfRight);
                to = FirstWhere(from, until, [&](size_t i) { return !rightOfLeft(i); });
            }
        }
        for (size_t i = from; i < to; ++i) {
            const float t = T[i];
            if (!Overlap(h.Moving(t), pad)) continue;
            h.padAt = t;
            const Rect at = h.Moving(t);
            h.padTo = {herX + run * t + (at.x - origin.x - h.v.x * t), at.y + kPadPullUp};
            h.floor = flying ? -kNever : FloorUnder(herX + run * t, at.y);
            break;
        }
    }
}

// =============================================================================================
// The run without a jump

void JumpForecast::Prepare() {
    steps_.clear();
    stepHazards_.clear();
    covers_.clear();
    holds_.clear();
    nextHazard_.clear();
    nextHeld_.clear();
    groundTouch_.clear();
    drop_.clear();
    noJumpTouch_ = 0;
    quick_ = false;
    groundHolds_ = false;
    if (hazards.empty()) return;

    // The hazard boxes level with her box, step by step (x alone first: most hazards are level
    // with her in few steps).
    const StepTimes& times = Times();
    const size_t n = times.count;
    steps_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        Step& s = steps_[k];
        s.t = times.t[k];
        const float t = s.t;
        const float meX = box.x + run * t;
        s.hazardsFrom = static_cast<uint32_t>(stepHazards_.size());
        for (const Hazard& h : hazards) {
            const float x = t < h.padAt ? h.box.x + h.v.x * t : h.padTo.x + h.v.x * (t - h.padAt);
            if (meX < x + h.box.w + kMargin && x < meX + box.w + kMargin)
                stepHazards_.push_back(Band(h.At(t)));
        }
        s.hazardsTo = static_cast<uint32_t>(stepHazards_.size());
        s.y = s.v = 0;
        s.jumps = 0;
    }
    noJumpTouch_ = n;
    if (stepHazards_.empty()) return;  // nothing on her path: nothing touches her

    // The platforms under her feet: each over one run of steps as she runs one way.
    const float x0 = box.x + box.w / 2;
    const bool oneWay = std::isfinite(x0) && std::isfinite(run) && std::isfinite(halfFeet);
    for (const Span& p : platforms) {
        auto over = [&](size_t k) { return x0 + run * times.t[k] + halfFeet > p.x0; };
        auto before = [&](size_t k) { return x0 + run * times.t[k] - halfFeet < p.x1; };
        if (oneWay) {
            size_t from = 0, to = 0;
            if (run >= 0) {
                from = FirstWhere(0, n, over);
                to = FirstWhere(from, n, [&](size_t k) { return !before(k); });
            } else {
                from = FirstWhere(0, n, before);
                to = FirstWhere(from, n, [&](size_t k) { return !over(k); });
            }
            if (from < to)
                covers_.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(to), p.top});
            continue;
        }
        for (size_t k = 0; k < n;) {  // odd values: the steps it covers, run by run
            if (!(over(k) && before(k))) {
                ++k;
                continue;
            }
            size_t end = k + 1;
            while (end < n && over(end) && before(end)) ++end;
            covers_.push_back({static_cast<uint32_t>(k), static_cast<uint32_t>(end), p.top});
            k = end;
        }
    }
    holds_.assign(n, 0);
    for (size_t k = 0; k < n; ++k)
        if (steps_[k].hazardsFrom < steps_[k].hazardsTo) holds_[k] = kHazardThere;
    for (const Cover& c : covers_)
        for (uint32_t k = c.from; k < c.to; ++k) holds_[k] |= kPlatformThere;
    nextHazard_.assign(n + 1, static_cast<uint32_t>(n));
    nextHeld_.assign(n + 1, static_cast<uint32_t>(n));
    for (size_t k = n; k-- > 0;) {
        nextHazard_[k] = holds_[k] & kHazardThere ? static_cast<uint32_t>(k) : nextHazard_[k + 1];
        nextHeld_[k] = holds_[k] ? static_cast<uint32_t>(k) : nextHeld_[k + 1];
    }

    // The run without a jump, remembered step by step: a jump at a later moment starts from
    // there.
    float y = box.y + feet, v = vy;
    int jumps = jumpsLeft;
    for (size_t k = 0; k < n; ++k) {
        Step& s = steps_[k];
        s.y = y, s.v = v, s.jumps = jumps;
        if (noJumpTouch_ == n && Touches(s, y)) noJumpTouch_ = k;
        Fall(s, y, v, jumps, nullptr, 0);
    }

    // The quick form asks for a fall that only speeds up downwards.
    quick_ =
        std::isfinite(g) && g * kStep <= 0 && std::isfinite(jumpForce) && std::isfinite(ground);
    if (!quick_) return;
    // On the ground she stays exactly on it unless a platform top lies just above it.
    groundHolds_ = std::none_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
        return c.top > ground && c.top <= ground + kStandSlack;
    });
    groundTouch_.assign(n + 1, static_cast<uint32_t>(n));
    for (size_t k = n; k-- > 0;)
        groundTouch_[k] = (holds_[k] & kHazardThere) && Touches(steps_[k], ground)
                              ? static_cast<uint32_t>(k)
                              : groundTouch_[k + 1];
    // The same sums as a step of her fall, so that each height is the stepping's to the bit.
    apex_ = n;
    for (float v = jumpForce; drop_.size() < n;) {
        v += g * kStep;
        if (apex_ == n && v <= 0) apex_ = drop_.size();
        drop_.push_back(v * kStep);
    }
}

bool JumpForecast::Touches(const Step& s, float y) const {
    const float meY = y - feet;
    const float meTop = meY + box.h + kMargin;
    for (uint32_t i = s.hazardsFrom; i < s.hazardsTo; ++i) {
        const Band& r = stepHazards_[i];
        if (meY < r.top && r.bottom < meTop) return true;
    }
    return false;
}

float JumpForecast::FloorAt(size_t step, float y) const {
    float floor = ground;
    if (!(holds_[step] & kPlatformThere)) return floor;
    for (const Cover& c : covers_)
        if (step >= c.from && step < c.to && c.top <= y + kStandSlack)
            floor = std::max(floor, c.top);
    return floor;
}

// One step of her fall; on landing her jumps come back and `landed` may learn when.
void JumpForecast::Fall(const Step& s, float& y, float& v, int& jumps, float* landed,
                        float lastJump) const {
    const float floor = FloorAt(static_cast<size_t>(&s - steps_.data()), y);
    v += g * kStep;
    y += v * kStep;
    if (v <= 0 && y < floor) {
        y = floor;
        v = 0;
        jumps = jumpsFull;
        if (landed && *landed == kNever && s.t >= lastJump) *landed = s.t;
    }
}

// =============================================================================================
// Jumps, step by step

size_t JumpForecast::StepAt(float t) const {
    return static_cast<size_t>(
        std::partition_point(steps_.begin(), steps_.end(), [t](const Step& s) { return s.t < t; }) -
        steps_.begin());
}

float JumpForecast::Run(size_t k, float y, float v, int jumps, float first, float second,
                        float* landed, float lastJump) const {
    bool firstDone = false, secondDone = false;
    for (; k < steps_.size(); ++k) {
        const Step& s = steps_[k];
        bool jump = false;
        if (!firstDone && s.t >= first) jump = firstDone = true;
        if (!secondDone && s.t >= second) jump = secondDone = true;
        if (jump && jumps > 0) {
            v = jumpForce;
            --jumps;
        }
        if (Touches(s, y)) return s.t;
        Fall(s, y, v, jumps, landed, lastJump);
    }
    return kNever;
}

float JumpForecast::SteppedFirstTouch(float first, float second, float* landed) const {
    const float lastJump = std::max(first < kNever ? first : 0.0f, second < kNever ? second : 0.0f);
    if (landed) *landed = kNever;
    if (stepHazards_.empty()) return kNever;
    // Before the first jump she runs as without one.
    const float firstJump = std::min(first, second);
    const size_t k = firstJump < kNever ? StepAt(firstJump) : 0;
    if (noJumpTouch_ < k) return steps_[noJumpTouch_].t;
    if (k >= steps_.size()) return kNever;
    const Step& s = steps_[k];
    return Run(k, s.y, s.v, s.jumps, first, second, landed, lastJump);
}

// =============================================================================================
// Jumps, the quick form

// From her jump in step `k` at height `y0` up to step `until`: the first touch, or the step she
// lands in, on the ground or on a platform. A step without a hazard or a platform only moves her.
JumpForecast::Leg JumpForecast::Fly(size_t k, float y0, size_t until) const {
    float y = y0;
    const float* drop = drop_.data() - k;  // drop[j]: what step j moves her by
    size_t j = k;
    // Rising, only a hazard can end the flight: between two steps that hold one she only moves.
    for (const size_t top = std::min(until, k + apex_); j < top; ++j) {
        for (const size_t next = std::min<size_t>(top, nextHazard_[j]); j < next; ++j) y += drop[j];
        if (j == top) break;
        if (Touches(steps_[j], y)) return {Leg::kTouched, j, 0, y};
        y += drop[j];
    }
    // Falling: a hazard, the ground or a platform top under her feet; between two steps that
    // hold something only the ground can stop her.
    for (; j < until; ++j) {
        for (const size_t next = std::min<size_t>(until, nextHeld_[j]); j < next; ++j) {
            const float after = y + drop[j];
            if (after < ground) return {Leg::kLanded, j, ground, ground};
            y = after;
        }
        if (j == until) break;
        const uint8_t what = holds_[j];
        if ((what & kHazardThere) && Touches(steps_[j], y)) return {Leg::kTouched, j, 0, y};
        const float next = y + drop[j];
        const float floor = what & kPlatformThere ? FloorAt(j, y) : ground;
        if (next < floor) return {Leg::kLanded, j, floor, floor};
        y = next;
    }
    return {Leg::kFlying, until, 0, y};
}

float JumpForecast::OnFeet(size_t k, float floor) const {
    if (groundHolds_ && floor == ground) return TimeOf(groundTouch_[k]);
    return Run(k, floor, 0, jumpsFull, kNever, kNever, nullptr, 0);
}

float JumpForecast::FirstTouch(float first, float second, float* landed) const {
    if (landed) *landed = kNever;
    if (stepHazards_.empty()) return kNever;
    const size_t n = steps_.size();
    if (!(first < kNever) && !(second < kNever) && !landed) return TimeOf(noJumpTouch_);
    const bool single = second == kNever;
    if (!quick_ || !(first < kNever) || !(single || first < second))
        return SteppedFirstTouch(first, second, landed);
    const size_t k = StepAt(first);
    if (noJumpTouch_ < k) return steps_[noJumpTouch_].t;
    if (k >= n) return kNever;
    if (steps_[k].jumps <= 0) return SteppedFirstTouch(first, second, landed);

    auto finish = [&](const Leg& leg) {
        if (leg.kind == Leg::kTouched) return steps_[leg.step].t;
        if (leg.kind == Leg::kFlying) return kNever;
        if (landed) *landed = steps_[leg.step].t;
        return OnFeet(leg.step + 1, leg.floor);
    };
    if (single) return finish(Fly(k, steps_[k].y, n));

    // A pair: the first jump up to the second's step, then the second from where she is.
    const size_t k2 = StepAt(second);
    if (k2 <= k || k2 >= n) return SteppedFirstTouch(first, second, landed);
    const Leg leg = Fly(k, steps_[k].y, k2);
    if (leg.kind == Leg::kTouched) return steps_[leg.step].t;
    float y2 = ground;
    if (leg.kind == Leg::kLanded) {
        // On her feet before the second jump, which she makes from there.
        if (!(groundHolds_ && leg.floor == ground) || jumpsFull <= 0)
            return SteppedFirstTouch(first, second, landed);
        const uint32_t touch = groundTouch_[leg.step + 1];
        if (touch < k2) return steps_[touch].t;
    } else {
        if (steps_[k].jumps <= 1) return SteppedFirstTouch(first, second, landed);
        y2 = leg.y;
    }
    return finish(Fly(k2, y2, n));
}

// =============================================================================================
// The jump window

bool JumpForecast::Window(float touch, JumpChoice& c) const {
    c = {};
    c.putOffTouch = touch;
    // A plan is clear, or else remembered when it puts the first touch off longest.
    auto weigh = [&](float at, float again) {
        float landed = kNever;
        const float t = FirstTouch(at, again, &landed);
        if (t > c.putOffTouch + 0.01f) {
            c.putOffTouch = t;
            c.putOffAt = at;
        }
        return t == kNever || t > landed + kReplan;
    };
    for (float at = 0; at < touch; at += kJumpChoices) {
        const bool clear = weigh(at, kNever);
        if (clear && c.from < 0) c.from = at;
        if (clear) c.to = at;
        if (!clear && c.from >= 0) break;
    }
    if (c.from >= 0 || jumpsLeft < 2) return c.from >= 0;
    // Too high to go under and too long to hop over: a jump, and another near its top.
    for (float at = 0; at < touch; at += kPairChoices) {
        bool clear = false;
        for (float again = at + kSecondJumpMin; again <= at + kSecondJumpMax && !clear;
             again += kPairChoices)
            clear = weigh(at, again);
        if (clear && c.from < 0) c.from = at;
        if (clear) c.to = at;
        if (!clear && c.from >= 0) break;
    }
    return c.from >= 0;
}

}  // namespace rb
