// The backdrop of a run as the player sees it: the layers drift against each other as the girl
// runs, tiles are laid ahead and recycled, and whatever she does (run, stand, super jump) the
// camera's view is covered by backdrop from edge to edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlRenderer.h"
#include "scenes/SceneFixture.h"
#include "stage/BGController.h"
#include "stage/BGUpdate.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Counts the physics steps of the scene.
class StepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class BackdropRun : public SceneFixture {
protected:
    BGController* bg = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        LoadGame();
        host->Step();
        QuietStage();
        bg = BGController::instance;
        ASSERT_NE(bg, nullptr);
        // She only runs here: no waves, and nothing ends the run.
        ASSERT_NE(EnemyManager::instance, nullptr);
        EnemyManager::instance->stopSponEnemy = true;
        Player().invincibility = true;
        ASSERT_GE(bg->bgLists.size(), 3u) << "the art's backdrops have four layers";
    }

    static std::vector<Rect> Bounds(const BGController::BGList& layer) {
        std::vector<Rect> out;
        for (const Ref<GameObject>& tile : layer.backgroundList)
            if (GameObject* t = tile.Get())
                for (SpriteRenderer* r : t->GetComponentsInChildren<SpriteRenderer>())
                    if (r->isActiveAndEnabled()) out.push_back(r->WorldBounds());
        return out;
    }

    // The points of a grid over the camera's view that no sprite of the layer covers. Sprites
    // are widened by a thousandth of a unit (a fiftieth of a pixel): the rounding of their edges.
    static int Uncovered(std::vector<Rect> sprites, Rect view, int columns, int rows) {
        for (Rect& s : sprites) s = {s.x - 1e-3f, s.y - 1e-3f, s.w + 2e-3f, s.h + 2e-3f};
        int missed = 0;
        for (int c = 0; c <= columns; ++c)
            for (int r = 0; r <= rows; ++r) {
                const Vector2 p{view.x + view.w * float(c) / float(columns),
                                view.y + view.h * float(r) / float(rows)};
                missed += std::none_of(sprites.begin(), sprites.end(),
                                       [&](const Rect& s) { return s.Contains(p); });
            }
        return missed;
    }

    // Every layer spans the view from side to side (at its own heights).
    void ExpectLayersSpanTheView(const char* when) {
        const Rect view = Camera::main()->WorldView();
        for (size_t i = 0; i < bg->bgLists.size(); ++i) {
            std::vector<Rect> sprites = Bounds(bg->bgLists[i]);
            for (Rect& s : sprites) s.y = view.y, s.h = view.h;  // the horizontal span only
            EXPECT_EQ(Uncovered(sprites, view, 64, 1), 0)
                << "layer " << i << " leaves a gap " << when;
        }
    }

    // The farthest layer (the sky) alone covers the whole view.
    int SkyGaps() {
        return Uncovered(Bounds(bg->bgLists.back()), Camera::main()->WorldView(), 32, 18);
    }

    Vector3 Pos(const Ref<GameObject>& tile) { return tile->transform().localPosition(); }
};

TEST_F(BackdropRun, LayersDriftAtTheirParallaxRatesWhileTheGirlRuns) {
    host->RunSeconds(1);
    auto* counter = CreateGameObject("steps")->AddComponent<StepCounter>();
    std::vector<Ref<GameObject>> tiles;
    std::vector<float> start;
    for (const BGController::BGList& layer : bg->bgLists) {
        tiles.push_back(layer.beforeTran);
        start.push_back(Pos(layer.beforeTran).x);
    }
    const float girlStart = Player().transform().position().x;
    host->RunSeconds(2);

    ASSERT_GT(counter->steps, 90);
    EXPECT_GT(Player().transform().position().x - girlStart, 20)
        << "she runs at 13 units per second";
    for (size_t i = 0; i < tiles.size(); ++i) {
        ASSERT_TRUE(tiles[i] && tiles[i]->activeSelf());
        EXPECT_NEAR(Pos(tiles[i]).x - start[i], 0.05f * float(i) * float(counter->steps), 1e-3f)
            << "layer " << i << " drifts 0.05 units per step per layer index";
    }
}

TEST_F(BackdropRun, TilesAreLaidAheadAndRecycledSoEveryLayerSpansTheView) {
    const float w = bg->bgLists[0].bgWidth;
    ASSERT_GT(w, 0);
    ExpectLayersSpanTheView("at the start");
    for (int k = 0; k < 80; ++k) {  // 40 s: about 1,000 units, twenty tiles' worth
        // Her own pace first, then that of every speed-up and a dash at once.
        if (k == 40) Player().speed = 13 * 1.5f * 1.5f + 10;
        host->RunSeconds(0.5);
        ASSERT_EQ(BGController::instance, bg) << "the run ended";
        const float girlX = Player().transform().position().x;
        for (const BGController::BGList& layer : bg->bgLists) {
            ASSERT_LE(layer.backgroundList.size(), 6u);
            for (size_t t = 1; t < layer.backgroundList.size(); ++t)
                ASSERT_NEAR(Pos(layer.backgroundList[t]).x - Pos(layer.backgroundList[t - 1]).x, w,
                            1e-3f)
                    << "a layer's tiles follow each other without gap or overlap";
            ASSERT_GT(Pos(layer.beforeTran).x, girlX + 100 - 2 * w);
        }
        ExpectLayersSpanTheView("while she runs");
        if (HasFailure()) return;
    }
    EXPECT_GT(Player().transform().position().x, 900);
    // The copies go round: no layer's pool ever held more than a window and a lay.
    const BGController::BGDataList& used = bg->bgDataList[static_cast<size_t>(bg->bgNum)];
    for (const Ref<ObjectPooler>& pool : used.backgrounds)
        EXPECT_LE(pool->pooledObjects.size(), 8u);
    for (size_t b = 0; b < bg->bgDataList.size(); ++b)
        if (static_cast<int>(b) != bg->bgNum) {
            for (const Ref<ObjectPooler>& pool : bg->bgDataList[b].backgrounds) {
                EXPECT_TRUE(pool->pooledObjects.empty())
                    << "backdrop " << b << " is not shown but made tiles";
            }
        }
}

TEST_F(BackdropRun, AGirlFarPastTheNewestTileGetsTwoTilesThereWithinOneLay) {
    host->RunSeconds(10);
    std::vector<float> newest;
    for (const BGController::BGList& layer : bg->bgLists) newest.push_back(Pos(layer.beforeTran).x);
    GameObject& girl = Player().gameObject();
    girl.transform().SetPosition(girl.transform().position() +
                                 Vector3{newest[0] + 100 - girl.transform().position().x, 0, 0});
    host->RunSeconds(21 * 0.02);
    const float w = bg->bgLists[0].bgWidth;
    for (size_t i = 0; i < bg->bgLists.size(); ++i) {
        const BGController::BGList& layer = bg->bgLists[i];
        EXPECT_LE(layer.backgroundList.size(), 6u);
        EXPECT_NEAR(Pos(layer.beforeTran).x - newest[i], 2 * w, 0.05f * float(i) * 22 + 1e-3f)
            << "layer " << i;
    }
}

TEST_F(BackdropRun, TheViewStaysCoveredWhileSheStandsStillAndTheFarLayersDrift) {
    host->RunSeconds(1);
    Player().speed = 0;
    host->RunSeconds(60);  // the sky drifts 7.5 units a second: 450 units past her
    ASSERT_EQ(BGController::instance, bg) << "the run ended";
    ExpectLayersSpanTheView("after a minute standing");
    EXPECT_EQ(SkyGaps(), 0);
    for (const BGController::BGList& layer : bg->bgLists)
        EXPECT_LE(layer.backgroundList.size(), 6u);
}

TEST_F(BackdropRun, ASuperJumpShowsSkyEverywhereAndTheSkyRisesWithHer) {
    SdlRenderer& renderer = engine->Module<SdlRenderer>();
    ASSERT_TRUE(renderer.OpenOffscreen({.drawEachFrame = false}));
    renderer.releaseUploadedPixels = false;  // the next test's renderer uploads them again
    host->RunSeconds(1);
    PlayerController& p = Player();
    p.SuperJump();
    float top = 0;
    bool shot = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        host->Step();
        const float y = p.transform().position().y;
        top = std::max(top, y);
        ASSERT_EQ(SkyGaps(), 0) << "the clear colour shows at height " << y;
        ExpectLayersSpanTheView("in the super jump");
        if (!shot && top > 60 && y < top) {  // just past the top of the jump
            shot = true;
            const float share = bg->LayerFollow(bg->bgLists.size() - 1);
            EXPECT_NEAR(Pos(bg->bgLists.back().beforeTran).y, y * share, 0.5f)
                << "the sky goes up with her";
            const std::filesystem::path png =
                std::filesystem::path(::testing::TempDir()) / "backdrop_super_jump.png";
            EXPECT_TRUE(renderer.SaveScreenshot(png.string()));
        }
        if (HasFailure()) return;
        if (shot && !p.isjumping) break;
    }
    EXPECT_GT(top, 60) << "a super jump rises about 90 units";
    EXPECT_TRUE(shot);
}

// Which backdrop a run plays: its map's, the lobby's draw for a map past the defined ones, or a
// draw among the maps up to the infinite challenge's own.
class BackdropChoice : public SceneFixture {
protected:
    struct Save {
        const char* key;
        int value;
    };
    BGController& Start(std::initializer_list<Save> saves, uint64_t seed = 1) {
        WriteJson* store = WriteJson::CreatePersistent();
        for (const Save& s : saves) store->SetBigInt(s.key, BigInt(s.value));
        Random::InitState(seed);
        engine->LoadSceneNow("Game");
        host->Step();
        EXPECT_NE(BGController::instance, nullptr);
        return *BGController::instance;
    }

    // The backdrop the run shows: every layer's tiles, the sun or moon and the clear colour.
    static void ExpectShows(const BGController& bg, int backdrop) {
        ASSERT_EQ(bg.bgNum, backdrop);
        const std::string prefix = "bg" + std::to_string(backdrop) + "_";
        for (const BGController::BGList& layer : bg.bgLists)
            for (const Ref<GameObject>& tile : layer.backgroundList)
                EXPECT_EQ(tile->name.rfind(prefix, 0), 0u) << tile->name;
        for (size_t b = 0; b < bg.bgDataList.size(); ++b)
            EXPECT_EQ(bg.bgDataList[b].orb->activeSelf(), static_cast<int>(b) == backdrop)
                << "orb " << b;
        EXPECT_EQ(Camera::main()->backgroundColor,
                  bg.bgDataList[static_cast<size_t>(backdrop)].sky);
        // The ground is the same map's.
        const SpritePtr ground = art::ArtBook::Get().Sprite("ground", std::to_string(backdrop));
        GameObject* tiles = Engine::Current().Find("groundTiles");
        ASSERT_TRUE(tiles && ground);
        int laid = 0;
        for (const Ref<GameObject>& tile : tiles->GetComponent<ObjectPooler>()->pooledObjects)
            for (SpriteRenderer* r : tile->GetComponentsInChildren<SpriteRenderer>(true))
                laid += r->sprite == ground;
        EXPECT_GT(laid, 0) << "no ground tile of map " << backdrop;
    }
};

TEST_F(BackdropChoice, ARunPlaysTheBackdropOfItsMapOrTheOneDrawnForIt) {
    struct Case {
        int map, ranBgNum, shown;
    };
    const Case cases[] = {{3, 5, 3}, {6, 0, 6}, {9, 4, 4}, {9, 12, 0}, {9, -2, 0}};
    for (const Case& c : cases) {
        const BGController& bg = Start({{SaveKeys::MapLevel, c.map},
                                        {SaveKeys::CurrentBgNum, c.map},
                                        {SaveKeys::RanBgNum, c.ranBgNum},
                                        {SaveKeys::StageLevel, 1}});
        SCOPED_TRACE("map " + std::to_string(c.map) + ", ranBgNum " + std::to_string(c.ranBgNum));
        ExpectShows(bg, c.shown);
        TearDown();
        SetUp();
    }
}

TEST_F(BackdropChoice, AnInfiniteRunDrawsAMapUpToItsOwnAndTakesItsMonsters) {
    struct Case {
        int level, maps;  // the level's map is level / 10
    };
    for (const Case c : {Case{35, 4}, Case{100, 7}}) {
        std::set<int> drawn;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            const BGController& bg = Start({{SaveKeys::InfiniteModeOn, 1},
                                            {SaveKeys::InfiniteModeLevel, c.level},
                                            {SaveKeys::RanBgNum, 0}},
                                           seed);
            ASSERT_NE(EnemyManager::instance, nullptr);
            EXPECT_TRUE(EnemyManager::instance->infiniteMode);
            EXPECT_GE(bg.bgNum, 0);
            EXPECT_LT(bg.bgNum, c.maps) << "level " << c.level;
            // The monster kinds are the shown map's: choosing them again for it changes nothing.
            EnemyManager& stage = *EnemyManager::instance;
            const int fly = stage.flyMonRan, gro = stage.groMonRan;
            stage.MonsterSet(bg.bgNum);
            EXPECT_EQ(stage.flyMonRan, fly);
            EXPECT_EQ(stage.groMonRan, gro);
            EXPECT_EQ(stage.monsterKindsMap(), bg.bgNum);
            EXPECT_EQ(stage.mapLevel, c.level / 10) << "the level's own map";
            ExpectShows(bg, bg.bgNum);
            drawn.insert(bg.bgNum);
            TearDown();
            SetUp();
        }
        EXPECT_GT(drawn.size(), 1u) << "level " << c.level << " always plays the same map";
    }
}

}  // namespace
}  // namespace rb::test
