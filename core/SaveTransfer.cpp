/*
 * Exports, imports and lists the saved values of a data folder from the command line. StoreSession
 * wraps the process-wide PlayerPrefs store: Open gives a session, or null with the reason printed,
 * and the destructor closes the store on whichever path a command returns. Export and show open it
 * read-only and then read the entries. Import checks the file first, opens the store for writing,
 * compares the snapshot with the stored keys and the known ranges, and then leaves the text in the
 * data folder through WriteJson::PlaceSnapshot. Snapshot file names and keys pass through
 * EscapeForTerminal before they are printed.
 */
#include "core/SaveTransfer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>

#include "core/FileText.h"
#include "core/OutputFile.h"
#include "core/SaveKeys.h"
#include "core/Serialization.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

namespace {

namespace fs = std::filesystem;
using Snapshot = Serialization<std::string, BigInt>;

// Keys named in a refusal; the rest are counted.
constexpr size_t kKeysNamed = 5;

// The preference store of a data folder, open for one command and closed with it.
class StoreSession {
public:
    // Opens the folder's store; null (with the reason on `err`) when that is not possible.
    // `forWriting`: a missing folder or store is made (import); otherwise the store is only read.
    static std::unique_ptr<StoreSession> Open(const std::string& dataDir, bool forWriting,
                                              std::ostream& err) {
        // PlayerPrefs and Platform are reached through static calls, so a session would share them
        // with a live engine and close the store under it.
        if (eng::Engine::HasCurrent()) {
            err << "save: the game is running in this process; cannot open its store\n";
            return nullptr;
        }
        // An empty dataDir leaves the platform's own folder in force; only a named one is checked
        // and set.
        if (!dataDir.empty()) {
            std::error_code ec;
            if (!forWriting && !fs::is_directory(dataDir, ec)) {
                err << "save: no data folder at " << dataDir << "\n";
                return nullptr;
            }
            if (!eng::Platform::SetDataFolder(dataDir)) {
                err << "save: cannot use the data folder " << dataDir << "\n";
                return nullptr;
            }
        }
        // Reading makes nothing: a missing per-user folder is no saved game.
        if (!forWriting && dataDir.empty() && eng::Platform::existingDataFolder().empty()) {
            err << "save: no saved game (no data folder yet)\n";
            return nullptr;
        }
        // Asked for only after the check above, which uses existingDataFolder() so that reading
        // finds out about a missing folder first.
        const std::string folder = eng::Platform::dataFolder();
        // No separator is added here, so the folder text has to bring its own; SnapshotPath()
        // relies on the same.
        const std::string prefsPath = folder + eng::PlayerPrefs::kFileName;
        if (!forWriting && !IsRegularFile(prefsPath)) {
            err << "save: no saved game in " << folder << "\n";
            return nullptr;
        }
        eng::PlayerPrefs::ClearLastRecovery();  // only a move made by this open is reported
        try {
            eng::PlayerPrefs::Open(
                eng::SqlitePrefs::Def{.path = prefsPath, .readOnly = !forWriting});
        } catch (const eng::PrefsInUseError&) {
            // This handler stands before the general one, which would otherwise take the error and
            // lose the advice to close the game.
            err << "save: the game is running with the data folder " << folder
                << "; close it first\n";
            return nullptr;
        } catch (const std::exception& e) {
            err << "save: " << e.what() << "\n";
            return nullptr;
        }
        // Made only once the store is open, so the destructor never closes one that failed to
        // open. The constructor is private, which rules out std::make_unique.
        auto session = std::unique_ptr<StoreSession>(new StoreSession());
        // A recovered store still yields a session: the user is told, and the command goes on with
        // the new, empty store.
        if (const auto& moved = eng::PlayerPrefs::lastRecovery()) {
            err << "save: the saved game " << moved->originalPath << " was damaged ("
                << moved->reason << "); it was moved to " << moved->movedPath
                << " and a new, empty store was started\n";
            eng::PlayerPrefs::ClearLastRecovery();  // told
        }
        return session;
    }

    ~StoreSession() { eng::PlayerPrefs::Close(); }

    static std::string SnapshotPath() {
        return eng::Platform::dataFolder() + WriteJson::kSnapshotFileName;
    }
    // Needs an open session, as the flag lives in the store; an absent flag counts as no import
    // waiting.
    static bool ImportWaiting() { return eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad, 0) == 1; }

private:
    StoreSession() = default;
};

// Keys in the order a reader expects: a number inside a key counts as a number ("itemSlot2"
// before "itemSlot10").
bool NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        // Digit runs are compared whole once both sides reach one. For "itemSlot2" and
        // "itemSlot10" the eight letters match, then "2" meets "10" and the shorter run is the
        // smaller number.
        if (digit(a[i]) && digit(b[j])) {
            size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            // Leading zeros go, but one digit stays, so "00" becomes "0". After that, length
            // decides before the digits do, and no conversion to an integer can overflow on a long
            // run.
            std::string_view na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            while (na.size() > 1 && na[0] == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb[0] == '0') nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            // Equal numbers may differ in written length ("03" and "3"), so each side skips its
            // own run.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // One key is used up here, and the one with less left comes first: "gold" before "gold2".
    // Equal remainders give false, as a sort's comparison must for equivalent keys.
    return a.size() - i < b.size() - j;
}

// "a, b, c and 4 more"
std::string NameSome(const std::vector<std::string>& keys) {
    // With seven keys the result names five and ends in " and 2 more"; an empty list gives empty
    // text.
    std::string text;
    for (size_t i = 0; i < keys.size() && i < kKeysNamed; ++i)
        text += (i ? ", " : "") + EscapeForTerminal(keys[i]);
    if (keys.size() > kKeysNamed) text += fmt::format(" and {} more", keys.size() - kKeysNamed);
    return text;
}

// Bytes of the well-formed UTF-8 sequence `text` starts with; 0 when it starts with none.
size_t Utf8Length(std::string_view text) {
    // Reads the first byte unchecked, so `text` must not be empty.
    const auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(0);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xbf;  // the second byte's range
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        if (c == 0xe0) lo = 0xa0;  // overlong below
        if (c == 0xed) hi = 0x9f;  // surrogates above
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        if (c == 0xf0) lo = 0x90;  // overlong below
        if (c == 0xf4) hi = 0x8f;  // past U+10FFFF above
    } else {
        // Lands here for ASCII, for continuation bytes, for 0xc0 and 0xc1, which could only start
        // overlong forms, and for 0xf5 and up.
        return 0;
    }
    // The length test comes first, so at(1) is not read past the end of a sequence that was cut
    // short.
    if (text.size() < n || at(1) < lo || at(1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((at(k) & 0xc0) != 0x80) return 0;
    return n;
}

}  // namespace

int ExportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err) {
    auto session = StoreSession::Open(dataDir, /*forWriting=*/false, err);
    if (!session) return 1;
    std::string why;
    // Tested before the entries are read, so a refused target ends the command early; `why` then
    // carries the reason.
    if (!OutputFileTarget(file, options.force, why)) {
        err << "save: nothing exported: " << EscapeForTerminal(why) << "\n";
        return 1;
    }
    Snapshot record(WriteJson::ReadSavedEntries());
    const std::string document = record.ToJson();
    if (!WriteOutputFile(file, document + "\n", options.force, why)) {
        err << "save: export failed: " << EscapeForTerminal(why) << "\n";
        return 1;
    }
    out << "Exported " << record.keys.size() << " saved values to " << EscapeForTerminal(file)
        << "\n";
    // The waiting snapshot is not part of the export, so the user is told; the result is still 0.
    if (StoreSession::ImportWaiting())
        out << "Note: an import waits for the next start of the game; the export holds the values "
               "before it\n";
    return 0;
}

int ImportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err) {
    // The file is checked in full before the store is opened for writing, so a bad path or
    // document does not create a folder or store.
    if (!IsRegularFile(file)) {
        err << "save: import failed: " << EscapeForTerminal(file)
            << " is not a readable regular file\n";
        return 1;
    }
    std::error_code sizeError;
    // The whole file is read into memory below, so its size is limited first. If the size can't be
    // found, the read goes ahead and reports its own error.
    if (const uintmax_t size = fs::file_size(file, sizeError);
        !sizeError && size > WriteJson::kMaxSnapshotBytes) {
        err << "save: import refused: " << EscapeForTerminal(file) << " holds " << size
            << " bytes, more than a save snapshot's limit of " << WriteJson::kMaxSnapshotBytes
            << "\n";
        return 1;
    }
    std::string error;
    std::optional<std::string> text = ReadFileText(file, &error);
    if (!text) {
        err << "save: import failed: " << EscapeForTerminal(error) << "\n";
        return 1;
    }
    // Checked here so that a bad file is refused at once instead of at the next start.
    auto snapshot = Snapshot::FromJson(*text, &error);
    if (!snapshot) {
        // The reason quotes the file's own text, which may hold terminal controls.
        err << "save: " << EscapeForTerminal(file)
            << " is not a save snapshot: " << EscapeForTerminal(error) << "\n";
        return 1;
    }
    auto session = StoreSession::Open(dataDir, /*forWriting=*/true, err);
    if (!session) return 1;

    // The import replaces every saved value: say what would go before a lopsided snapshot does.
    const size_t pairs = snapshot->target.size();
    if (!options.force && (pairs == 0 || snapshot->documentKeys != snapshot->documentValues)) {
        std::vector<std::string> lost;
        // Collects the stored keys that the snapshot lacks. With Gold and sapphire stored and an
        // empty snapshot, both are named as lost.
        for (const auto& [key, value] : WriteJson::ReadSavedEntries())
            if (!snapshot->target.Contains(key)) lost.push_back(key);
        if (snapshot->documentKeys != snapshot->documentValues)
            err << "save: " << EscapeForTerminal(file) << " has " << snapshot->documentKeys
                << " keys but " << snapshot->documentValues << " values; only the first " << pairs
                << " pairs would be imported";
        else
            err << "save: " << EscapeForTerminal(file) << " holds no saved values";
        if (!lost.empty())
            err << ", and the import would remove " << lost.size() << " saved values ("
                << NameSome(lost) << ")";
        err << ".\nNothing was imported; add --force to import it all the same.\n";
        return 1;
    }
    // A value no play produces for a key the game knows (an edited snapshot) is refused by name;
    // forced, it is taken at the nearer end of its range.
    std::vector<std::string> outside;
    for (const auto& [key, value] : snapshot->target.entries()) {
        const std::optional<BigInt> clamped = WriteJson::ClampToRange(key, value);
        if (!clamped) continue;
        // Relies on ClampToRange giving a value only for keys that RangeOf knows; otherwise this
        // would dereference an empty optional.
        const SaveKeys::Range range = *SaveKeys::RangeOf(key);
        // The text is built before Set replaces the value, so it shows what the file held: a
        // stageLevel of 12 is reported against 1 to 10, then becomes 10.
        outside.push_back(range.max == SaveKeys::kUnbounded
                              ? fmt::format("{} = {} (at least {})", key,
                                            WriteJson::ShortNumber(value), range.min)
                              : fmt::format("{} = {} ({} to {})", key,
                                            WriteJson::ShortNumber(value), range.min, range.max));
        snapshot->target.Set(key, *clamped);
    }
    if (!outside.empty() && !options.force) {
        err << "save: " << EscapeForTerminal(file)
            << " holds values outside their range: " << NameSome(outside)
            << ".\nNothing was imported; add --force to import them brought "
            << "into range.\n";
        return 1;
    }
    // Without a clamped value the file's own text is placed unchanged; only a corrected snapshot
    // is written out anew.
    if (!outside.empty()) *text = snapshot->ToJson();
    try {
        WriteJson::PlaceSnapshot(StoreSession::SnapshotPath(), *text);
    } catch (const std::exception& e) {
        err << "save: import failed, nothing changed: " << e.what() << "\n";
        return 1;
    }
    out << "Imported " << pairs << " saved values from " << EscapeForTerminal(file)
        << "; the next start of the game restores them\n";
    return 0;
}

int ShowSave(const std::string& dataDir, std::ostream& out, std::ostream& err) {
    auto session = StoreSession::Open(dataDir, /*forWriting=*/false, err);
    if (!session) return 1;
    const auto saved = WriteJson::ReadSavedEntries();
    // Pointers are sorted instead of the entries, so `saved` must stay alive and unchanged until
    // the listing is done.
    std::vector<const std::pair<std::string, BigInt>*> listed;
    for (const auto& entry : saved.entries()) listed.push_back(&entry);
    // Stable, so keys that NaturalLess treats as equal, such as "a1" and "a01", keep the store's
    // order.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto* a, const auto* b) { return NaturalLess(a->first, b->first); });
    for (const auto* entry : listed)
        out << EscapeForTerminal(entry->first) << " = " << ToDecimalText(entry->second) << "\n";
    // An empty store is no failure: the note goes to `err` and the result stays 0.
    if (saved.empty()) err << "save: no saved values in " << eng::Platform::dataFolder() << "\n";
    if (StoreSession::ImportWaiting())
        out << "An import waits: the next start of the game replaces these values with "
            << EscapeForTerminal(StoreSession::SnapshotPath()) << "\n";
    return 0;
}

std::string EscapeForTerminal(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [&](unsigned char c) { out += fmt::format("\\x{:02x}", c); };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Doubled so that a backslash followed by "n" in the text can be told from an escaped line
        // break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            hex(c);
        } else if (c >= 0x80) {
            // A well-formed UTF-8 sequence passes, except the C1 controls (U+0080..U+009F):
            // no overlong form, surrogate, code point past U+10FFFF or stray byte.
            const size_t n = Utf8Length(std::string_view(text).substr(i));
            // text[i + 1] is read only when n > 0, which means that the second byte exists.
            const bool ok = n > 0 && !(c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);
            if (!ok) {
                // Escapes one byte and looks again from the next, so good text after a broken lead
                // byte survives: e2 41 gives "\xe2A", and the C1 control c2 85 gives "\xc2\x85".
                hex(c);
                ++i;
                continue;
            }
            out.append(text, i, n);
            i += n;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

}  // namespace rb
