// The replay reader: a damaged or foreign file is refused with a reason; one it takes holds only
// what a recording can, and written out again it reads back to the same replay.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/ReplayFile.h"

namespace rb {
// Passes the input bytes to the replay reader as a file and, when they are accepted, checks the
// result twice. CheckBounds looks at its numbers and their order, then Rewrite feeds it to the
// writer and SameReplay compares what the reader makes of the new file. The bounds check has to
// come first, because Rewrite walks events and checkpoints with cursors that rely on their order.
const char* VersionText();
}

namespace {

using rb::fuzz::Fail;

// Equality is exact, time steps included. A NaN step would differ even from itself, but
// CheckBounds has ruled that out before this runs.
bool SameReplay(const rb::Replay& a, const rb::Replay& b) {
    return a.header.version == b.header.version && a.header.seed == b.header.seed &&
           a.header.clockOrigin == b.header.clockOrigin && a.header.scene == b.header.scene &&
           a.header.entries == b.header.entries && a.steps == b.steps && a.events == b.events &&
           a.checkpoints == b.checkpoints && a.finalWorld == b.finalWorld &&
           a.finalStore == b.finalStore;
}

void CheckBounds(const rb::Replay& r) {
    for (double step : r.steps)
        if (!std::isfinite(step) || step < 0) Fail("a time step that no frame can have");
    uint32_t last = 0;
    for (const auto& [frame, event] : r.events) {
        // Frames count from 0: with 3 steps an event may name frame 0, 1 or 2, and without steps
        // no event is possible.
        if (frame >= r.steps.size()) Fail("an event after the last frame");
        if (frame < last) Fail("events out of frame order");
        last = frame;
        const auto& p = event.pointer.position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) Fail("a pointer off every screen");
    }
    for (size_t i = 0; i < r.checkpoints.size(); ++i) {
        // Unlike an event, a checkpoint may name the step count itself: with 3 steps, 3 stands
        // after the last frame.
        if (r.checkpoints[i].first > r.steps.size()) Fail("a checkpoint past the end");
        if (i > 0 && r.checkpoints[i - 1].first >= r.checkpoints[i].first)
            Fail("checkpoints out of order");
    }
    for (size_t i = 1; i < r.header.entries.size(); ++i)
        if (!(r.header.entries[i - 1].first < r.header.entries[i].first))
            Fail("store entries out of order or twice");
}

// Writes `r` as the recorder does: frame by frame with its events, checkpoints in between.
std::string Rewrite(const rb::Replay& r, const std::string& path) {
    rb::ReplayWriter writer;
    std::string why;
    if (!writer.Open(path, r.header, why)) Fail("cannot write the replay again: " + why);
    size_t nextEvent = 0, nextCheck = 0;
    // Goes one past the last step so that a checkpoint there is written too; the break then stops
    // before a step that does not exist is read.
    for (uint32_t frame = 0; frame <= r.steps.size(); ++frame) {
        while (nextCheck < r.checkpoints.size() && r.checkpoints[nextCheck].first == frame)
            writer.Checkpoint(frame, r.checkpoints[nextCheck++].second);
        if (frame == r.steps.size()) break;
        std::vector<rb::ReplayEvent> events;
        // The cursor only moves forward, so an event out of frame order would stall it and lose
        // the rest.
        while (nextEvent < r.events.size() && r.events[nextEvent].first == frame)
            events.push_back(r.events[nextEvent++].second);
        writer.Frame(r.steps[frame], events);
    }
    if (!writer.Finish(r.finalWorld, r.finalStore)) Fail("the replay could not be finished");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rb::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rb::fuzz::ClearScratch();
    const std::string path = rb::fuzz::ScratchFolder() + "in.replay";
    rb::fuzz::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
    std::string why;
    const auto replay = rb::ReadReplay(path, rb::VersionText(), why);
    if (!replay) {
        if (why.empty()) Fail("a replay refused without a reason");
        return 0;
    }
    CheckBounds(*replay);
    std::string again;
    const auto reread = rb::ReadReplay(Rewrite(*replay, path + ".again"), rb::VersionText(), again);
    if (!reread) Fail("a replay written again is refused: " + again);
    if (!SameReplay(*replay, *reread)) Fail("a replay written again reads differently");
    return 0;
}
