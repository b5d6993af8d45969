/*
 * Fetches and fills in the player's messages, shows them and reads the roulette's multiplier,
 * looking the gold manager up afresh on each call and coping when it or its link is unset.
 */
#include "economy/ShopMessages.h"

#include <spdlog/spdlog.h>

#include "economy/GoldManager.h"
#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb::ShopMessages {

std::string System(int index) {
    return TranslationManager::TextOf(texts::TableKey("systemText", index));
}

std::string With(std::string_view text, std::string_view value) {
    return TranslationManager::ReplacePlaceholder(text, value);
}

void Show(const std::string& text) {
    const GoldManager* gold = GoldManager::instance;
    if (gold && gold->links.info)
        gold->links.info(text);
    else
        spdlog::info("LOBBY: {}", text);
}

int RouletteMultiplier() {
    const GoldManager* gold = GoldManager::instance;
    const int m = gold && gold->links.rouletteMultiplier ? gold->links.rouletteMultiplier() : 1;
    // Values other than 2, such as 0 or 3, count as 1.
    return m == 2 ? 2 : 1;
}

}  // namespace rb::ShopMessages
