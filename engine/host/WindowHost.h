#pragma once
// WindowHost: runs the engine in an SDL2 window. The window is resizable (1280 x 720 by default),
// shows the 1280 x 720 reference picture letterboxed at 16:9, and F11 toggles fullscreen. Each
// loop turn feeds the window's events to the engine, runs engine.Frame(real seconds since the
// last frame) and then waits for the frame-rate target (Time::targetFrameRate; vsync paces
// presenting on top). Drawing is SdlRenderer's OnRender in the frame's render phase.
//
// Input, as the game expects it (see engine/core/Input.h):
//   mouse (left button) or the first touch   the one pointer, window pixels mapped through the
//                                            letterbox to reference pixels (origin lower-left, y
//                                            up)
//   Space, Up                                key, plus a tap over no UI (PointerEvent fromKey)
//   Escape (and the Android back key)        Key::Escape, the back key
//   focus loss or minimise / regain          Engine::ApplicationPause(true) / (false)
//   closing the window                       quit
#include <cstdint>
#include <string>

#include "engine/Engine.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

struct WindowOptions {
    std::string title;  ///< the window's caption (the application's name)
    int width = 1280;   ///< window size, screen coordinates
    int height = 720;
    bool fullscreen = false;  ///< start in fullscreen (desktop resolution)
    bool vsync = true;        ///< present in step with the display
    bool software = false;    ///< force SDL's software renderer
};

class WindowHost {
public:
    explicit WindowHost(Engine& engine);
    ~WindowHost();  ///< closes the window
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // --- window ---
    /// Opens the window and its renderer. False, with one log line, when there is no display
    /// (the caller may run headless instead).
    bool Open(const WindowOptions& options = {});
    /// Releases renderer and window (also done by the destructor).
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    void ToggleFullscreen();
    bool isFullscreen() const;

    // --- the loop ---
    /// Runs frames until the window is closed or the game asks to quit.
    void Run();
    /// One turn of the loop: events, one frame of `realSeconds`, no waiting. False once quitting.
    bool Step(double realSeconds);
    /// Feeds every pending window event to the engine.
    void PumpEvents();
    /// Translates one event (public so tests can feed events).
    void HandleEvent(const SDL_Event& event);
    bool quitting() const;

    // --- mapping ---
    /// Window coordinates (y down) -> reference-screen pixels (y up), through the letterbox.
    Vector2 WindowToReference(Vector2 window) const;
    bool isPaused() const { return paused_; }

private:
    void SetPaused(bool paused);
    void PointerAt(PointerEvent::Type type, Vector2 window, bool touch = false);
    void WaitForFrameTarget(uint64_t frameStart);

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    bool quit_ = false;
    bool paused_ = false;
    bool minimised_ = false;
    bool vsync_ = true;
    // The one pointer: whoever pressed first owns it until release.
    enum class Owner : uint8_t { None, Mouse, Finger } owner_ = Owner::None;
    int64_t finger_ = 0;
};

}  // namespace eng
