// The resource watch on a real run: a pool that grows between two readings shows at once, and a
// scene without the run's pools reads as none, though the watch skips frames where nothing grew.
#include <gtest/gtest.h>

#include <string>

#include "bot/ResourceWatch.h"
#include "core/ObjectPooler.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyManager.h"

namespace rb {
namespace {

class ResourceWatchScene : public test::SceneFixture {
protected:
    ResourceWatch* watch = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        LoadGame();
        eng::GameObject* host = eng::CreateGameObject("watch");
        eng::DontDestroyOnLoad(host);
        watch = ResourceWatch::Install(*host);
        this->host->Step(3);
    }

    const ResourceWatch::Pool& Kind(const std::string& name) const {
        for (const ResourceWatch::Pool& p : watch->pools())
            if (p.name == name) return p;
        ADD_FAILURE() << "no pool kind " << name;
        return watch->pools().front();
    }
};

TEST_F(ResourceWatchScene, AGrowingPoolShowsAtOnceAndALobbyHoldsNone) {
    ObjectPooler* numbers = EnemyManager::instance->demageObj01;
    ASSERT_NE(numbers, nullptr);
    const size_t made = numbers->pooledObjects.size();
    ASSERT_GT(made, 0u);
    EXPECT_EQ(Kind("damage_numbers").size, made);
    host->Step(2);  // frames in which nothing grew keep the figure
    EXPECT_EQ(Kind("damage_numbers").size, made);

    // Every copy taken and three more: the pool makes three.
    for (size_t i = 0; i < made + 3; ++i) numbers->GetPooledObject()->SetActive(true);
    host->Step();
    EXPECT_EQ(Kind("damage_numbers").size, made + 3);
    EXPECT_EQ(Kind("damage_numbers").peak, made + 3);

    engine->LoadSceneNow("Lobby");
    host->Step(2);
    EXPECT_EQ(Kind("damage_numbers").size, 0u) << "the lobby has no run pools";
    EXPECT_EQ(Kind("monsters").size, 0u);
    EXPECT_EQ(Kind("damage_numbers").peak, made + 3) << "the run's peak stays";
}

}  // namespace
}  // namespace rb
