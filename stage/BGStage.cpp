#include "stage/BGStage.h"

#include <fmt/format.h>

#include "lobby/TranslationManager.h"
#include "lobby/UIManager.h"
#include "lobby/texts/TextCatalogue.h"
#include "stage/EnemyManager.h"

namespace rb::BGStage {

namespace {
// The stage manager gains its map, mode and monster choice with the stage flow; until then a run
// plays map 0 in normal mode.
template <class M>
Info ReadFrom(const M& m) {
    Info info;
    if constexpr (requires { m.mapLevel; }) info.mapLevel = m.mapLevel;
    if constexpr (requires { m.infiniteMode; }) info.infiniteMode = m.infiniteMode;
    return info;
}

template <class M>
void MonsterSetOn(M& m, int map) {
    if constexpr (requires { m.MonsterSet(map); }) m.MonsterSet(map);
}
}  // namespace

Info Read() {
    return EnemyManager::instance ? ReadFrom(*EnemyManager::instance) : Info{};
}

void MonsterSet(int map) {
    if (EnemyManager::instance) MonsterSetOn(*EnemyManager::instance, map);
}

std::string MapName(int bgNum, bool random) {
    // A map drawn at random reads as its number and the random map's name ("8. Random Map").
    const std::string key = texts::TableKey("mapNameText", bgNum);
    if (random || !TranslationManager::HasText(key))
        return fmt::format("{}. {}", bgNum + 1, TranslationManager::TextOf("randomMapText"));
    return TranslationManager::TextOf(key);
}

void StageBarSet() {
    if (UIManager::instance) UIManager::instance->StageBarSet();
}

}  // namespace rb::BGStage
