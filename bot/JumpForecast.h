#pragma once
// JumpForecast: the run bot's look at the next moments of a run, with no scene. It holds her item
// box, her run, fall and jumps, the ground and platforms under her path and the hazard boxes on
// it, plays them forward in steps of 1/40 s and answers when a hazard first touches her for a
// jump (or a pair of jumps) at given moments, and from which moments a jump clears what is ahead.
//
// A jump is played from the run without one, step by step; the quick form walks only the steps
// where a hazard is level with her or a platform is under her, over the height profile of a jump
// from that height, and reaches the same answers as the plain stepping (kept for what it does
// not cover, and as the measure it is tested against). The bot keeps one forecast and refills it
// every frame: its lists keep their room, so a frame allocates nothing once they have grown.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace rb {

/// The moments (seconds from now) from which a jump, or a pair, clears the hazards ahead; else
/// the one that puts the first touch off longest.
struct JumpChoice {
    float from = -1, to = -1;  ///< the first run of clearing moments; -1: none
    float putOffAt = -1;       ///< the best moment when none clears
    float putOffTouch = 0;     ///< the touch it leads to
};

class JumpForecast {
public:
    // --- the forecast's measures: seconds and world units ---
    static constexpr float kStep = 1.0f / 40;  ///< a step of the forecast, seconds
    static constexpr float kHorizon = 2.4f;    ///< looked ahead: a double jump and its landing
    static constexpr float kNever = std::numeric_limits<float>::infinity();
    static constexpr float kMargin = 0.25f;           ///< kept between the boxes
    static constexpr float kPadPullUp = 5;            ///< a jump pad moves a bomb this far up
    static constexpr float kJumpChoices = 1.0f / 30;  ///< between two moments of a single jump

    /// A hazard's box and how it moves: flyers hold their height and drift left at their speed;
    /// the rest keep their velocity and fall under gravity until they rest on the ground. A bomb
    /// that flies through a jump pad is put above her (at her x, kPadPullUp higher) and goes on
    /// from there.
    struct Hazard {
        eng::Rect box;
        eng::Vector2 v;        ///< world units per second
        float g = 0;           ///< world units per second squared (negative: down)
        float floor = 0;       ///< lowest bottom edge of the box
        float padAt = kNever;  ///< when it meets a jump pad, seconds from now
        eng::Vector2 padTo;    ///< the box's corner once the pad has moved it

        eng::Rect Moving(float t) const;  ///< the box `t` seconds from now, pads aside
        eng::Rect At(float t) const;      ///< the box `t` seconds from now
    };
    /// A platform's walking surface: from x0 to x1 at height top, world units.
    struct Span {
        float x0, x1, top;
    };

    // --- what the reader fills before Prepare ---
    eng::Rect box;          ///< her item box now
    float feet = 0;         ///< her feet's height less the box's bottom edge
    float halfFeet = 0.5f;  ///< half the width she stands on
    float run = 0;          ///< world units per second to the right
    float vy = 0;           ///< world units per second upwards
    float g = 0;            ///< acceleration, world units per second squared (negative)
    float jumpForce = 0;    ///< her upward speed as a jump begins, world units per second
    int jumpsLeft = 0;      ///< jumps she has now
    int jumpsFull = 0;      ///< jumps she has again once she lands
    float ground = 0;       ///< the ground's surface
    std::vector<Span> platforms;
    std::vector<Hazard> hazards;
    std::vector<eng::Rect> pads;  ///< jump pads

    JumpForecast();

    // --- operations ---
    /// Empties the lists for the next reading (their room is kept).
    void Clear();
    /// The surface that feet at `y` over `x` come down on: the highest platform under them that
    /// they are not already below, else the ground.
    float FloorUnder(float x, float y) const;
    /// Moves `h` onto the first of `pads` it meets within the horizon: from there it goes on
    /// above her, who runs from `herX`; `origin` is the hazard's own position, `flying` says it
    /// holds its height.
    void MeetPads(Hazard& h, eng::Vector2 origin, float herX, bool flying) const;
    /// Plays her run without a jump against the hazards and platforms read.
    void Prepare();
    /// Seconds to her first touch of a hazard if she jumps at `first` and again at `second`
    /// seconds from now (kNever: no such jump), or kNever when nothing touches her. With a touch,
    /// `landed` gets when she is on her feet again after the jumps (kNever: not before it or not
    /// within the forecast); without one it may stay kNever.
    float FirstTouch(float first, float second = kNever, float* landed = nullptr) const;
    /// The same answer, played plainly step by step.
    float SteppedFirstTouch(float first, float second = kNever, float* landed = nullptr) const;
    /// The moments from now (seconds) from which a jump clears every hazard ahead, first touched
    /// at `touch` without one: the first run of them, with a second jump where one alone does
    /// not do. False when none does (`choice` then holds the jump that puts the touch off most).
    bool Window(float touch, JumpChoice& choice) const;

private:
    // Where she runs does not depend on when she jumps: each step keeps the hazard boxes level
    // with her box as Prepare found them; a jump only asks which of those her height meets.
    struct Step {
        float t = 0;                              // seconds from now
        uint32_t hazardsFrom = 0, hazardsTo = 0;  // in stepHazards_
        // Without a jump, as the step begins: her feet's height, her speed, her jumps.
        float y = 0, v = 0;
        int jumps = 0;
    };
    // A hazard box's height as her box meets it: its bottom edge and its top with the margin.
    struct Band {
        float bottom, top;
        explicit Band(const eng::Rect& r) : bottom(r.y), top(r.y + r.h + kMargin) {}
    };
    // A platform under her path from step `from` up to `to` (not included).
    struct Cover {
        uint32_t from, to;
        float top;
    };
    // How a flight from a jump ended: touched in `step`, landed on `floor` in `step`, or still in
    // the air at height `y` when the steps asked for ran out.
    struct Leg {
        enum Kind { kTouched, kLanded, kFlying } kind = kFlying;
        size_t step = 0;
        float floor = 0, y = 0;
    };
    // What a step holds: a hazard level with her, a platform under her.
    static constexpr uint8_t kHazardThere = 1, kPlatformThere = 2;

    bool Touches(const Step& s, float y) const;
    float FloorAt(size_t step, float y) const;
    void Fall(const Step& s, float& y, float& v, int& jumps, float* landed, float lastJump) const;
    // The plain stepping from step `k` on, with the state she has there.
    float Run(size_t k, float y, float v, int jumps, float first, float second, float* landed,
              float lastJump) const;
    // The first step at or after `t` seconds.
    size_t StepAt(float t) const;
    // From a jump in step `k` at height `y0`, up to step `until` (not included).
    Leg Fly(size_t k, float y0, size_t until) const;
    // The first touch once she stands on `floor` in step `k`, no jump left to make.
    float OnFeet(size_t k, float floor) const;
    float TimeOf(size_t step) const { return step < steps_.size() ? steps_[step].t : kNever; }

    std::vector<Step> steps_;
    std::vector<Band> stepHazards_;
    std::vector<Cover> covers_;
    std::vector<uint8_t> holds_;         // what each step holds (kHazardThere, kPlatformThere)
    std::vector<uint32_t> nextHazard_;   // the first step at or after each that holds a hazard
    std::vector<uint32_t> nextHeld_;     // the first step at or after each that holds anything
    std::vector<uint32_t> groundTouch_;  // the first step at or after each touched on the ground
    size_t noJumpTouch_ = 0;    // the step of her first touch without a jump; steps_.size(): none
    bool quick_ = false;        // the quick form holds for this forecast
    bool groundHolds_ = false;  // on the ground she stays exactly on it
    // A jump's fall, the same from any height: the height it changes by in each step after it
    // began, and the first step of it after which she comes down.
    std::vector<float> drop_;
    size_t apex_ = 0;
};

}  // namespace rb
