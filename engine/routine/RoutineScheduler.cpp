#include "engine/routine/RoutineScheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Component.h"

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
    // A self-move would destroy the frame and then lose the handle.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

RoutineScheduler::RoutineScheduler() {
    // Routines started in the middle of a run take kept entries, not the heap.
    entries_.reserve(kMaxSpare);
    spare_.reserve(kMaxSpare);
    for (size_t i = 0; i < kWarmEntries; ++i) spare_.push_back(std::make_unique<Entry>());
    detail::WarmRoutineFrames();
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
    }
    *entry = Entry{nextId_++, routine.Release(), &owner, owner.aliveToken(), currentFrame_};
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    ++owner.routineCount_;
    e.nextOfOwner = owner.routines_;
    if (owner.routines_) owner.routines_->prevOfOwner = &e;
    owner.routines_ = &e;
    uint64_t id = e.id;
    Resume(e, currentFrame_);
    return RoutineHandle{Ended(id) ? 0 : id};
}

void RoutineScheduler::Resume(Entry& e, uint64_t frame) {
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    // Keeps ResumeDue from taking it twice in a frame: a NextFrame wait stored in frame 7 is
    // passed over by ResumeDue for 7 and resumed in 8.
    e.suspendedFrame = frame;
    auto& promise = e.handle.promise();
    if (promise.error) {
        // The routine may have destroyed its owner while it ran, so the owner is read only while
        // its token lives.
        const bool ownerAlive = !e.ownerAlive.expired();
        const char* type = ownerAlive ? e.owner->TypeName() : "(destroyed)";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            spdlog::error("ROUTINE: {} routine on '{}' failed: {}", type,
                          ownerAlive ? e.owner->gameObject().name : std::string(), ex.what());
            if (onError) onError(ex);
        } catch (...) {
            spdlog::error("ROUTINE: {} routine failed with an unknown exception", type);
        }
        e.dead = true;
    }
    if (e.dead || e.handle.done()) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.handle) {
        e.handle.destroy();  // locals' destructors run here
        e.handle = nullptr;
        if (!e.ownerAlive.expired()) {
            // A dead owner's list goes with it: nothing walks it any more.
            --e.owner->routineCount_;
            if (e.prevOfOwner)
                e.prevOfOwner->nextOfOwner = e.nextOfOwner;
            else
                e.owner->routines_ = e.nextOfOwner;
            if (e.nextOfOwner) e.nextOfOwner->prevOfOwner = e.prevOfOwner;
        }
        e.prevOfOwner = e.nextOfOwner = nullptr;
    }
    e.dead = true;
    compactDue_ = true;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
    // Binary search relies on ascending ids: entries are appended as ids are handed out, and
    // Compact keeps their order.
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!h) return;
    Entry* e = FindEntry(h.id);
    if (!e || e->dead) return;
    if (e->running)
        e->dead = true;  // destroyed when it suspends
    else
        Finish(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;  // the common case when a hierarchy is switched off
    // Through the owner's own list. Destroying a frame runs its locals' destructors, which may
    // start or stop routines: each round looks again from the list's head. A running routine
    // (the one stopping its owner) stays listed, marked dead, until it suspends.
    while (owner.routineCount_ > 0) {
        Entry* e = owner.routines_;
        while (e && e->dead) e = e->nextOfOwner;
        if (!e) break;
        if (e->running)
            e->dead = true;
        else
            Finish(*e);
    }
}

bool RoutineScheduler::Ended(uint64_t id) const {
    const Entry* e = FindEntry(id);
    return !e || e->dead;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h && !Ended(h.id);
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime, uint64_t frame) {
    currentFrame_ = frame;
    // Fixed up front, so routines started during this pass are not visited by it.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.running || e.suspendedFrame >= frame) continue;
        if (e.ownerAlive.expired()) {
            Finish(e);
            continue;
        }
        const RoutineWait& w = e.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
            case WaitKind::Seconds:
                // The tolerance absorbs rounding: 0.1 + 0.2 gives slightly more than 0.3, yet is
                // due at 0.3.
                due = gameTime + 1e-9 >= w.until;
                break;
            case WaitKind::SecondsRealtime:
                due = realTime + 1e-9 >= w.until;
                break;
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::Routine:
                // If the awaited routine sits later in the list and ends in this pass, the waiter
                // was already checked and resumes next frame.
                due = Ended(w.routineId);
                break;
            case WaitKind::None:
                due = true;
                break;
            case WaitKind::EndOfFrame:
                break;
        }
        if (due) Resume(e, frame);
    }
    // Inside a nested call, outer resumes still hold references and indices into the list.
    if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame(uint64_t frame) {
    currentFrame_ = frame;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.running) continue;
        if (e.handle.promise().wait.kind != WaitKind::EndOfFrame) continue;
        if (e.ownerAlive.expired()) {
            Finish(e);
            continue;
        }
        Resume(e, frame);  // each entry once per pass: a repeated wait resumes next frame
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    // Most frames end no routine: the list is walked only after one ended.
    if (!compactDue_) return;
    compactDue_ = false;
    // Ended entries are kept for the next routines (a few hundred at most).
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->dead) {
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            ++kept;
        } else if (spare_.size() < kMaxSpare) {
            entries_[i]->ownerAlive.reset();
            spare_.push_back(std::move(entries_[i]));
        }
    }
    entries_.resize(kept);
}

void RoutineScheduler::Clear() {
    for (size_t i = 0; i < entries_.size(); ++i) Finish(*entries_[i]);
    entries_.clear();
}

namespace detail {

namespace {
// Free frames by size class (multiples of kFrameGrain up to kFrameClasses of them), each list
// linked through the frames themselves; the memory stays reachable from here until exit.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 16;
// An empty list is refilled with this many frames in one allocation, so that the first routines
// of a size (a wave's monsters, a kill's coins) do not each take the heap in a run frame.
constexpr std::size_t kFramesPerRefill = 32;
struct FreeFrame {
    FreeFrame* next;
};
thread_local FreeFrame* t_freeFrames[kFrameClasses] = {};
thread_local std::size_t t_madeFrames[kFrameClasses] = {};
thread_local bool t_warmed = false;
// Made up front: the game's routines take up to 256 bytes (the four smallest classes), and a busy
// stage runs up to about 160 of one size at once.
constexpr std::size_t kWarmClasses = 4;
constexpr std::size_t kWarmFrames = 256;

std::size_t FrameClass(std::size_t bytes) {
    return (bytes + kFrameGrain - 1) / kFrameGrain - 1;
}
}  // namespace

// Under AddressSanitizer every frame takes the heap, so that a frame used after its end is caught.
#if defined(__SANITIZE_ADDRESS__)
#define ENG_ROUTINE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_ROUTINE_FRAMES_FROM_HEAP 1
#endif
#endif
#ifdef ENG_ROUTINE_FRAMES_FROM_HEAP
constexpr bool kReuseFrames = false;
#else
constexpr bool kReuseFrames = true;
#endif

namespace {
// Links `count` frames of class `c`, made in one allocation, into its free list.
void Refill(std::size_t c, std::size_t count) {
    const std::size_t size = (c + 1) * kFrameGrain;
    auto* block = static_cast<unsigned char*>(::operator new(size* count));
    for (std::size_t i = count; i-- > 0;) {
        auto* f = reinterpret_cast<FreeFrame*>(block + i * size);
        f->next = t_freeFrames[c];
        t_freeFrames[c] = f;
    }
    t_madeFrames[c] += count;
}
}  // namespace

void* AllocateRoutineFrame(std::size_t bytes) {
    const std::size_t c = FrameClass(bytes);
    if (!kReuseFrames || c >= kFrameClasses) return ::operator new(bytes);
    // Beyond what was made, as many again: a busier stage grows its lists a few times only.
    if (!t_freeFrames[c]) Refill(c, std::max(kFramesPerRefill, t_madeFrames[c]));
    FreeFrame* f = t_freeFrames[c];
    t_freeFrames[c] = f->next;
    return f;
}

void WarmRoutineFrames() {
    if (!kReuseFrames || t_warmed) return;
    t_warmed = true;
    for (std::size_t c = 0; c < kWarmClasses; ++c) Refill(c, kWarmFrames);
}

void FreeRoutineFrame(void* frame, std::size_t bytes) noexcept {
    const std::size_t c = FrameClass(bytes);
    if (!kReuseFrames || c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = t_freeFrames[c];
    t_freeFrames[c] = f;
}

bool RoutineEnded(uint64_t id) {
    return id == 0 || !Engine::Current().routines().IsRunning(RoutineHandle{id});
}
}  // namespace detail

}  // namespace eng
