// A steady frame of the run, drawn, allocates nothing through C++'s operator new: allocations in
// the frame loop are what turns into hitches on small devices. Counted by replacing the global
// operator new for this test binary; counting is on only while a frame runs in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/backend/SdlRenderer.h"
#include "tests/scenes/SceneFixture.h"

namespace {
// Set by the test's own thread only: sounds and art made on worker threads are not a frame's.
thread_local bool g_counting = false;
std::atomic<long> g_allocations{0};
}  // namespace

// GCC cannot see that the replaced operator new below hands out malloc memory.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
// The non-throwing forms too (std::stable_sort's buffer takes one): every form this binary frees
// with the replaced delete must come from the same malloc, or a checking allocator objects.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace rb::test {
namespace {

class FrameAllocations : public SceneFixture {};

TEST_F(FrameAllocations, ASteadyDrawnFrameOfTheRunAllocatesNothing) {
    auto& renderer = engine->Module<eng::SdlRenderer>();
    ASSERT_TRUE(renderer.OpenOffscreen({.width = 1280, .height = 720, .drawEachFrame = true}));
    renderer.releaseUploadedPixels = false;  // the next test's renderer uploads them again
    LoadGame();
    host->RunSeconds(2.0);  // caches warm: sprites baked, texts rendered, pools filled

    // The run goes on (waves, coins, ground pieces come and go), so some frames build objects;
    // the frames where nothing is made show what every frame costs, and they are most of them.
    int quiet = 0;
    long most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        g_allocations = 0;
        g_counting = true;
        host->Step();
        g_counting = false;
        const long n = g_allocations.load();
        if (n == 0) ++quiet;
        most = std::max(most, n);
    }
    EXPECT_GE(quiet, 20) << "drawn frames of 30 without an allocation (the busiest made " << most
                         << ")";
}

// A level-up's cards and the swords a pick adds (their bar icons) come from what the stage start
// kept: these are the run's busiest moments, and they happen while she plays.
TEST_F(FrameAllocations, ALevelUpAndTheSwordsItAddsAllocateNothing) {
    LoadGame();
    host->RunSeconds(2.0);
    ASSERT_NE(EnemyManager::instance, nullptr);
    EnemyManager& stage = *EnemyManager::instance;
    PlayerController& girl = Player();
    const size_t swords = girl.weaponList.size();

    g_allocations = 0;
    g_counting = true;
    stage.SelectSkillSet(true);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "opening the level-up choice";

    g_allocations = 0;
    g_counting = true;
    girl.WeaponAdd(5);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "five flying swords added, each with its bar icon";
    ASSERT_EQ(girl.weaponList.size(), swords + 5);
    for (size_t i = swords; i < girl.weaponList.size(); ++i)
        EXPECT_NE(girl.weaponList[i].swIcon.Get(), nullptr) << "sword " << i << " has an icon";
}

// A button pressed again (the pause button, then resume) and a save entry written for the first
// time: handlers, click actions and store writes take nothing from the heap in play.
TEST_F(FrameAllocations, APressedButtonAndAFirstSavedKeyAllocateNothing) {
    LoadGame();
    host->RunSeconds(2.0);
    QuietStage();
    eng::GameObject* pause = nullptr;
    for (eng::GameObject* root : engine->roots())
        if (!pause) pause = Descendant(root, "pauseButton");
    ASSERT_NE(pause, nullptr);
    InputMgr& input = *InputMgr::instance;
    eng::GameObject* resume = Descendant(input.pauseScreen.Get(), "resumeButton");
    ASSERT_NE(resume, nullptr);
    auto round = [&] {
        host->Tap(ScreenCentre(*pause));
        EXPECT_TRUE(input.paused());
        host->Tap(ScreenCentre(*resume));
        EXPECT_FALSE(input.paused());
    };
    round();  // the pause screen's first showing starts its parts
    host->Step();

    g_allocations = 0;
    g_counting = true;
    round();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "pause and resume pressed again";

    const std::string value = "123456789012345678901234";  // past a short string's room
    g_allocations = 0;
    g_counting = true;
    eng::PlayerPrefs::SetString("aKeyNeverWrittenBefore", value);
    eng::PlayerPrefs::SetInt("anotherNewKey", 7);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "two keys written for the first time";
    EXPECT_EQ(eng::PlayerPrefs::GetString("aKeyNeverWrittenBefore", ""), value);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("anotherNewKey", 0), 7);
}

}  // namespace
}  // namespace rb::test
