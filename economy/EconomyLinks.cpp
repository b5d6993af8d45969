#include "economy/EconomyLinks.h"

#include <spdlog/spdlog.h>

namespace rb::EconomyLinks {

BigInt ReferencePrice() {
    // The sword shop of the lobby is not part of the game yet: no catalogue, no reference price.
    return 0;
}

int RouletteMultiplier() {
    return 1;
}

std::string SystemText(int index) {
    // English entries of the system texts the economy shows, until the translation tables hold
    // them in every language.
    switch (index) {
        case kReceivedGold:
            return "Received {###} gold.";
        case kNotEnoughGems:
            return "Not enough gems.";
        case kReceivedGems:
            return "Received {###} gems.";
        case kAddSuffix:
            return " Add";
        default:
            return {};
    }
}

std::string WithValue(std::string text, const std::string& value) {
    static constexpr std::string_view kSlot = "{###}";
    for (size_t at = text.find(kSlot); at != std::string::npos;
         at = text.find(kSlot, at + value.size()))
        text.replace(at, kSlot.size(), value);
    return text;
}

void ShowInfo(const std::string& text) {
    spdlog::info("GOLD: {}", text);
}

void PlayPayoutSound() {}

}  // namespace rb::EconomyLinks
