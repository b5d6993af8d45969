#pragma once
// A preference store held in memory only: the fake that tests install with
// PlayerPrefs::UseBackend, and the store used when no file was opened. Same kind rules as the
// SQLite store; `refuseWrites` makes every write fail as a full disk would.
#include "engine/platform/PrefsBackend.h"
#include "engine/platform/PrefsWrites.h"

namespace eng {

class MemoryPrefs : public PrefsBackend {
public:
    MemoryPrefs() { writes_.Prepare(entries_); }

    // --- reads ---
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int32_t> GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;

    // --- writes ---
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int32_t value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // --- bulk (one transaction) ---
    std::vector<PrefsTextEntry> TextEntries() const override;
    std::vector<std::pair<std::string, PrefsValue>> Entries() const override;
    void ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                            std::span<const PrefsIntEntry> integers) override;
    bool writable() const override { return !refuseWrites; }

    // --- for tests ---
    /// While true every write throws PrefsWriteError and changes nothing.
    bool refuseWrites = false;
    /// Every entry, as stored.
    const PrefsMap& entries() const { return entries_; }

private:
    void CheckWritable(std::string_view key) const;
    PrefsMap entries_;
    PrefsWrites writes_;
};

}  // namespace eng
