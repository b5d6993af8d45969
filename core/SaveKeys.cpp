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

}  // namespace rb::SaveKeys
