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
#include <string_view>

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

using F = JumpForecast;
constexpr float kNever = F::kNever;
constexpr float kStep = F::kStep;
constexpr float kJumpChoices = F::kJumpChoices;
constexpr float kFarther = 10;   // hazards looked at beyond her run's reach in the horizon
constexpr float kPutOff = 0.4f;  // a jump must put off a touch it cannot avoid this long, seconds
constexpr float kReplanAge = kStep;  // a jump plan is made again at least this often

}  // namespace

RunBot::RunBot() : forecast_(std::make_unique<JumpForecast>()) {
    // Room for a crowded stage up front, so that the lists do not grow during a run.
    nearHazards_.reserve(64);
    lastMonsters_.reserve(128);
    report_.stageTimes.reserve(256);  // an hour holds some 40 clears, four hours under 200
}
RunBot::~RunBot() = default;

// Her item box, her motion and the hazards near her path. False when she cannot be read. Her
// box, the platforms and the pads matter only with a hazard near and a jump left: without them
// they are not read.
bool RunBot::ReadForecast(EnemyManager& stage, PlayerController& girl, JumpForecast& f) {
    BoxCollider2D* items = nullptr;
    for (Transform* child : girl.transform().children())
        if (std::string_view(child->gameObject().tag) == Tags::ItemHitbox)  // no string made
            items = child->gameObject().GetComponent<BoxCollider2D>();
    if (!items || !items->enabled()) return false;
    f.Clear();
    const Vector3 me = girl.transform().position();
    f.run = girl.speed + static_cast<float>(girl.dash);
    f.vy = girl.myRig ? girl.myRig->velocity().y : 0;
    const float gravity = Physics2D::gravity().y;
    f.g = gravity * (girl.myRig ? girl.myRig->gravityScale() : 1);
    f.jumpForce = girl.jumpForce;
    f.jumpsLeft =
        girl.suJuming || girl.playerDead ? 0 : girl.numJumps / PlayerController::kJumpCost;
    f.jumpsFull = girl.maxJumps / PlayerController::kJumpCost;
    f.ground = me.y;
    const GroundSpawner* ground = ground_.Get();
    if (ground) f.ground = ground->surfaceY;
    if (f.jumpsLeft == 0) return true;  // no jump to weigh: the hazards are not read

    nearHazards_.clear();
    bool boxRead = false;
    for (EnemyController* e : stage.enemyList) {
        if (!e || e->dead || !(e->mBossEventMon || e->spike) || !Shown(&e->gameObject())) continue;
        auto* body = e->GetComponent<BoxCollider2D>();
        if (!body || !body->enabled()) continue;
        if (!boxRead) {
            f.box = items->bounds();
            f.feet = me.y - f.box.y;
            boxRead = true;
        }
        const Rect box = body->bounds();
        if (box.x > f.box.x + f.box.w + f.run * F::kHorizon + kFarther ||
            box.x + box.w < f.box.x - 1)
            continue;
        nearHazards_.push_back({e, box});
    }
    if (nearHazards_.empty()) return true;

    if (ground)
        for (const Ref<GameObject>& p : ground->livePlatforms) {
            const GameObject* platform = p.Get();
            auto* box = Shown(platform) ? platform->GetComponent<BoxCollider2D>() : nullptr;
            if (!box || !box->enabled()) continue;
            const Rect r = box->bounds();
            f.platforms.push_back({r.x, r.x + r.w, r.y + r.h});
        }
    if (stage.jumpGround01)
        for (const Ref<GameObject>& p : stage.jumpGround01->pooledObjects) {
            auto* box = Shown(p.Get()) ? p->GetComponent<BoxCollider2D>() : nullptr;
            if (box && box->enabled()) f.pads.push_back(box->bounds());
        }
    for (const auto& [e, box] : nearHazards_) {
        F::Hazard h;
        h.box = box;
        if (e->flyUnit) {
            h.v = {e->attProtect ? 0.0f : -static_cast<float>(e->speed), 0};
            h.floor = -kNever;
        } else if (e->myRig) {
            h.v = e->myRig->velocity();
            h.g = gravity * e->myRig->gravityScale();
            h.floor = f.FloorUnder(h.box.x + h.box.w / 2, h.box.y);
        }
        const Vector3 pos = e->transform().position();
        f.MeetPads(h, {pos.x, pos.y}, me.x, e->flyUnit);
        f.hazards.push_back(h);
    }
    return true;
}

bool RunBot::PlannedJump(const JumpForecast& f, float touch, JumpChoice& c) {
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
    const bool found = f.Window(touch, c);
    plan_ = {
        .madeAt = now_, .touch = touch, .hazards = f.hazards.size(), .found = found, .choice = c};
    return found;
}

// Hazards first: if one would touch her, a jump at the middle of the moments from which it can
// be cleared; then the boss, items and coins above her, for a jump that lands on nothing, and in
// the air only while a jump is kept for what may come.
bool RunBot::WantsJump(EnemyManager& stage, PlayerController& girl) {
    JumpForecast& f = *forecast_;
    if (!ReadForecast(stage, girl, f) || f.jumpsLeft == 0) return false;
    f.Prepare();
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
