// The window host on SDL's offscreen video driver: events become the engine's pointer, keys,
// pauses and quit; frames render into the window and can be saved.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "backend_helpers.h"
#include "engine/Engine.h"
#include "engine/host/WindowHost.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/render/backend/SdlRenderer.h"

using namespace eng;
using namespace backend_test;

namespace {

// Set by SetUp and cleared by TearDown. The engine builds PauseRecorder itself, so the component
// reaches the running test's vector through this pointer, and a pause told outside a test is
// dropped.
std::vector<bool>* g_pauses = nullptr;

struct PauseRecorder : Component {
    void OnApplicationPause(bool paused) override {
        if (g_pauses) g_pauses->push_back(paused);
    }
};

struct WindowFixture : ::testing::Test {
    Engine engine;
    // Takes engine by reference, so it must stay declared below it: members are destroyed in
    // reverse order, and the host goes before the engine.
    WindowHost host{engine};
    std::vector<bool> pauses;

    void SetUp() override {
        g_pauses = &pauses;
        // A skip in SetUp keeps the test body from running, so the bodies may take an open window
        // for granted. TearDown still runs and clears the pointer.
        if (!host.Open({.vsync = false, .software = true}))
            GTEST_SKIP() << "no video driver here (the tests run with SDL_VIDEODRIVER=offscreen)";
    }
    void TearDown() override { g_pauses = nullptr; }

    // Runs one frame with the events fed straight to the host.
    const std::vector<PointerEvent>& FrameWith(const std::vector<SDL_Event>& events) {
        // The events bypass SDL's queue and reach the host in list order, before the single frame
        // that makes them visible to the engine.
        for (const SDL_Event& e : events) host.HandleEvent(e);
        engine.Frame(1.0 / 60);
        // A reference to the input's own list, not a snapshot: finish with one result before the
        // next call, as another frame may change it.
        return engine.input().frameEvents();
    }
};

// SDL_Event is a union, so the type decides which member is filled. Coordinates are window pixels
// with y counted down from the top.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
}

// The zeroed event has key.repeat at 0, which means a fresh press; a test for held keys sets it
// itself.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// SDL gives touch positions as fractions of the window, not pixels: x 0.25 of 1280 is 320.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST_F(WindowFixture, TheMouseIsThePointerInReferencePixelsWithYUp) {
    const auto& ev =
        FrameWith({Mouse(SDL_MOUSEMOTION, 100, 100), Mouse(SDL_MOUSEBUTTONDOWN, 640, 360)});
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].type, PointerEvent::Type::Move);
    // The y axis is flipped: 720 - 100 = 620, while x stays 100.
    EXPECT_EQ(ev[0].position, (Vector2{100, 620}));
    EXPECT_EQ(ev[1].type, PointerEvent::Type::Down);
    EXPECT_FALSE(ev[1].fromKey);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{640, 360}));

    // The right button is no pointer; the left one's release is.
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // If this press counted, the next frame would hold two events instead of one.
    right.button.button = SDL_BUTTON_RIGHT;
    const auto& up = FrameWith({right, Mouse(SDL_MOUSEBUTTONUP, 0, 720)});
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, PointerEvent::Type::Up);
    EXPECT_EQ(up[0].position, (Vector2{0, 0}));
}

TEST_F(WindowFixture, TheFirstTouchIsThePointerAndLaterFingersAreIgnored) {
    const auto& down =
        FrameWith({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                   Mouse(SDL_MOUSEBUTTONDOWN, 5, 5)});
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, PointerEvent::Type::Down);
    // x is 0.25 * 1280 = 320 and y is 720 - 0.5 * 720 = 360. Finger 8 and the mouse press, both
    // arriving while finger 7 is down, add no event.
    EXPECT_EQ(down[0].position, (Vector2{320, 360}));
    const auto& rest = FrameWith(
        {Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f),
         Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), Finger(SDL_FINGERUP, 7, 0.5f, 0.25f)});
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].type, PointerEvent::Type::Move);
    // y 0.25 is 180 pixels from the top, so 720 - 180 = 540 from the bottom.
    EXPECT_EQ(rest[0].position, (Vector2{640, 540}));
    EXPECT_EQ(rest[1].type, PointerEvent::Type::Up);
}

TEST_F(WindowFixture, SpaceAndUpTapOverNoUiAndEscapeIsTheBackKey) {
    for (SDL_Keycode key : {SDLK_SPACE, SDLK_UP}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        const auto& down = FrameWith({KeyEvent(SDL_KEYDOWN, key)});
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].type, PointerEvent::Type::Down);
        EXPECT_TRUE(down[0].fromKey);
        // One key press shows up in two ways: as a pointer event marked as coming from a key, and
        // as plain key state.
        EXPECT_TRUE(Input::pressFromKey());
        EXPECT_TRUE(Input::GetKeyDown(key == SDLK_SPACE ? Key::Space : Key::Up));
        const auto& up = FrameWith({KeyEvent(SDL_KEYUP, key)});
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].type, PointerEvent::Type::Up);
        EXPECT_TRUE(up[0].fromKey);
    }
    SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
    // Space was released in the loop above, so the repeat flag alone keeps this from being a new
    // tap.
    repeat.key.repeat = 1;
    EXPECT_TRUE(FrameWith({repeat}).empty()) << "held keys do not tap again";

    EXPECT_TRUE(FrameWith({KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)}).empty())
        << "the back key is no pointer";
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    FrameWith({KeyEvent(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(WindowFixture, F11TogglesFullscreen) {
    ASSERT_FALSE(host.isFullscreen());
    // Press and release go in together: if the release toggled too, the window would be back where
    // it began.
    FrameWith({KeyEvent(SDL_KEYDOWN, SDLK_F11), KeyEvent(SDL_KEYUP, SDLK_F11)});
    EXPECT_TRUE(host.isFullscreen());
    FrameWith({KeyEvent(SDL_KEYDOWN, SDLK_F11), KeyEvent(SDL_KEYUP, SDLK_F11)});
    EXPECT_FALSE(host.isFullscreen());
}

TEST_F(WindowFixture, FocusLossAndMinimisePauseOnceAndRegainResumes) {
    CreateGameObject("listener")->AddComponent<PauseRecorder>();
    host.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    host.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(host.isPaused());
    host.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    host.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(host.isPaused());
    // Four window events give two entries: the minimise after the focus loss adds no second pause,
    // and the two regain events resume once. No frame ran, so the components are told from within
    // HandleEvent.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowFixture, ClosingTheWindowEndsTheLoop) {
    EXPECT_TRUE(host.Step(1.0 / 60));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's queue, unlike FrameWith, so this also covers the polling that Step does.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(host.Step(1.0 / 60));
    EXPECT_TRUE(host.quitting());
    EXPECT_TRUE(engine.quitRequested);
    host.Run();  // returns at once
}

TEST_F(WindowFixture, FramesRenderIntoTheWindowAndCanBeSaved) {
    MakeCamera();
    CreateGameObject("s")->AddComponent<SpriteRenderer>(
        SpriteRenderer::Def{.sprite = WholeSprite(QuadrantTexture())});
    Camera::main()->transform().SetLocalPosition({0, 0, -10});
    EXPECT_TRUE(host.Step(1.0 / 60));
    SdlRenderer& r = engine.Module<SdlRenderer>();
    EXPECT_EQ(r.stats().sprites, 1);
    EXPECT_EQ(r.outputWidth(), 1280);
    const Image img = r.Capture();
    // The samples lie 5 pixels from the window centre (640, 360) on opposite sides, so they fall
    // in opposite quadrants of the texture.
    EXPECT_EQ(At(img, 635, 355), kRed);
    EXPECT_EQ(At(img, 645, 365), kYellow);
    const auto path = std::filesystem::temp_directory_path() / "runblade_window_shot.png";
    ASSERT_TRUE(r.SaveScreenshot(path.string()));
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
    host.Close();
    // The engine owns the module, so the reference can still be asked after the window has closed.
    EXPECT_FALSE(r.isOpen()) << "the renderer goes with its window";
}

TEST(GraphicsDevice, IsFoundByItsDeviceNodes) {
    namespace fs = std::filesystem;
    const fs::path dev = fs::path(::testing::TempDir()) / "rb-fake-dev";
    // Clears what a run that stopped before the cleanup at the end may have left, since the folder
    // name is fixed.
    fs::remove_all(dev);
    fs::create_directories(dev);
    EXPECT_FALSE(HasGraphicsDevice(dev)) << "no device nodes: Mesa would rasterise on the CPU";
    fs::create_directories(dev / "input");
    EXPECT_FALSE(HasGraphicsDevice(dev));
    fs::create_directories(dev / "dri");
    EXPECT_TRUE(HasGraphicsDevice(dev)) << "a DRM node folder";
    // With dri gone, the nvidia0 entry has to be enough by itself.
    fs::remove_all(dev / "dri");
    std::ofstream(dev / "nvidia0").put('x');
    EXPECT_TRUE(HasGraphicsDevice(dev)) << "an NVIDIA node";
    EXPECT_FALSE(HasGraphicsDevice(dev / "missing")) << "an unreadable folder finds nothing";
    fs::remove_all(dev);
}
