// The replay file, one record a line, fields separated by one space:
//
//   runblade-replay 1            the format
//   version "Runblade 0.1        texts start with " and escape %, space and controls as %XX
//   seed 3 | seed -
//   clock 1700000000
//   scene "Lobby | scene "
//   entry i "key 42 | entry s "key "text
//   frames
//   t <step>                     the time step of the frames that follow (hex float, exact)
//   e p <d|m|u> <x> <y> <0|1>    a pointer event for the next frame (position, from a key)
//   e k <key> <0|1>              a key for the next frame (down)
//   e w <x> <y>                  the wheel's notches in the next frame
//   e a <0|1>                    a focus change before the next frame (lost)
//   f <count>                    that many frames; the events above belong to the first
//   h <frames> <hash>            the world hash after that many frames (hex)
//   end <frames> <world> <store>
#include "core/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "core/FileText.h"

namespace rb {

namespace {

constexpr const char* kMagic = "runblade-replay 1";
constexpr size_t kMaxFileBytes = size_t{256} << 20;  // days of frames
constexpr size_t kMaxLineBytes = 3 * 65536 + 64;     // an escaped entry of the store's limit
constexpr size_t kMaxEntries = 100000;
// At 60 frames a second this comes to 60 * 60 * 60 * 24 * 4 = 20,736,000 frames, which fits the
// uint32_t frame numbers of Replay. The file size alone does not bound the frames, since one short
// `f` record can ask for billions of steps.
constexpr uint64_t kMaxFrames = uint64_t{60} * 60 * 60 * 24 * 4;  // four days at 60 fps
constexpr size_t kMaxEvents = 50'000'000;
constexpr double kMaxStep = 3600;       // a frame may stall, not for longer than this
constexpr float kMaxCoordinate = 1e6f;  // pointer positions, reference pixels

// The FNV-1a step: a byte is xored in, then h is multiplied by the 64-bit FNV prime. The caller
// supplies the start value and hands the same h from call to call, so the order of the calls is
// part of the result.
void Fnv(uint64_t& h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
}

// Bytes outside 0x21..0x7e and the percent sign are encoded, so a space cannot split a field, a
// newline cannot end the record and a zero byte cannot cut short the C string given to fputs. `a
// b` becomes `"a%20b`. An empty text becomes a lone quote, so its field is not empty. An inner
// quote stays as it is, since Unescape looks for one at the start alone.
std::string Escape(std::string_view s) {
    std::string out = "\"";
    // Taken as unsigned so that bytes from 0x80 up pass the `c >= 0x7f` test and `c >> 4` stays a
    // valid index into kHex.
    for (unsigned char c : s) {
        if (c <= 0x20 || c >= 0x7f || c == '%') {
            constexpr char kHex[] = "0123456789abcdef";
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The inverse of Escape: `"a%20b` gives `a b` and a lone quote gives an empty text. A missing
// quote, or a percent sign without two hex digits after it, gives nullopt, which ReadReplay turns
// into a refusal of the replay.
std::optional<std::string> Unescape(std::string_view s) {
    if (s.empty() || s[0] != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return std::nullopt;
        unsigned v = 0;
        auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
        // from_chars stops without an error at the first character that is no digit: `%4g` would
        // give 4 with p one short. Comparing p demands both digits.
        if (ec != std::errc() || p != s.data() + i + 3) return std::nullopt;
        out += static_cast<char>(v);
        i += 2;
    }
    return out;
}

// The shortest hex form that reads back as the same double, with no 0x prefix: 0.5 becomes `1p-1`.
// Rounding here would change the time steps and make the replayed run drift. Float coordinates
// widen to double without loss.
std::string Hex(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
    return std::string(buf, ec == std::errc() ? p : buf);
}

// The number must fill the field: trailing characters fail through p, and a value outside T's
// range fails through ec. In base 10 a leading zero is refused, so `0` passes and `007` does not;
// in base 16, used for the hashes, leading zeros pass.
template <class T>
bool Whole(std::string_view s, T& out, int base = 10) {
    if (s.empty() || s[0] == '+' || (s.size() > 1 && s[0] == '0' && base == 10)) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads what Hex writes. from_chars also takes `inf` and `nan`; isfinite refuses them, because a
// NaN compares false with everything and would slip past the range checks of the callers.
bool Real(std::string_view s, double& out) {
    if (s.empty() || s[0] == '+') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::hex);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Splits at each single space and keeps empty fields: `f 3` gives two fields, `f 3 ` gives three
// and so fails the callers' size checks. Even an empty line gives one empty field, which is why
// f[0] can be read without a check. The views point into the caller's line and die when it is read
// anew.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i <= line.size()) {
        size_t j = line.find(' ', i);
        if (j == std::string_view::npos) j = line.size();
        out.push_back(line.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

}  // namespace

bool ReplayEvent::operator==(const ReplayEvent& o) const {
    // All fields count whatever the kind, so a field that the kind does not use must hold the same
    // value on both sides. Positions are compared exactly, without a tolerance.
    return kind == o.kind && pointer.type == o.pointer.type &&
           pointer.position.x == o.pointer.position.x &&
           pointer.position.y == o.pointer.position.y && pointer.fromKey == o.pointer.fromKey &&
           key == o.key && down == o.down;
}

// Starts from the FNV offset basis and feeds in, for each entry, the key's length, the key, a tag
// and the value. Without the lengths, key `ab` with text `c` would feed the same bytes as key `a`
// with text `bc`. The order of the entries counts, so both runs must list theirs in the same
// order.
uint64_t StoreHash(const std::vector<std::pair<std::string, eng::PrefsValue>>& entries) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const auto& [key, value] : entries) {
        const uint64_t n = key.size();
        Fnv(h, &n, sizeof n);
        Fnv(h, key.data(), key.size());
        if (const auto* text = std::get_if<std::string>(&value)) {
            const uint64_t m = text->size() + 1;  // never 0: tells a text from an integer
            Fnv(h, &m, sizeof m);
            Fnv(h, text->data(), text->size());
        } else {
            // Takes the place of a text's length plus one, so the integer 0 and an empty text feed
            // different bytes.
            const uint64_t zero = 0;
            const int32_t i = std::get<int32_t>(value);
            Fnv(h, &zero, sizeof zero);
            Fnv(h, &i, sizeof i);
        }
    }
    return h;
}

// ---------------------------------------------------------------------------------------------
// Writing

bool ReplayWriter::Open(const std::string& path, const ReplayHeader& header, std::string& why) {
    // Binary mode keeps line ends as a bare newline on Windows too. ReadReplay also opens in
    // binary and compares whole lines, so a carriage return would make it refuse the first one.
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        why = "cannot create " + path;
        return false;
    }
    std::string head = std::string(kMagic) + "\nversion " + Escape(header.version) + "\nseed " +
                       (header.seed ? std::to_string(*header.seed) : "-") + "\nclock " +
                       std::to_string(header.clockOrigin) + "\nscene " + Escape(header.scene) +
                       "\n";
    // Entries are written in the order given, which must be strictly ascending by key: ReadReplay
    // refuses a key that is equal to or smaller than the one before.
    for (const auto& [key, value] : header.entries) {
        if (const auto* text = std::get_if<std::string>(&value))
            head += "entry s " + Escape(key) + " " + Escape(*text) + "\n";
        else
            head +=
                "entry i " + Escape(key) + " " + std::to_string(std::get<int32_t>(value)) + "\n";
    }
    head += "frames\n";
    // A failed write here does not make Open fail; it is remembered in failed_ and reported by
    // Finish.
    failed_ = std::fputs(head.c_str(), file_) < 0;
    return true;
}

// Writes the waiting frames as one `f` record. An empty run writes nothing, as the reader refuses
// a count of 0.
void ReplayWriter::FlushRun() {
    if (run_ == 0) return;
    if (std::fprintf(file_, "f %u\n", run_) < 0) failed_ = true;
    run_ = 0;
}

// Frames with the same step and no events are merely counted. Three quiet frames followed by one
// with a key and one more quiet one become `f 3`, `e k ...`, `f 2`: the key belongs to the first
// frame of the second run.
void ReplayWriter::Frame(double step, const std::vector<ReplayEvent>& events) {
    if (!file_) return;
    // The run so far must be written before a new `t` or `e` record, or its frames would be read
    // with the new step, or the event would land before them.
    if (step != step_ || !events.empty()) FlushRun();
    // step_ starts at -1, so a first frame with a step of 0 or more writes its `t` record, which
    // the reader needs before any `f`.
    if (step != step_) {
        if (std::fprintf(file_, "t %s\n", Hex(step).c_str()) < 0) failed_ = true;
        step_ = step;
    }
    for (const ReplayEvent& e : events) {
        int n = 0;
        switch (e.kind) {
            case ReplayEvent::Kind::Pointer: {
                const char type = e.pointer.type == eng::PointerEvent::Type::Down   ? 'd'
                                  : e.pointer.type == eng::PointerEvent::Type::Move ? 'm'
                                                                                    : 'u';
                n = std::fprintf(file_, "e p %c %s %s %d\n", type,
                                 Hex(e.pointer.position.x).c_str(),
                                 Hex(e.pointer.position.y).c_str(), e.pointer.fromKey ? 1 : 0);
                break;
            }
            case ReplayEvent::Kind::Key:
                n = std::fprintf(file_, "e k %d %d\n", static_cast<int>(e.key), e.down ? 1 : 0);
                break;
            case ReplayEvent::Kind::Pause:
                n = std::fprintf(file_, "e a %d\n", e.down ? 1 : 0);
                break;
            case ReplayEvent::Kind::Wheel:
                n = std::fprintf(file_, "e w %s %s\n", Hex(e.pointer.position.x).c_str(),
                                 Hex(e.pointer.position.y).c_str());
                break;
        }
        if (n < 0) failed_ = true;
    }
    // The frame is counted after its events are written, so they stand ahead of the `f` record
    // that holds it.
    ++run_;
    ++frames_;
}

void ReplayWriter::Checkpoint(uint32_t framesPlayed, uint64_t worldHash) {
    if (!file_) return;
    // The reader compares framesPlayed with the frames it has read up to this record, so the
    // waiting run has to be in the file first.
    FlushRun();
    if (std::fprintf(file_, "h %u %llx\n", framesPlayed,
                     static_cast<unsigned long long>(worldHash)) < 0)
        failed_ = true;
}

// Writes the last run, then the end record with the total the reader checks against its own count.
// The result covers failures of earlier writes as well, back to the header. After it the writer is
// closed, and a second call returns false.
bool ReplayWriter::Finish(uint64_t worldHash, uint64_t storeHash) {
    if (!file_) return false;
    FlushRun();
    if (std::fprintf(file_, "end %u %llx %llx\n", frames_,
                     static_cast<unsigned long long>(worldHash),
                     static_cast<unsigned long long>(storeHash)) < 0)
        failed_ = true;
    // Output is buffered, so an error such as a full disk may show up only when the buffer is
    // flushed or the file closed.
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

// Reached with an open file when Finish was not called. No end record is written then, so
// ReadReplay refuses the file.
ReplayWriter::~ReplayWriter() {
    if (file_) std::fclose(file_);
}

// ---------------------------------------------------------------------------------------------
// Reading

std::optional<Replay> ReadReplay(const std::string& path, const std::string& expectedVersion,
                                 std::string& why) {
    // A FIFO would block the start and a device like /dev/zero never ends: only files are read.
    if (!IsRegularFile(path)) {
        // With an error_code, exists() reports a failure through it instead of throwing; the
        // outcome only shapes the message.
        std::error_code ec;
        why = "cannot read " + path +
              (std::filesystem::exists(path, ec) ? ": not a regular file" : "");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast, which would otherwise turn
    // it into a huge number.
    if (size < 0 || static_cast<uint64_t>(size) > kMaxFileBytes) {
        why = "the file is too large to be a replay";
        return std::nullopt;
    }
    in.seekg(0);
    Replay r;
    std::string line;
    size_t lineNo = 0;
    // Sets the reason with the number of the line read last and returns nullopt, so callers can
    // write `return bad(...)`. Whatever was read into r until then is dropped.
    auto bad = [&](const std::string& what) {
        why = "damaged replay (line " + std::to_string(lineNo) + "): " + what;
        return std::nullopt;
    };
    auto next = [&]() -> bool {
        if (!std::getline(in, line)) return false;
        ++lineNo;
        return true;
    };
    if (!next() || line != kMagic) {
        why = "not a replay of this game (or of another format)";
        return std::nullopt;
    }
    // --- header ---
    bool haveVersion = false, haveSeed = false, haveClock = false, haveScene = false;
    // Header records may come in any order, but the four single ones only once: a repeated one
    // fails its `have` test and ends up as an unknown header record.
    for (;;) {
        if (!next()) return bad("the frames are missing");
        if (line.size() > kMaxLineBytes) return bad("line too long");
        if (line == "frames") break;
        // The views in f point into `line` and hold until the next call of next().
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "version" && f.size() == 2 && !haveVersion) {
            auto v = Unescape(f[1]);
            if (!v) return bad("version");
            r.header.version = *v;
            haveVersion = true;
        } else if (f[0] == "seed" && f.size() == 2 && !haveSeed) {
            if (f[1] != "-") {
                uint64_t s = 0;
                if (!Whole(f[1], s)) return bad("seed");
                r.header.seed = s;
            }
            haveSeed = true;
        } else if (f[0] == "clock" && f.size() == 2 && !haveClock) {
            int64_t c = 0;
            if (!Whole(f[1], c)) return bad("clock");
            r.header.clockOrigin = c;
            haveClock = true;
        } else if (f[0] == "scene" && f.size() == 2 && !haveScene) {
            auto s = Unescape(f[1]);
            if (!s || s->size() > 64) return bad("scene");
            r.header.scene = *s;
            haveScene = true;
        } else if (f[0] == "entry" && f.size() == 4) {
            if (r.header.entries.size() >= kMaxEntries) return bad("too many entries");
            auto key = Unescape(f[2]);
            if (!key || key->empty()) return bad("entry key");
            // Strictly ascending keys also rule out duplicates, with no search through the earlier
            // entries.
            if (!r.header.entries.empty() && !(r.header.entries.back().first < *key))
                return bad("entries out of order");
            if (f[1] == "s") {
                auto value = Unescape(f[3]);
                if (!value) return bad("entry value");
                r.header.entries.emplace_back(*key, *value);
            } else if (f[1] == "i") {
                int32_t v = 0;
                if (!Whole(f[3], v)) return bad("entry value");
                r.header.entries.emplace_back(*key, v);
            } else {
                return bad("entry kind");
            }
        } else {
            return bad("unknown header record");
        }
        // Tested after each record, so a foreign version is reported as soon as its line is read.
        // Later records that this program does not know then cannot hide the real reason behind a
        // message about damage.
        if (haveVersion && r.header.version != expectedVersion) {
            why = "the replay was recorded by " + r.header.version + ", not by this program (" +
                  expectedVersion + "); it cannot be played here";
            return std::nullopt;
        }
    }
    if (!haveVersion || !haveSeed || !haveClock || !haveScene) return bad("incomplete header");
    // --- frames ---
    double step = -1;
    bool ended = false;
    size_t pending = 0;  // events waiting for their frame
    while (next()) {
        if (ended) return bad("records after the end");
        if (line.size() > 256) return bad("line too long");
        const std::vector<std::string_view> f = Fields(line);
        // The number of frames read so far is also the index of the next one: after `f 3` it is 3,
        // and an event read now belongs to the fourth frame. Indices count from 0.
        const auto frame = static_cast<uint32_t>(r.steps.size());
        if (f[0] == "t" && f.size() == 2) {
            if (!Real(f[1], step) || step < 0 || step > kMaxStep) return bad("time step");
        } else if (f[0] == "e" && f.size() >= 3) {
            // pending counts the events since the last `f` record: 4096 for one frame are
            // accepted, one more is refused.
            if (r.events.size() >= kMaxEvents || ++pending > 4096) return bad("too many events");
            ReplayEvent e;
            int flag = 0;
            if (f[1] == "p" && f.size() == 6) {
                e.kind = ReplayEvent::Kind::Pointer;
                if (f[2] == "d")
                    e.pointer.type = eng::PointerEvent::Type::Down;
                else if (f[2] == "m")
                    e.pointer.type = eng::PointerEvent::Type::Move;
                else if (f[2] == "u")
                    e.pointer.type = eng::PointerEvent::Type::Up;
                else
                    return bad("pointer event");
                double x = 0, y = 0;
                if (!Real(f[3], x) || !Real(f[4], y) || std::abs(x) > kMaxCoordinate ||
                    std::abs(y) > kMaxCoordinate)
                    return bad("pointer position");
                e.pointer.position = {static_cast<float>(x), static_cast<float>(y)};
                if (!Whole(f[5], flag)) return bad("pointer flag");
                e.pointer.fromKey = flag == 1;
            } else if (f[1] == "k" && f.size() == 4) {
                e.kind = ReplayEvent::Kind::Key;
                int key = 0;
                // The range is checked before the cast, so no number outside 0..Other becomes a
                // Key.
                if (!Whole(f[2], key) || key < 0 || key > static_cast<int>(eng::Key::Other))
                    return bad("key");
                e.key = static_cast<eng::Key>(key);
                if (!Whole(f[3], flag)) return bad("key flag");
                e.down = flag == 1;
            } else if (f[1] == "w" && f.size() == 4) {
                e.kind = ReplayEvent::Kind::Wheel;
                double x = 0, y = 0;
                if (!Real(f[2], x) || !Real(f[3], y) || std::abs(x) > kMaxCoordinate ||
                    std::abs(y) > kMaxCoordinate)
                    return bad("wheel notches");
                e.pointer.position = {static_cast<float>(x), static_cast<float>(y)};
            } else if (f[1] == "a" && f.size() == 3) {
                e.kind = ReplayEvent::Kind::Pause;
                if (!Whole(f[2], flag)) return bad("focus flag");
                e.down = flag == 1;
            } else {
                return bad("event");
            }
            // Shared by the kinds that carry a flag, so a 2 is refused here even though it was
            // already read as false above. A wheel event leaves flag at 0 and passes.
            if (flag != 0 && flag != 1) return bad("flag");
            r.events.emplace_back(frame, e);
        } else if (f[0] == "f" && f.size() == 2) {
            uint32_t n = 0;
            if (!Whole(f[1], n) || n == 0) return bad("frame count");
            // step is still -1 until the first `t` record is read.
            if (step < 0) return bad("frames before a time step");
            // Checked before the insert, so a huge count is refused without allocating memory for
            // it.
            if (r.steps.size() + n > kMaxFrames) return bad("too many frames");
            r.steps.insert(r.steps.end(), n, step);
            pending = 0;
        } else if (f[0] == "h" && f.size() == 3) {
            uint32_t at = 0;
            uint64_t hash = 0;
            if (!Whole(f[1], at) || !Whole(f[2], hash, 16)) return bad("checkpoint");
            // A checkpoint must stand right after the frames it covers, and no two may share a
            // frame count. ReplayPlayer relies on this ascending order, as it steps through the
            // list with a single index.
            if (at != frame || (!r.checkpoints.empty() && r.checkpoints.back().first >= at))
                return bad("checkpoint out of place");
            r.checkpoints.emplace_back(at, hash);
        } else if (f[0] == "end" && f.size() == 4) {
            uint32_t n = 0;
            if (!Whole(f[1], n) || n != frame) return bad("frame total");
            if (!Whole(f[2], r.finalWorld, 16) || !Whole(f[3], r.finalStore, 16))
                return bad("end hashes");
            // Such events would carry a frame index past the last step and could not be delivered
            // by a player.
            if (pending) return bad("events after the last frame");
            ended = true;
        } else {
            return bad("unknown record");
        }
    }
    // getline ends the loop on a read error just as at the end of the file; bad() tells the two
    // apart, so a failing disk is not reported as a recording cut short.
    if (in.bad()) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    if (!ended) return bad("the end is missing (the recording was cut short)");
    return r;
}

}  // namespace rb
