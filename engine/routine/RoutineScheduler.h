#pragma once
// Owns every running routine's coroutine frame and resumes them at the points of the frame that
// their waits name. Routines are resumed in the order they were started.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {

namespace detail {
/// One running routine, as the scheduler keeps it; also linked into its owner's list, so ending
/// an owner's routines costs what it owns, not what runs in the whole scene.
struct RoutineEntry {
    uint64_t id;
    Routine::Handle handle;
    Component* owner;
    std::weak_ptr<const char> ownerAlive;
    uint64_t suspendedFrame;  // frame in which it last suspended
    bool dead = false;
    bool running = false;
    RoutineEntry* prevOfOwner = nullptr;  // the owner's list (Component::routines_)
    RoutineEntry* nextOfOwner = nullptr;
};
}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine, runs it to its first wait; returns its id (0 when it already ended).
    RoutineHandle Start(Component& owner, Routine routine);
    /// Ends one routine; it never resumes. Safe on stale ids and on the running routine.
    void Stop(RoutineHandle h);
    /// Ends every routine of `owner`.
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle h) const;

    /// Tells the scheduler which frame runs now (start of each frame).
    void BeginFrame(uint64_t frame) { currentFrame_ = frame; }
    /// Resumes routines whose timed wait is over or that wait for the next frame.
    void ResumeDue(double gameTime, double realTime, uint64_t frame);
    /// Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame(uint64_t frame);

    size_t runningCount() const;
    /// Ends every routine (engine shutdown).
    void Clear();

    /// Told about an exception that ended a routine (after the log line).
    std::function<void(const std::exception&)> onError;

private:
    using Entry = detail::RoutineEntry;
    void Resume(Entry& e, uint64_t frame);
    void Finish(Entry& e);
    void Compact();
    bool Ended(uint64_t id) const;
    Entry* FindEntry(uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> entries_;  // in the order started, so ids ascend
    std::vector<std::unique_ptr<Entry>> spare_;    // ended entries, reused by Start
    static constexpr size_t kMaxSpare = 256;
    static constexpr size_t kWarmEntries = 256;  // made up front: a busy stage's routines
    uint64_t nextId_ = 1;
    bool compactDue_ = false;  // an entry ended since the last compaction
    int depth_ = 0;            // nesting of resumes; compaction waits until the outermost returns
    uint64_t currentFrame_ = 0;
};

}  // namespace eng
