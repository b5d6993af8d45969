/*
 * Gives economy code short, stateless calls into the shop, lobby, sound and run objects of the
 * current scene. Each function looks its singleton up anew, so nothing is cached across scene
 * changes and no start order is needed. Where the object is missing, the queries return a neutral
 * value and the sounds do nothing.
 */
#include "economy/EconomyLinks.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "collection/WeaponShopManager.h"
#include "core/LoadinManager.h"
#include "economy/GoldManager.h"
#include "lobby/UIManager.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "sound/SoundM.h"
#include "stage/EnemyManager.h"
#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb::EconomyLinks {

BigInt ReferencePrice() {
    const WeaponShopManager* shop = WeaponShopManager::instance;
    if (!shop || shop->weaponList.empty()) return 0;
    // The record only grows through merges; one beyond the catalogue (a hand-edited save) prices
    // as the last sword.
    const size_t last = shop->weaponList.size() - 1;
    // Raising a negative id to 0 must come before the cast, since -1 as size_t would be huge and
    // select the last sword. GoldManager::ReferencePrice applies the same limits, so change the
    // two together.
    const size_t id = std::min(static_cast<size_t>(std::max(shop->newWeaponId, 0)), last);
    return shop->weaponList[id].orgGold;
}

int RouletteMultiplier() {
    const GoldManager* gold = GoldManager::instance;
    const int m = gold && gold->rouletteMultiplier ? gold->rouletteMultiplier() : 1;
    // Any value other than 2 counts as 1, so a stray number cannot scale a payout.
    return m == 2 ? 2 : 1;
}

std::string SystemText(int index) {
    return TranslationManager::TextOf(texts::TableKey("systemText", index));
}

std::string WithValue(std::string_view text, std::string_view value) {
    return TranslationManager::ReplacePlaceholder(text, value);
}

void ShowInfo(const std::string& text) {
    if (UIManager* lobby = UIManager::instance)
        lobby->InfoScreenTextSet(text);
    else
        spdlog::info("GOLD: {}", text);
}

void PlayPayoutSound() {
    if (SoundM* sound = SoundM::instance) sound->CoinSound01();
}

// =============================================================================================
// The run

BigInt StageCoinValue() {
    return EnemyManager::instance ? EnemyManager::instance->enemyGold : BigInt(1);
}

int32_t GoldPowerCount() {
    return EnemyManager::instance ? EnemyManager::instance->goldUp : 0;
}

bool MagnetRunning() {
    return InputMgr::instance && InputMgr::instance->magnetEvent;
}

bool StarRunning() {
    return InputMgr::instance && InputMgr::instance->starEvent;
}

// Empty if either the input manager or its player reference is missing; z is dropped.
std::optional<eng::Vector2> PlayerPoint() {
    InputMgr* input = InputMgr::instance;
    PlayerController* girl = input ? input->player.Get() : nullptr;
    if (!girl) return std::nullopt;
    const eng::Vector3 p = girl->transform().position();
    return eng::Vector2{p.x, p.y};
}

CoinBonuses RunCoinBonuses() {
    const LoadinManager* levels = LoadinManager::instance;
    if (!levels) return {};
    // Designated initialisers must follow the order in which the struct declares its fields.
    return {.mon_Gold_Recv = levels->mon_Gold_Recv,
            .treasure_Gold_Recv = levels->treasure_Gold_Recv,
            .bonus_Gold_Recv = levels->bonus_Gold_Recv,
            .clothOptionGoldUp = levels->clothOptionGoldUp};
}

void PlayCoinSound() {
    if (SoundM* sound = SoundM::instance) sound->CoinSound();
}

}  // namespace rb::EconomyLinks
