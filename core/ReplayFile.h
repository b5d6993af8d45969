#pragma once
// A replay: what a run needs to be played again exactly. The seed, the program's version, the
// summon clock's origin, the first scene, every entry of the store at the start, each frame's
// time step and every input event with the frame it came in; a hash of the world every
// kReplayCheckEvery frames and, at the end, of the world and of the store.
//
// On disk it is a text file, one record a line (see ReplayFile.cpp). It is read as hostile
// input: sizes are bounded and every field is checked; anything else is refused whole with the
// reason, never half played.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/PrefsBackend.h"

namespace rb {

inline constexpr uint32_t kReplayCheckEvery = 600;  ///< frames between two world hashes

/// One input event of a frame: a pointer event, a key going down or up, the wheel's notches
/// (in `pointer.position`), or a focus change.
struct ReplayEvent {
    enum class Kind : uint8_t { Pointer, Key, Pause, Wheel } kind = Kind::Pointer;
    eng::PointerEvent pointer{eng::PointerEvent::Type::Down, {}, false};
    eng::Key key = eng::Key::Space;
    bool down = false;  ///< Key: pressed; Pause: the game lost focus
    bool operator==(const ReplayEvent& o) const;
};

struct ReplayHeader {
    std::string version;           ///< the program that recorded it
    std::optional<uint64_t> seed;  ///< the random generator's seed, if one was given
    int64_t clockOrigin = 0;       ///< the summon clock's origin (it follows play time)
    std::string scene;             ///< --scene of the recording, empty for the start-up
    std::vector<std::pair<std::string, eng::PrefsValue>> entries;  ///< the store at the start
};

struct Replay {
    ReplayHeader header;
    std::vector<double> steps;                               ///< each frame's real time, seconds
    std::vector<std::pair<uint32_t, ReplayEvent>> events;    ///< (frame, event), frames ascending
    std::vector<std::pair<uint32_t, uint64_t>> checkpoints;  ///< (frames played, world hash)
    uint64_t finalWorld = 0;                                 ///< world hash after the last frame
    uint64_t finalStore = 0;                                 ///< store hash after the last frame
};

/// A hash of every entry of the store (key, kind, value), for comparing two runs' saved values.
uint64_t StoreHash(const std::vector<std::pair<std::string, eng::PrefsValue>>& entries);

/// Writes a replay as it is recorded, line by line, so that a long run holds little in memory.
class ReplayWriter {
public:
    /// Starts `path` with the header. False (with `why`) when it cannot be written.
    bool Open(const std::string& path, const ReplayHeader& header, std::string& why);
    void Frame(double step, const std::vector<ReplayEvent>& events);
    void Checkpoint(uint32_t framesPlayed, uint64_t worldHash);
    /// Writes the end record and closes the file; false when anything failed to be written.
    bool Finish(uint64_t worldHash, uint64_t storeHash);
    bool isOpen() const { return file_ != nullptr; }
    ~ReplayWriter();

private:
    void FlushRun();
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    uint32_t frames_ = 0;
    double step_ = -1;  ///< the time step last written
    uint32_t run_ = 0;  ///< frames of step_ with no events, not yet written
};

/// Reads and checks a replay. Refused (nothing, with the reason in `why`): a file that cannot be
/// read or is too large, another format or version of the program (`expectedVersion`), a missing
/// end record, and any field out of bounds or malformed.
std::optional<Replay> ReadReplay(const std::string& path, const std::string& expectedVersion,
                                 std::string& why);

}  // namespace rb
