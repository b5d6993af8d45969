#pragma once
// Writes into a store's in-memory table that allocate nothing in play: a value is copied into the
// string it replaces, and a key written for the first time takes a node made when the store
// opened (room for a save's new keys: kills, clears and gold first counted in a run).
#include <string_view>
#include <vector>

#include "engine/platform/PrefsBackend.h"

namespace eng {

class PrefsWrites {
public:
    /// Makes the spare nodes and the table's buckets for them.
    void Prepare(PrefsMap& table);
    void PutText(PrefsMap& table, std::string_view key, std::string_view text);
    void PutInt(PrefsMap& table, std::string_view key, int32_t value);
    size_t spare() const { return spare_.size(); }

private:
    static constexpr size_t kSpareNodes = 64;
    std::vector<PrefsMap::node_type> spare_;

    // The entry of `key`, made from a spare node when there is one.
    PrefsValue& Slot(PrefsMap& table, std::string_view key);
};

}  // namespace eng
