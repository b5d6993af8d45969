// The run bot's jumps. A bomb or a spike goes off when it touches her item box, so the bot looks
// at the boxes as they are on the stage (hers, and those of the hazards ahead), plays their next
// moments forward (she runs and falls, flying bombs keep their height, the rest fall onto the
// ground) and asks which jump keeps the boxes apart. Of the moments from which a jump clears a
// hazard it takes the middle one, so that the timing has room on both sides; a jump for a coin,
// an item or the boss is made only when it lands on no hazard.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "bot/RunBot.h"
#include "bot/RunBotParts.h"
#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "economy/GoldManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GroundSpawner.h"
#include "run/ItemHitBox.h"
#include "run/PlayerController.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;
using botparts::Shown;

namespace {

// The forecast, seconds and world units.
constexpr float kStep = 1.0f / 40;  // a step of the forecast
constexpr float kHorizon = 2.4f;    // looked ahead: a double jump and its landing
constexpr float kFarther = 10;      // hazards looked at beyond her run's reach in that time
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kMargin = 0.25f;  // kept between the boxes
// The jumps compared.
constexpr float kJumpChoices = 1.0f / 30;  // between two moments of a single jump
constexpr float kPairChoices = 1.0f / 15;  // between two moments of a pair of jumps
constexpr float kSecondJumpMin = 0.2f;     // a second jump this long after the first at least
constexpr float kSecondJumpMax = 1.0f;     // and at most
constexpr float kReplan = 0.9f;      // on her feet this long before a later hazard, to jump again
constexpr float kPutOff = 0.4f;      // a jump must put off a touch it cannot avoid this long
constexpr float kPadPullUp = 5;      // a jump pad moves a bomb this far up
constexpr float kReplanAge = kStep;  // a jump plan is made again at least this often

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w + kMargin && b.x < a.x + a.w + kMargin && a.y < b.y + b.h + kMargin &&
           b.y < a.y + a.h + kMargin;
}

// A hazard's box and how it moves: flyers hold their height and drift left at their speed;
// the rest keep their velocity and fall under gravity until they rest on the ground.
// A bomb that flies through a jump pad is put above her (at her x, kPadPullUp higher) and goes
// on from there.
struct Hazard {
    Rect box;
    Vector2 v;
    float g = 0;
    float floor = 0;       // lowest bottom edge of the box
    float padAt = kNever;  // when it meets a jump pad, seconds from now
    Vector2 padTo;         // the box's corner once the pad has moved it

    Rect Moving(float t) const {
        Rect r = box;
        r.x += v.x * t;
        r.y = std::max(floor, box.y + v.y * t + 0.5f * g * t * t);
        if (box.y < floor) r.y = box.y;  // already below the ground (a pit): left as it is
        return r;
    }
    Rect At(float t) const {
        if (t < padAt) return Moving(t);
        const float s = t - padAt;
        Rect r = box;
        r.x = padTo.x + v.x * s;
        r.y = g == 0 ? padTo.y : std::max(floor, padTo.y + 0.5f * g * s * s);
        return r;
    }
};

// A platform's walking surface: from x0 to x1 at height top, world units.
struct Span {
    float x0, x1, top;
};

}  // namespace

// What the forecast knows of her: her item box, her run, her fall and her jumps, and the ground.
// The bot keeps one and refills it every frame, so its lists allocate nothing once grown.
struct RunBot::Forecast {
    Rect box;               // her item box now
    float feet = 0;         // her feet's height less the box's bottom edge
    float halfFeet = 0.5f;  // half the width she stands on
    float run = 0;          // world units per second to the right
    float vy = 0;           // world units per second upwards
    float g = 0;            // acceleration, world units per second squared (negative)
    float jumpForce = 0;
    int jumpsLeft = 0;  // jumps she has now
    int jumpsFull = 0;  // jumps she has again once she lands
    float ground = 0;   // the ground's surface
    std::vector<Span> platforms;
    std::vector<Hazard> hazards;
    std::vector<Rect> pads;  // jump pads (read while the hazards are)

    // Where she runs does not depend on when she jumps: each step of the forecast keeps the
    // hazard boxes level with her box, and the platform tops under her feet, as Prepare found
    // them; a jump only asks which of those her height meets.
    struct Step {
        float t = 0;                              // seconds from now
        float x = 0;                              // the middle of her feet
        uint32_t hazardsFrom = 0, hazardsTo = 0;  // in stepHazards
        uint32_t topsFrom = 0, topsTo = 0;        // in stepTops
        // Without a jump, as the step begins: her feet's height, her speed, her jumps.
        float y = 0, v = 0;
        int jumps = 0;
    };
    std::vector<Step> steps;
    std::vector<Rect> stepHazards;
    std::vector<float> stepTops;
    size_t noJumpTouch = 0;  // the step of her first touch without a jump; steps.size(): none

    void Clear() {
        platforms.clear();
        hazards.clear();
        pads.clear();
    }

    // The surface that feet at `y` over `x` come down on: the highest platform under them that
    // they are not already below, else the ground.
    float FloorUnder(float x, float y) const {
        float best = ground;
        for (const Span& p : platforms)
            if (x + halfFeet > p.x0 && x - halfFeet < p.x1 && p.top <= y + 0.05f)
                best = std::max(best, p.top);
        return best;
    }

    // Fills the steps from the hazards and platforms read (none are needed without a hazard).
    void Prepare() {
        steps.clear();
        stepHazards.clear();
        stepTops.clear();
        noJumpTouch = 0;
        if (hazards.empty()) return;
        const float x0 = box.x + box.w / 2;
        for (float t = 0; t <= kHorizon; t += kStep) {
            Step s;
            s.t = t;
            s.x = x0 + run * t;
            const float meX = box.x + run * t;
            s.hazardsFrom = static_cast<uint32_t>(stepHazards.size());
            for (const Hazard& h : hazards) {
                const Rect r = h.At(t);
                if (meX < r.x + r.w + kMargin && r.x < meX + box.w + kMargin)
                    stepHazards.push_back(r);
            }
            s.hazardsTo = static_cast<uint32_t>(stepHazards.size());
            s.topsFrom = static_cast<uint32_t>(stepTops.size());
            for (const Span& p : platforms)
                if (s.x + halfFeet > p.x0 && s.x - halfFeet < p.x1) stepTops.push_back(p.top);
            s.topsTo = static_cast<uint32_t>(stepTops.size());
            steps.push_back(s);
        }
        // The run without a jump, remembered step by step: a jump at a later moment starts
        // from there.
        float y = box.y + feet, v = vy;
        int jumps = jumpsLeft;
        noJumpTouch = steps.size();
        for (size_t k = 0; k < steps.size(); ++k) {
            Step& s = steps[k];
            s.y = y, s.v = v, s.jumps = jumps;
            if (noJumpTouch == steps.size() && Touches(s, y)) noJumpTouch = k;
            Fall(s, y, v, jumps, nullptr, 0);
        }
    }

    // Her box, with her feet at `y`, meets a hazard in step `s`.
    bool Touches(const Step& s, float y) const {
        const float meY = y - feet;
        for (uint32_t i = s.hazardsFrom; i < s.hazardsTo; ++i) {
            const Rect& r = stepHazards[i];
            if (meY < r.y + r.h + kMargin && r.y < meY + box.h + kMargin) return true;
        }
        return false;
    }

    // One step of her fall; on landing her jumps come back and `landed` may learn when.
    void Fall(const Step& s, float& y, float& v, int& jumps, float* landed, float lastJump) const {
        float floor = ground;
        for (uint32_t i = s.topsFrom; i < s.topsTo; ++i)
            if (stepTops[i] <= y + 0.05f) floor = std::max(floor, stepTops[i]);
        v += g * kStep;
        y += v * kStep;
        if (v <= 0 && y < floor) {
            y = floor;
            v = 0;
            jumps = jumpsFull;
            if (landed && *landed == kNever && s.t >= lastJump) *landed = s.t;
        }
    }

    // Seconds to her first touch of a hazard if she jumps at `first` and again at `second`
    // seconds from now (kNever: no such jump), or kNever when nothing touches her; `landed`
    // gets when she is on her feet again after the jumps (kNever: not within the forecast).
    float FirstTouch(float first, float second = kNever, float* landed = nullptr) const {
        const float lastJump =
            std::max(first < kNever ? first : 0.0f, second < kNever ? second : 0.0f);
        if (landed) *landed = kNever;
        // Nothing to touch; when she lands is asked only of a forecast with hazards.
        if (hazards.empty()) return kNever;
        // Before the first jump she runs as without one.
        const float firstJump = std::min(first, second);
        size_t k = 0;
        if (firstJump < kNever)
            while (k < steps.size() && steps[k].t < firstJump) ++k;
        if (noJumpTouch < k) return steps[noJumpTouch].t;
        float y = 0, v = 0;
        int jumps = 0;
        if (k < steps.size()) y = steps[k].y, v = steps[k].v, jumps = steps[k].jumps;
        bool firstDone = false, secondDone = false;
        for (; k < steps.size(); ++k) {
            const Step& s = steps[k];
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
};

RunBot::RunBot() : forecast_(std::make_unique<Forecast>()) {
    // Room for a crowded stage up front, so that the lists do not grow during a run.
    Forecast& f = *forecast_;
    constexpr size_t kSteps = static_cast<size_t>(kHorizon / kStep) + 2;
    f.steps.reserve(kSteps);
    f.hazards.reserve(64);
    f.platforms.reserve(16);
    f.pads.reserve(8);
    f.stepHazards.reserve(kSteps * 8);
    f.stepTops.reserve(kSteps * 4);
    lastMonsters_.reserve(128);
}
RunBot::~RunBot() = default;

// Her item box, her motion and the hazards near her path. False when she cannot be read.
bool RunBot::ReadForecast(EnemyManager& stage, PlayerController& girl, Forecast& f) {
    BoxCollider2D* items = nullptr;
    for (Transform* child : girl.transform().children())
        if (child->gameObject().CompareTag(Tags::ItemHitbox))
            items = child->gameObject().GetComponent<BoxCollider2D>();
    if (!items || !items->enabled()) return false;
    f.Clear();
    const Vector3 me = girl.transform().position();
    f.box = items->bounds();
    f.feet = me.y - f.box.y;
    f.run = girl.speed + static_cast<float>(girl.dash);
    f.vy = girl.myRig ? girl.myRig->velocity().y : 0;
    f.g = Physics2D::gravity().y * (girl.myRig ? girl.myRig->gravityScale() : 1);
    f.jumpForce = girl.jumpForce;
    f.jumpsLeft =
        girl.suJuming || girl.playerDead ? 0 : girl.numJumps / PlayerController::kJumpCost;
    f.jumpsFull = girl.maxJumps / PlayerController::kJumpCost;
    f.ground = me.y;
    if (const GroundSpawner* ground = ground_.Get()) {
        f.ground = ground->surfaceY;
        for (const Ref<GameObject>& p : ground->livePlatforms) {
            const GameObject* platform = p.Get();
            auto* box = Shown(platform) ? platform->GetComponent<BoxCollider2D>() : nullptr;
            if (!box || !box->enabled()) continue;
            const Rect r = box->bounds();
            f.platforms.push_back({r.x, r.x + r.w, r.y + r.h});
        }
    }
    std::vector<Rect>& pads = f.pads;
    if (stage.jumpGround01)
        for (const Ref<GameObject>& p : stage.jumpGround01->pooledObjects) {
            auto* box = Shown(p.Get()) ? p->GetComponent<BoxCollider2D>() : nullptr;
            if (box && box->enabled()) pads.push_back(box->bounds());
        }
    for (EnemyController* e : stage.enemyList) {
        if (!e || e->dead || !(e->mBossEventMon || e->spike) || !Shown(&e->gameObject())) continue;
        auto* body = e->GetComponent<BoxCollider2D>();
        if (!body || !body->enabled()) continue;
        Hazard h;
        h.box = body->bounds();
        if (h.box.x > f.box.x + f.box.w + f.run * kHorizon + kFarther ||
            h.box.x + h.box.w < f.box.x - 1)
            continue;
        if (e->flyUnit) {
            h.v = {e->attProtect ? 0.0f : -static_cast<float>(e->speed), 0};
            h.floor = -kNever;
        } else if (e->myRig) {
            h.v = e->myRig->velocity();
            h.g = Physics2D::gravity().y * e->myRig->gravityScale();
            h.floor = f.FloorUnder(h.box.x + h.box.w / 2, h.box.y);
        }
        // The jump pads on its way.
        const Vector3 pos = e->transform().position();
        for (const Rect& pad : pads) {
            for (float t = 0; t < kHorizon && t < h.padAt; t += kStep)
                if (Overlap(h.Moving(t), pad)) {
                    h.padAt = t;
                    const Rect at = h.Moving(t);
                    h.padTo = {me.x + f.run * t + (at.x - pos.x - h.v.x * t), at.y + kPadPullUp};
                    h.floor = e->flyUnit ? -kNever : f.FloorUnder(me.x + f.run * t, at.y);
                }
        }
        f.hazards.push_back(h);
    }
    f.Prepare();
    return true;
}

// The moments from now (seconds) from which a jump clears every hazard ahead: the first run of
// them, with a second jump where one alone does not do. False when none does.
bool RunBot::JumpWindow(const Forecast& f, float touch, JumpChoice& c) const {
    c = {};
    c.putOffTouch = touch;
    // A plan is clear, or else remembered when it puts the first touch off longest.
    auto weigh = [&](float at, float again) {
        float landed = kNever;
        const float t = f.FirstTouch(at, again, &landed);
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
    if (c.from >= 0 || f.jumpsLeft < 2) return c.from >= 0;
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

bool RunBot::PlannedJump(const Forecast& f, float touch, JumpChoice& c) {
    const float age = static_cast<float>(now_ - plan_.madeAt);
    const bool fresh = plan_.madeAt >= 0 && age < kReplanAge && plan_.hazards == f.hazards.size() &&
                       std::fabs(plan_.touch - age - touch) < kStep / 2;
    // The moments it names lie ahead still (a window that has begun starts now).
    const bool ahead = plan_.found ? plan_.choice.to >= age
                                   : plan_.choice.putOffAt < 0 || plan_.choice.putOffAt >= age;
    if (fresh && ahead) {
        c = plan_.choice;
        if (plan_.found) {
            c.from = std::max(0.0f, c.from - age);
            c.to -= age;
        } else if (c.putOffAt >= 0) {
            c.putOffAt -= age;
        }
        c.putOffTouch -= age;
        return plan_.found;
    }
    const bool found = JumpWindow(f, touch, c);
    plan_ = {
        .madeAt = now_, .touch = touch, .hazards = f.hazards.size(), .found = found, .choice = c};
    return found;
}

// Hazards first: if one would touch her, a jump at the middle of the moments from which it can
// be cleared; then the boss, items and coins above her, for a jump that lands on nothing, and in
// the air only while a jump is kept for what may come.
bool RunBot::WantsJump(EnemyManager& stage, PlayerController& girl) {
    Forecast& f = *forecast_;
    if (!ReadForecast(stage, girl, f) || f.jumpsLeft == 0) return false;
    const float touch = f.FirstTouch(kNever);
    if (touch < kNever) {
        JumpChoice choice;
        const bool found = PlannedJump(f, touch, choice);
        const float from = choice.from, to = choice.to;
        if (!found) {
            // Nothing clears everything: the jumps that put the first touch off longest (what
            // comes after is for later forecasts), if they begin now.
            jumpAt_ = -1;
            return choice.putOffAt < kJumpChoices / 2 && choice.putOffTouch > touch + kPutOff;
        }
        if (from > 0) {
            jumpAt_ = now_ + (from + to) / 2;  // not yet: the window lies ahead
            return false;
        }
        // Inside the window: at its middle, kept from when it lay ahead, or earlier if the window
        // has since closed in.
        const double middle = now_ + to / 2;
        jumpAt_ = jumpAt_ < 0 ? middle : std::min(jumpAt_, middle);
        return now_ >= jumpAt_ - kStep / 2 || to < 2 * kJumpChoices;
    }
    jumpAt_ = -1;
    const bool onGround = !girl.isjumping;
    if (!onGround && f.jumpsLeft < 2) return false;
    if (f.FirstTouch(0) < kNever) return false;

    const Vector3 me = girl.transform().position();
    for (EnemyController* e : stage.enemyList) {
        if (!e || e->dead || !Shown(&e->gameObject())) continue;
        const Vector3 at = e->transform().position();
        const float dx = at.x - me.x;
        if (dx < -1 || dx > def.lookAhead) continue;
        const float closing =
            std::max(girl.speed, 1.0f) + (e->flyUnit ? static_cast<float>(e->speed) : 0.0f);
        const float seconds = std::max(dx, 0.0f) / closing;
        const float above = at.y - me.y;  // height over her feet
        if (e->bossMon) {
            // The boss hovers or is knocked up out of her sword's reach: jump at it.
            if (dx > -2 && dx < 12 && above > 2 && above < 18) return true;
        } else if (e->IsItem()) {
            if (onGround && above > 3 && above < 12 && seconds < def.itemLeadSeconds) return true;
        }
    }
    return onGround && CoinAbove(girl);
}

bool RunBot::CoinAbove(const PlayerController& girl) const {
    GoldManager* gold = GoldManager::instance;
    if (!gold) return false;
    const Vector3 me = girl.transform().position();
    for (ObjectPooler* pool : {gold->coin01.Get(), gold->coin02.Get()}) {
        if (!pool) continue;
        for (const Ref<GameObject>& c : pool->pooledObjects) {
            const GameObject* coin = c.Get();
            if (!Shown(coin)) continue;
            const Vector3 at = coin->transform().position();
            const float dx = at.x - me.x, above = at.y - me.y;
            if (dx > 0 && dx / std::max(girl.speed, 1.0f) < def.itemLeadSeconds && above > 4 &&
                above < 11)
                return true;
        }
    }
    return false;
}

}  // namespace rb
