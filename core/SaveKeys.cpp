#include "core/SaveKeys.h"

namespace rb::SaveKeys {

namespace {
// A literal followed directly by the index in decimal: no separator, no zeros added.
std::string Indexed(const char* literal, int index) {
    std::string key(literal);
    key += std::to_string(index);
    return key;
}
}  // namespace

std::string ItemSlot(int slot) {
    return Indexed("itemSlot", slot);
}
std::string WeaponAtk(int swordId) {
    return Indexed("weaponAtk", swordId);
}
std::string ItemLevel(int swordId) {
    return Indexed("itemLevel", swordId);
}
std::string SkillLevel(int artifact) {
    return Indexed("SkillLevel", artifact);
}
std::string BuyCostumeSet(int costume) {
    return Indexed("buyCostumeSet0", costume);
}
std::string QuestPoint(int quest) {
    return Indexed("questPoint", quest);
}

std::optional<Range> RangeOf(std::string_view key) {
    for (const KeyRange& row : kRanges) {
        const std::string_view literal(row.key);
        if (!row.indexed) {
            if (key == literal) return row.range;
            continue;
        }
        // The literal, then an index in decimal without leading zeros ("itemSlot12").
        if (!key.starts_with(literal) || key.size() == literal.size()) continue;
        const std::string_view index = key.substr(literal.size());
        if (index.size() > 1 && index[0] == '0') continue;
        if (index.find_first_not_of("0123456789") == std::string_view::npos) return row.range;
    }
    return std::nullopt;
}

}  // namespace rb::SaveKeys
