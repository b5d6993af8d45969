// GoldManager in the real lobby: the top bar shows both currencies, the gems-for-gold offer pays
// ten reference prices of the sword shop, and its messages reach the lobby's info box.
#include <gtest/gtest.h>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Loads the lobby scene with a chosen gem balance and puts the gold manager found there through
// its gem and gold operations. The save is filled first, then the scene loads, and from there on
// the managers are reached through their static instances. A purchase is checked wherever the
// balance shows: the manager's own fields, its labels, the stored preferences and the info box.
class GoldLobbyTest : public SceneFixture {
protected:
    GoldManager& LoadLobby(int gems) {
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::Sapphire, gems);
        WriteJson::instance->SetBigInt(SaveKeys::Gold, 5000);
        engine->LoadSceneNow("Lobby");
        host->Step(2);
        EXPECT_NE(GoldManager::instance, nullptr);
        EXPECT_NE(UIManager::instance, nullptr);
        EXPECT_NE(WeaponShopManager::instance, nullptr);
        return *GoldManager::instance;
    }
    std::string InfoText() {
        UIManager* ui = UIManager::instance;
        // Without a UI manager or its text this gives an empty string, so a comparison fails with
        // a readable message instead of a crash.
        return ui && ui->infoText ? ui->infoText->text : std::string();
    }
};

TEST_F(GoldLobbyTest, TheGemOfferPaysTenReferencePricesAndSaysSoInTheInfoBox) {
    GoldManager& gold = LoadLobby(130);
    const BigInt price = GoldManager::ReferencePrice();
    ASSERT_GT(price, 0) << "the sword shop's catalogue gives the reference price";
    const BigInt before = gold.gold;
    EXPECT_EQ(gold.sapphireText->text, "130");

    gold.AddGoldBonus();
    // 130 - 100 = 30: the offer costs 100 gems, and the rest is too little for a second purchase
    // below.
    EXPECT_EQ(gold.sapphire, 30);
    EXPECT_EQ(gold.gold, before + 10 * price);
    EXPECT_EQ(gold.label->text, GoldManager::GetGoldText(before + 10 * price));
    EXPECT_EQ(gold.sapphireText->text, "30");
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Sapphire), "30");
    EXPECT_EQ(InfoText(), TranslationManager::ReplacePlaceholder(
                              TranslationManager::SystemText(GoldManager::kReceivedGold),
                              GoldManager::GetGoldText(10 * price)));

    gold.AddGoldBonus();  // 30 gems are not enough
    EXPECT_EQ(gold.sapphire, 30);
    EXPECT_EQ(InfoText(), TranslationManager::SystemText(GoldManager::kNotEnoughGems));

    gold.AddSapphire(50);
    EXPECT_EQ(InfoText(), TranslationManager::ReplacePlaceholder(
                              TranslationManager::SystemText(GoldManager::kReceivedGems), "50"));
    // The comparison above would also hold if the translated text had no placeholder, as both
    // sides would then lack the number; this one demands that the number appears.
    EXPECT_NE(InfoText().find("50"), std::string::npos);
}

}  // namespace
}  // namespace rb::test
