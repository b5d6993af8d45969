#pragma once
// Where PlayerPrefs keeps its entries. An entry is either a text or a 32-bit integer; a key holds
// one kind at a time, and setting either kind replaces whatever the key held before.
//
// Contract for every back-end:
//   - a read of a key that holds the other kind, or nothing, gives no value (std::nullopt);
//   - a write is durable when it returns, or it throws PrefsWriteError and changes nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

/// One entry's value: text or integer.
using PrefsValue = std::variant<std::string, int32_t>;

/// A text entry: key and text.
using PrefsTextEntry = std::pair<std::string, std::string>;
/// An integer entry: key and value.
using PrefsIntEntry = std::pair<std::string, int32_t>;

/// Key to value, looked up by string_view without a copy (the back-ends' in-memory table).
struct PrefsKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using PrefsMap = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    // --- reads ---
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int32_t> GetInt(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;  ///< an entry of either kind exists

    // --- writes (throw PrefsWriteError) ---
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;  ///< no-op for an absent key
    virtual void DeleteAll() = 0;

    // --- bulk: the save store's complete backup and its restore ---
    /// Every text entry, ordered by key. Integer entries are not listed.
    virtual std::vector<PrefsTextEntry> TextEntries() const = 0;
    /// Every entry of both kinds, ordered by key (a replay's starting store, its comparisons).
    virtual std::vector<std::pair<std::string, PrefsValue>> Entries() const = 0;
    /// One transaction: every text entry is erased, then each of `entries` is written as a text
    /// entry (replacing an integer under the same key), and each of `integers` as an integer
    /// entry; other integer entries stay. All or nothing: a refusal throws PrefsWriteError and
    /// leaves every entry as it was.
    virtual void ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                                    std::span<const PrefsIntEntry> integers) = 0;

    // --- durability ---
    /// Makes every committed write survive a power loss too, not only a killed process (throws
    /// PrefsWriteError when the disk refuses). Nothing to do for a store without a file.
    virtual void Flush() {}
    /// False when the store can be read but not written (a read-only file): every write fails.
    virtual bool writable() const { return true; }
};

}  // namespace eng
