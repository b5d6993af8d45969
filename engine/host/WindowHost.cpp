/*
 * Runs the engine in an SDL window. Open brings up the video subsystem, the window and its
 * renderer, and undoes what it began when a stage fails; Close releases them in reverse. Run
 * repeats Step, which drains the SDL events into the engine's input queue and then runs one frame,
 * and waits for the target frame rate in between. Mouse and touch share a single pointer: owner_
 * remembers which device holds it from press to release. Focus loss, minimising and going to the
 * background pause the engine.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "engine/render/backend/FontLocator.h"
#include "engine/render/backend/Letterbox.h"
#include "engine/render/backend/SdlRenderer.h"

namespace eng {

namespace {

constexpr int kMinimisedFrameRate = 20;  // no vsync blocks while minimised: do not spin

// Writes `out` only when it returns true. The Android back button counts as Escape and the
// keypad's Enter as Enter.
bool KeyOf(SDL_Keycode code, Key* out) {
    switch (code) {
        case SDLK_SPACE:
            *out = Key::Space;
            return true;
        case SDLK_UP:
            *out = Key::Up;
            return true;
        case SDLK_DOWN:
            *out = Key::Down;
            return true;
        case SDLK_LEFT:
            *out = Key::Left;
            return true;
        case SDLK_RIGHT:
            *out = Key::Right;
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            *out = Key::Escape;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            *out = Key::Enter;
            return true;
        case SDLK_F11:
            *out = Key::F11;
            return true;
        default:
            return false;
    }
}

}  // namespace

WindowHost::WindowHost(Engine& engine) : engine_(engine) {}

WindowHost::~WindowHost() {
    Close();
}

// ---------------------------------------------------------------------------------------------
// Window

namespace {

// SDL probes for a Wayland compositor even where none can be reached, and libwayland then prints
// "error: XDG_RUNTIME_DIR is invalid or not set" to the terminal (a machine with no display, a
// run that falls back to headless). Without a runtime folder or an absolute socket path there is
// no compositor to find: the other drivers are tried in SDL's own order.
void SkipAbsentWayland() {
#if defined(__linux__)
    // An explicitly chosen driver or an inherited compositor socket settles the matter, so SDL's
    // choice is left alone.
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_SOCKET")) return;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    if ((runtime && runtime[0] == '/') || (display && display[0] == '/')) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
#endif
}

}  // namespace

bool WindowHost::Open(const WindowOptions& options) {
    // Reopening starts from a closed state, so each successful subsystem start is matched by one
    // quit.
    Close();
    // Touches arrive as touches only; the one-pointer rule is applied here.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Must come before SDL_InitSubSystem, which reads the driver hint when it picks the video
    // driver.
    SkipAbsentWayland();
    FontLocator::SearchAhead();  // the title's first text needs it; the display opens meanwhile
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        spdlog::warn("WINDOW: no display available ({})", SDL_GetError());
        return false;
    }
    // Without a display SDL may fall back on its own to a driver that shows nothing; a window
    // there would run unseen forever. Only an explicit SDL_VIDEODRIVER (tests) may choose one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        spdlog::warn("WINDOW: no display available (only the '{}' video driver)", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // With high DPI allowed, the drawable area may hold more pixels than the window size says.
    // Mouse events and SDL_GetWindowSize both stay in window units, so pointer conversion is not
    // affected.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!window_) {
        spdlog::warn("WINDOW: cannot open a window ({})", SDL_GetError());
        // SDL counts subsystem starts, so each failure after the successful start gives its own
        // back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    vsync_ = options.vsync;
    // The renderer needs an existing window, hence this order. On failure window_ must return to
    // null, or Run and Close would take the destroyed window for an open one.
    if (!engine_.Module<SdlRenderer>().AttachWindow(
            window_, {.vsync = options.vsync, .software = options.software})) {
        spdlog::warn("WINDOW: the window has no renderer; closing it");
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // A reopened window inherits no state: a press still held when the former one closed would
    // otherwise keep owner_ taken and block new presses.
    quit_ = false;
    paused_ = minimised_ = false;
    owner_ = Owner::None;
    return true;
}

void WindowHost::Close() {
    FontLocator::FinishSearchAhead();  // no search thread outlives the window
    // Makes a repeated Close harmless, including the destructor's after an explicit one. The font
    // search is finished before this check, so that happens even when Open failed.
    if (!window_) return;
    // The renderer belongs to the window: free it first, unless the engine is already gone (its
    // modules then freed it).
    if (Engine::HasCurrent() && &Engine::Current() == &engine_)
        if (auto* r = engine_.FindModule<SdlRenderer>()) r->Detach();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowHost::ToggleFullscreen() {
    if (!window_) return;
    // Desktop fullscreen covers the screen at its current resolution instead of switching the
    // display mode; 0 returns to a normal window.
    const Uint32 next = isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, next) != 0)
        spdlog::warn("WINDOW: switching fullscreen failed ({})", SDL_GetError());
}

bool WindowHost::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) &
                       (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool WindowHost::quitting() const {
    // Either side can end the loop: the window through quit_, or the engine's own flag.
    return quit_ || engine_.quitRequested;
}

// ---------------------------------------------------------------------------------------------
// The loop

void WindowHost::Run() {
    if (!window_) return;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double dt = 1.0 / 60.0;  // the first frame has no predecessor
    bool first = true;
    while (true) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        if (!Step(dt)) break;
        if (first) spdlog::info("WINDOW: the first frame is on screen");  // start-up's end
        first = false;
        WaitForFrameTarget(frameStart);
        const uint64_t now = SDL_GetPerformanceCounter();
        // Measured from the end of one wait to the end of the next, so it covers the frame's work
        // and the wait together. A frame that works for 4 ms at a target of 60 reports about 16.7
        // ms to the next one.
        dt = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
    }
}

bool WindowHost::Step(double realSeconds) {
    // Events go first so that this frame sees the input, and so that a close request ends the loop
    // without running another frame.
    PumpEvents();
    if (quitting()) return false;
    // A frame that throws is logged and the loop goes on with the next one; the exception does not
    // leave Step.
    try {
        engine_.Frame(realSeconds);
    } catch (const std::exception& e) {
        spdlog::error("WINDOW: the frame failed: {}", e.what());
    } catch (...) {
        spdlog::error("WINDOW: the frame failed");
    }
    // Checked again because the frame itself may have asked to quit.
    return !quitting();
}

void WindowHost::WaitForFrameTarget(uint64_t frameStart) {
    int target = engine_.time().targetFrameRate;
    // Minimising only ever lowers the rate: 60 becomes 20, unlimited becomes 20, and 10 stays 10.
    if (minimised_)
        target = target > 0 ? std::min(target, kMinimisedFrameRate) : kMinimisedFrameRate;
    if (target <= 0) return;  // unlimited: vsync (if on) paces the loop
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // The deadline counts from the start of the frame, so the work done is part of the budget.
    // With a counter of 10,000,000 ticks per second and a target of 60, it lies 166,666 ticks
    // after the start. A frame that overran it does not wait at all.
    const uint64_t end = frameStart + static_cast<uint64_t>(freq / target);
    // Sleep in milliseconds while far from the deadline, then yield the rest.
    while (true) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= end) break;
        const double msLeft = static_cast<double>(end - now) * 1000.0 / freq;
        // SDL_Delay may oversleep, so it is asked for at least 1 ms less than remains: with 10.5
        // ms left it sleeps 9. At 2 ms or less, a delay of 0 merely yields and the loop polls the
        // counter.
        SDL_Delay(msLeft > 2.0 ? static_cast<Uint32>(msLeft - 1.0) : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void WindowHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void WindowHost::SetPaused(bool paused) {
    // One action can raise several events, such as minimising and losing focus; the engine hears
    // only of real changes.
    if (paused == paused_) return;
    paused_ = paused;
    engine_.ApplicationPause(paused);
}

Vector2 WindowHost::WindowToReference(Vector2 window) const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::Fit(w, h).WindowToReference(window);
}

void WindowHost::PointerAt(PointerEvent::Type type, Vector2 window, bool touch) {
    // Positions reach the engine in reference coordinates, so window size and letterboxing do not
    // matter beyond this point.
    engine_.input().QueuePointer({type, WindowToReference(window), false, touch});
}

void WindowHost::HandleEvent(const SDL_Event& e) {
    using T = PointerEvent::Type;
    switch (e.type) {
        case SDL_QUIT:
            // Both flags are set: quit_ stops this host, and quitRequested lets engine code see
            // the same request.
            quit_ = true;
            engine_.quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    engine_.quitRequested = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Only minimising lowers the frame rate. A window that merely lost focus is
                    // paused but keeps its pace, as it may still be visible.
                    minimised_ = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    minimised_ = false;
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            // Handled here on the press only, and still queued as a key below.
            if (down && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            Key key;
            if (!KeyOf(e.key.keysym.sym, &key)) break;
            engine_.input().QueueKey(key, down);
            // These keys also act as a pointer press without a position, released together with
            // the key. They bypass owner_, so they work while the mouse or a finger holds the
            // pointer.
            if (key == Key::Space || key == Key::Up)
                engine_.input().QueuePointer({down ? T::Down : T::Up, {}, true});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL synthesises from touches are ignored, since the finger events
            // already report them; otherwise one touch could count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vector2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            // The first device to press holds the pointer until it lets go. A mouse press during a
            // touch is dropped, and so is its release, because owner_ is then not Mouse.
            if (e.type == SDL_MOUSEBUTTONDOWN && owner_ == Owner::None) {
                owner_ = Owner::Mouse;
                PointerAt(T::Down, at);
            } else if (e.type == SDL_MOUSEBUTTONUP && owner_ == Owner::Mouse) {
                owner_ = Owner::None;
                PointerAt(T::Up, at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion passes without a button held, which allows hovering, but not while a finger
            // holds the pointer, or the position would jump between the two.
            if (e.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) break;
            PointerAt(T::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
#if SDL_VERSION_ATLEAST(2, 0, 18)
            // The precise values keep the fractions of a notch that touchpads and smooth wheels
            // report; older SDL versions offer whole notches only.
            Vector2 notches{e.wheel.preciseX, e.wheel.preciseY};
#else
            Vector2 notches{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
#endif
            // A flipped wheel, as with natural scrolling, reports opposite signs; negating both
            // axes restores the usual direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = notches * -1.0f;
            engine_.input().QueueWheel(notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window.
            int w = 0, h = 0;
            if (window_) SDL_GetWindowSize(window_, &w, &h);
            // Scaled to window units, like the mouse positions: 0.5 across a window 1280 wide is
            // 640.
            const Vector2 at{e.tfinger.x * static_cast<float>(w),
                             e.tfinger.y * static_cast<float>(h)};
            if (e.type == SDL_FINGERDOWN) {
                // Further fingers are ignored for their whole stroke, as their ids do not match
                // finger_. One still down when the first lifts must be lifted and pressed again to
                // take the pointer.
                if (owner_ != Owner::None) break;
                owner_ = Owner::Finger;
                finger_ = e.tfinger.fingerId;
                PointerAt(T::Down, at, true);
            } else if (owner_ == Owner::Finger && e.tfinger.fingerId == finger_) {
                // The release frees the pointer for either device, and its position is still
                // queued as the Up event.
                if (e.type == SDL_FINGERUP) owner_ = Owner::None;
                PointerAt(e.type == SDL_FINGERUP ? T::Up : T::Move, at, true);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace eng
