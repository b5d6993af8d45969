// A steady frame of the run, drawn, allocates nothing through C++'s operator new: allocations in
// the frame loop are what turns into hitches on small devices. Counted by replacing the global
// operator new for this test binary; counting is on only while a frame runs in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/scenes/SceneFixture.h"

namespace {
// Per thread: what workers make meanwhile (a music track, pictures) is not the frame's.
thread_local bool g_counting = false;
std::atomic<long> g_allocations{0};
}  // namespace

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

}  // namespace
}  // namespace rb::test
