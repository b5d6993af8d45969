// The run bot's jumps over bombs, in the real run: a bomb goes off when it touches her, so each
// bomb placed on her way must pass her by, whatever its height.
#include <gtest/gtest.h>

#include "bot/RunBot.h"
#include "core/ObjectPooler.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb {
namespace {

class RunBotJumps : public test::SceneFixture {
protected:
    // A bomb `ahead` units in front of her with its origin `above` units over her feet: a
    // flying one holds that height, a walking one falls onto the ground.
    EnemyController* PlaceBomb(bool flying, float ahead, float above) {
        EnemyManager& m = *EnemyManager::instance;
        ObjectPooler* pool = m.enemies[flying ? 0 : 1];
        eng::GameObject* obj = pool ? pool->GetPooledObject() : nullptr;
        auto* e = obj ? obj->GetComponent<EnemyController>() : nullptr;
        if (!e) return nullptr;
        e->nomalMon = false;
        e->bossMon = false;
        e->mBossEventMon = true;
        e->hp = 1;
        const eng::Vector3 her = Player().transform().position();
        m.EnemySet(*e, *obj, her.x, 0, 0, false, flying);
        const eng::Vector2 at{her.x + ahead, her.y + above};
        obj->transform().SetPosition({at.x, at.y, 0});
        if (auto* rb = obj->GetComponent<eng::Rigidbody2D>()) rb->SetPosition(at);
        return e;
    }
};

TEST_F(RunBotJumps, EveryBombOnHerWayPassesHerByUnhurt) {
    const struct Case {
        const char* what;
        bool flying;
        float above;  // the bomb's origin over her feet, world units
        bool jumps;   // she has to leave the ground for it
    } cases[] = {
        {"a walking bomb: one jump over it", false, 4, true},
        {"a flying bomb at her chest: up and over", true, 7.3f, true},
        {"a flying bomb at her head: a jump and another at its top", true, 9, true},
        {"a flying bomb over her head: she stays on the ground", true, 14, false},
    };
    LoadGame();
    RunBot::Install();
    host->Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuietStage();
        PlayerController& girl = Player();
        ASSERT_TRUE(host->RunUntil([&] { return !girl.isjumping; }, 5)) << "on the ground first";
        girl.invincibility = false;
        girl.heartHp = girl.heartHpMax;
        EnemyController* bomb = PlaceBomb(c.flying, 30, c.above);
        ASSERT_NE(bomb, nullptr);
        bool jumped = false;
        ASSERT_TRUE(host->RunUntil(
            [&] {
                jumped |= girl.isjumping;
                return !bomb->gameObject().activeInHierarchy() || bomb->dead ||
                       bomb->transform().position().x < girl.transform().position().x - 8;
            },
            10));
        EXPECT_EQ(girl.heartHp, girl.heartHpMax) << "the bomb did not go off on her";
        EXPECT_FALSE(bomb->dead);
        EXPECT_EQ(jumped, c.jumps);
    }
}

}  // namespace
}  // namespace rb
