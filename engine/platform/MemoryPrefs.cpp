/*
 * Keeps preference entries in a hash table that lives as long as the object. Reads look a key up
 * and give its value only if it has the kind asked for. Writes first pass CheckWritable, which
 * throws before the table is touched, so a refused write leaves it as it was. Single sets then go
 * through writes_, which reuses strings and spare nodes.
 */
#include "engine/platform/MemoryPrefs.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/PrefsWriteError.h"

namespace eng {

std::optional<std::string> MemoryPrefs::GetString(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // get_if gives null when the variant holds the integer, so a key set with SetInt reads as
    // absent here.
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

std::optional<int32_t> MemoryPrefs::GetInt(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    if (const auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return std::nullopt;
}

bool MemoryPrefs::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void MemoryPrefs::CheckWritable(std::string_view key) const {
    if (!refuseWrites) return;
    // DeleteAll passes an empty key, which picks the message about erasing the store.
    if (key.empty())
        throw PrefsWriteError("", "PREFS: could not erase the store: it refuses writes");
    throw PrefsWriteError(std::string(key),
                          fmt::format("PREFS: could not save '{}': the store refuses writes", key));
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    CheckWritable(key);
    writes_.PutText(entries_, key, value);
}

void MemoryPrefs::SetInt(std::string_view key, int32_t value) {
    CheckWritable(key);
    writes_.PutInt(entries_, key, value);
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    // Checked before the lookup, so a refusing store throws even for an absent key.
    CheckWritable(key);
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

void MemoryPrefs::DeleteAll() {
    CheckWritable("");
    entries_.clear();
}

// --- bulk ---

std::vector<PrefsTextEntry> MemoryPrefs::TextEntries() const {
    std::vector<PrefsTextEntry> out;
    for (const auto& [key, value] : entries_)
        if (const auto* text = std::get_if<std::string>(&value)) out.emplace_back(key, *text);
    // The hash table has no order of its own; pairs compare by key first and keys are unique, so
    // this orders by key.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<std::string, PrefsValue>> MemoryPrefs::Entries() const {
    std::vector<std::pair<std::string, PrefsValue>> out(entries_.begin(), entries_.end());
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return out;
}

void MemoryPrefs::ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                                     std::span<const PrefsIntEntry> integers) {
    CheckWritable(entries.empty() ? std::string_view() : std::string_view(entries.front().first));
    std::erase_if(entries_,
                  [](const auto& kv) { return std::holds_alternative<std::string>(kv.second); });
    for (const auto& [key, text] : entries) entries_.insert_or_assign(key, PrefsValue(text));
    // Integers go in last, so a key in both lists ends as the integer: "A" with "x" and then "A"
    // with 5 leaves 5.
    for (const auto& [key, value] : integers) entries_.insert_or_assign(key, PrefsValue(value));
}

}  // namespace eng
