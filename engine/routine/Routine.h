#pragma once
// Timed routines: C++20 coroutines owned by a component and driven by the engine's scheduler.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);   // scaled game time: stands still at timeScale 0
//       renderer->SetEnabled(false);
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It ends when it returns, when it is stopped, or
// when its owner's object becomes inactive in the hierarchy or is destroyed; an ended routine is
// never resumed and its frame is freed by the scheduler.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace eng {

class Component;

namespace detail {
/// Coroutine frames come from per-size free lists, so a routine started every frame (a blink, a
/// hit's flash) allocates nothing once as many have run at the same time; frames larger than
/// the lists take the heap as usual.
void* AllocateRoutineFrame(std::size_t bytes);
void FreeRoutineFrame(void* frame, std::size_t bytes) noexcept;
/// Makes, once per thread, frames in the small sizes that routines take for as many routines as
/// a busy stage runs at once, so that a run's routines find them made.
void WarmRoutineFrames();
}  // namespace detail

/// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;        ///< game or real time at which a timed wait is over (seconds)
    uint64_t routineId = 0;  ///< the routine awaited, for WaitKind::Routine
};

/// Return type of every routine function.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        static void* operator new(std::size_t bytes) { return detail::AllocateRoutineFrame(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            detail::FreeRoutineFrame(frame, bytes);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine frame over (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine; 0 is "none". Stale ids are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
bool RoutineEnded(uint64_t id);  ///< in the current engine's scheduler
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};
/// Waiting for another routine: no wait at all when that one has already ended.
struct RoutineAwaiter {
    uint64_t id;
    bool await_ready() const { return RoutineEnded(id); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::Routine, 0, id};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {{WaitKind::Seconds, detail::GameTimeNow() + seconds, 0}};
}
/// Waits `seconds` of real (unscaled) time.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{WaitKind::SecondsRealtime, detail::RealTimeNow() + seconds, 0}};
}
/// Resumes in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, 0}};
}
/// Resumes at the end of this frame, after rendering.
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, 0}};
}
/// Goes on at once if the routine `h` has already ended (or is none); else resumes after Update
/// in the first frame that finds it ended.
inline detail::RoutineAwaiter WaitForRoutine(RoutineHandle h) {
    return {h.id};
}

}  // namespace eng
