// The bot's jump forecast: its quick answers are the plain stepping's to the bit, over forecasts
// of every kind (on the ground, in the air, over platforms, with pads, flying and walking bombs),
// since the bot's choices, and so a fixed seed's play, follow from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "bot/JumpForecast.h"

namespace rb {
namespace {

using F = JumpForecast;

// A forecast as a run may give it: her on the ground or in the air, 0-3 platforms ahead, 1-4
// hazards (flying or walking, some moved by a pad), some with a top just above the ground.
void Fill(F& f, std::mt19937& rng) {
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(rng); };
    f.Clear();
    f.ground = chance(0.1) ? uniform(-5, 5) : 3;
    f.feet = 0.1f;
    f.run = chance(0.05) ? 0 : uniform(6, 14);
    f.g = chance(0.05) ? 0 : -uniform(40, 60);
    f.jumpForce = uniform(24, 32);
    f.jumpsFull = chance(0.1) ? 1 : 2;
    f.jumpsLeft = std::uniform_int_distribution<int>(chance(0.1) ? 0 : 1, f.jumpsFull)(rng);
    const bool inAir = chance(0.4);
    const float feetY = inAir ? f.ground + uniform(0, 10) : f.ground + (chance(0.5) ? 0.015f : 0);
    f.vy = inAir ? uniform(-25, 30) : 0;
    f.box = {uniform(-2, 2), feetY - f.feet, 1.2f, 2.2f};
    const int platforms = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < platforms; ++i) {
        const float x0 = f.box.x + uniform(-3, 25);
        const float top =
            chance(0.15) ? f.ground + uniform(0.001f, 0.05f) : f.ground + uniform(1, 8);
        f.platforms.push_back({x0, x0 + uniform(2, 12), top});
    }
    const int hazards = std::uniform_int_distribution<int>(1, 4)(rng);
    for (int i = 0; i < hazards; ++i) {
        F::Hazard h;
        h.box = {f.box.x + uniform(2, 30), f.ground + uniform(-0.5f, 9), uniform(0.8f, 2.5f),
                 uniform(0.8f, 2.5f)};
        if (chance(0.5)) {
            h.v = {-uniform(0, 8), 0};
            h.floor = -F::kNever;
        } else {
            h.v = {uniform(-3, 3), uniform(-5, 5)};
            h.g = f.g;
            h.floor = f.FloorUnder(h.box.x + h.box.w / 2, h.box.y);
        }
        if (chance(0.2)) {
            h.padAt = uniform(0, 2);
            h.padTo = {f.box.x + uniform(0, 20), f.ground + uniform(3, 9)};
        }
        f.hazards.push_back(h);
    }
}

// The first touch played plainly from now on, each step's hazard boxes and platforms found as it
// comes: what the forecast's lists and its quick walk must answer.
float PlainFirstTouch(const F& f, float first, float second, float* landed) {
    const float lastJump =
        std::max(first < F::kNever ? first : 0.0f, second < F::kNever ? second : 0.0f);
    *landed = F::kNever;
    if (f.hazards.empty()) return F::kNever;
    float y = f.box.y + f.feet, v = f.vy;
    int jumps = f.jumpsLeft;
    bool firstDone = false, secondDone = false;
    const float x0 = f.box.x + f.box.w / 2;
    for (float t = 0; t <= F::kHorizon; t += F::kStep) {
        bool jump = false;
        if (!firstDone && t >= first) jump = firstDone = true;
        if (!secondDone && t >= second) jump = secondDone = true;
        if (jump && jumps > 0) {
            v = f.jumpForce;
            --jumps;
        }
        const float meX = f.box.x + f.run * t, meY = y - f.feet;
        for (const F::Hazard& h : f.hazards) {
            const eng::Rect r = h.At(t);
            if (meX < r.x + r.w + F::kMargin && r.x < meX + f.box.w + F::kMargin &&
                meY < r.y + r.h + F::kMargin && r.y < meY + f.box.h + F::kMargin)
                return t;
        }
        float floor = f.ground;
        const float x = x0 + f.run * t;
        for (const F::Span& p : f.platforms)
            if (x + f.halfFeet > p.x0 && x - f.halfFeet < p.x1 && p.top <= y + 0.05f)
                floor = std::max(floor, p.top);
        v += f.g * F::kStep;
        y += v * F::kStep;
        if (v <= 0 && y < floor) {
            y = floor;
            v = 0;
            jumps = f.jumpsFull;
            if (*landed == F::kNever && t >= lastJump) *landed = t;
        }
    }
    return F::kNever;
}

TEST(JumpForecast, QuickAnswersAreThePlainSteppingsToTheBit) {
    std::mt19937 rng(20270102);
    F f;
    int touched = 0, touchedAfterLanding = 0;
    for (int round = 0; round < 4000; ++round) {
        Fill(f, rng);
        f.Prepare();
        SCOPED_TRACE(round);
        float unused = 0;
        EXPECT_EQ(f.FirstTouch(F::kNever), PlainFirstTouch(f, F::kNever, F::kNever, &unused));
        // Every moment the jump window weighs: single jumps and pairs, quick and stepped.
        for (float at = 0; at < F::kHorizon; at += F::kJumpChoices) {
            for (float again : {F::kNever, at + 0.2f, at + 0.4f, at + 0.6f, at + 1.0f}) {
                float landed = -1, steppedLanded = -1, plainLanded = -1;
                const float plain = PlainFirstTouch(f, at, again, &plainLanded);
                const float t = f.FirstTouch(at, again, &landed);
                const float stepped = f.SteppedFirstTouch(at, again, &steppedLanded);
                ASSERT_EQ(t, plain) << "jump at " << at << " and " << again;
                ASSERT_EQ(stepped, plain) << "jump at " << at << " and " << again;
                if (plain < F::kNever) {
                    ASSERT_EQ(landed, plainLanded) << "jump at " << at << " and " << again;
                    ASSERT_EQ(steppedLanded, plainLanded) << "jump at " << at << " and " << again;
                    ++touched;
                    touchedAfterLanding += plainLanded < F::kNever;
                }
            }
        }
    }
    // The forecasts reached both kinds of touch: in the air and after she landed.
    EXPECT_GT(touched, 0);
    EXPECT_GT(touchedAfterLanding, 0);
}

// A hazard meets the first pad its box overlaps within the horizon, as a plain step-by-step
// search finds it, whichever way it moves.
TEST(JumpForecast, AHazardMeetsTheFirstPadOnItsWay) {
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    F f;
    int met = 0;
    for (int round = 0; round < 3000; ++round) {
        f.Clear();
        f.ground = 3;
        f.run = uniform(6, 14);
        f.platforms.push_back({uniform(0, 10), uniform(12, 30), uniform(4, 8)});
        for (int i = 0, pads = std::uniform_int_distribution<int>(1, 3)(rng); i < pads; ++i)
            f.pads.push_back({uniform(0, 30), uniform(2, 4), uniform(1, 3), uniform(0.5f, 1.5f)});
        F::Hazard h;
        h.box = {uniform(0, 40), uniform(2, 9), uniform(0.8f, 2), uniform(0.8f, 2)};
        const bool flying = round % 2 == 0;
        h.v = {uniform(-12, 4), flying ? 0 : uniform(-5, 5)};
        h.g = flying ? 0 : -50;
        h.floor = flying ? -F::kNever : f.ground;
        const eng::Vector2 origin{h.box.x + 0.5f, h.box.y};
        const float herX = uniform(-2, 2);

        F::Hazard expected = h;  // the plain search: every step, every pad in turn
        for (const eng::Rect& pad : f.pads)
            for (float t = 0; t < F::kHorizon && t < expected.padAt; t += F::kStep) {
                const eng::Rect a = expected.Moving(t);
                if (a.x < pad.x + pad.w + F::kMargin && pad.x < a.x + a.w + F::kMargin &&
                    a.y < pad.y + pad.h + F::kMargin && pad.y < a.y + a.h + F::kMargin) {
                    expected.padAt = t;
                    expected.padTo = {herX + f.run * t + (a.x - origin.x - expected.v.x * t),
                                      a.y + F::kPadPullUp};
                    expected.floor = flying ? -F::kNever : f.FloorUnder(herX + f.run * t, a.y);
                }
            }
        f.MeetPads(h, origin, herX, flying);
        SCOPED_TRACE(round);
        ASSERT_EQ(h.padAt, expected.padAt);
        ASSERT_EQ(h.padTo.x, expected.padTo.x);
        ASSERT_EQ(h.padTo.y, expected.padTo.y);
        ASSERT_EQ(h.floor, expected.floor);
        met += h.padAt < F::kNever;
    }
    EXPECT_GT(met, 0);
}

}  // namespace
}  // namespace rb
