/*
 * Writes entries into a map from a stock of nodes and strings made ahead. Prepare fills the stock,
 * and Slot takes one node from it for a new key. Once the stock is empty, new keys allocate as
 * usual.
 */
#include "engine/platform/PrefsWrites.h"

#include <string>

namespace eng {

namespace {
constexpr size_t kKeyRoom = 48;   // the longest save key, with room
constexpr size_t kTextRoom = 32;  // a number's digits, or a short text
}  // namespace

void PrefsWrites::Prepare(PrefsMap& table) {
    PrefsMap made;
    // Tops the stock up to 64: with 60 left it makes keys 60 to 63, distinct so that none is
    // dropped as a duplicate.
    for (size_t i = spare_.size(); i < kSpareNodes; ++i) {
        std::string key = std::to_string(i);
        key.reserve(kKeyRoom);
        std::string text;
        text.reserve(kTextRoom);
        made.emplace(std::move(key), PrefsValue(std::move(text)));
    }
    while (!made.empty()) spare_.push_back(made.extract(made.begin()));
    table.reserve(table.size() + spare_.size());
}

PrefsValue& PrefsWrites::Slot(PrefsMap& table, std::string_view key) {
    if (auto it = table.find(key); it != table.end()) return it->second;
    if (spare_.empty()) return table.emplace(std::string(key), PrefsValue()).first->second;
    PrefsMap::node_type node = std::move(spare_.back());
    spare_.pop_back();
    // A key can be changed only while its node is outside the map; assign reuses the room reserved
    // in it.
    node.key().assign(key);
    return table.insert(std::move(node)).position->second;
}

void PrefsWrites::PutText(PrefsMap& table, std::string_view key, std::string_view text) {
    PrefsValue& slot = Slot(table, key);
    if (auto* s = std::get_if<std::string>(&slot))
        s->assign(text);
    else
        slot = std::string(text);
}

void PrefsWrites::PutInt(PrefsMap& table, std::string_view key, int32_t value) {
    Slot(table, key) = value;
}

}  // namespace eng
