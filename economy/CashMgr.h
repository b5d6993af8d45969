#pragma once
// CashMgr: the lobby's shop and wardrobe. The wardrobe holds ten costumes: a picture opens its
// detail panel, the wear button dresses the girl (fourteen parts swapped, saved as "clothId")
// or undresses her. Costumes 1 and 3 are bought with gems (strictly more than 500 / 100); the
// other costumes, the gem packs, the ad removal (with six more inventory slots) and the merge
// button are offers bought through the purchase service, each "Sold out." once owned. Two
// rewarded-ad buttons pay 20 gems and three reference prices of gold, each at most once an hour.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/PurchaseService.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class SpriteResolver;
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class CashMgr : public eng::Component, public eng::PurchaseListener {
public:
    static CashMgr* instance;  ///< the live one; null when there is none
    /// The live one, or null (also while it is being destroyed).
    static CashMgr* Instance();

    static constexpr int kCostumes = 10;
    static constexpr int kParts = 14;
    static constexpr int64_t kAdCooldown = 3600;  ///< seconds between two rewards of an ad button
    static constexpr double kCheckFirst = 1, kCheckNext = 10;  ///< the ad check, seconds
    /// The fourteen parts of the girl, in dressing order (the run dresses the same way).
    static const std::array<const char*, kParts>& ClothParts();
    /// The label of `part` for "clothId" `saved` (0 none, k + 2 costume k): "body", "body_3".
    static std::string ClothLabel(const char* part, int32_t saved);

    /// What the shop asks of other subsystems, wired by the scene.
    struct Links {
        std::function<void(int)> showAd;    ///< plays the rewarded ad for reward 3 or 4
        std::function<void()> addSlots;     ///< unlocks the six extra inventory slots
        std::function<void()> mergeButton;  ///< unlocks the merge button
        std::function<void()> adsRemoved;   ///< rewards come without ads from now on
        std::function<std::string(const std::string&)> text;  ///< a text by its key
    } links;

    // --- wardrobe ---
    int32_t clothId = -1;                ///< worn: k + 1 for costume k, -1 none
    int32_t curclothId = 0;              ///< shown in the detail panel
    std::vector<int32_t> buyCostumeSet;  ///< 1 when owned, one per costume
    std::vector<eng::Ref<eng::Button>> buyCostumeSetButton;
    std::vector<eng::Ref<eng::Text>> buyCostumeSetText;
    std::array<eng::SpriteResolver*, kParts> sprReCloth{};  ///< the lobby girl's parts
    std::vector<eng::SpritePtr> clothSprites;               ///< large pictures by costume
    eng::Ref<eng::GameObject> costumePanel;
    eng::Ref<eng::UIImage> costumeIconL;
    eng::Ref<eng::Text> costumeTitle, costumeTitle01;          ///< name, description
    eng::Ref<eng::Text> clothWearText;                         ///< its parent is the wear button
    eng::Ref<eng::GameObject> clothDiaIcon01, clothDiaIcon02;  ///< gem icons of costumes 3, 1

    // --- ad buttons ---
    eng::Ref<eng::GameObject> adButtonImg02, adButtonImg03;  ///< cooldown covers
    bool adButtonOn02 = false, adButtonOn03 = false;
    int64_t lastTime = 0;  ///< last reward of the button being examined
    eng::Ref<eng::Text> adGold03Text;

    // --- offers ---
    eng::Ref<eng::Button> adRemoveButton, mergeButton;
    eng::Ref<eng::Text> adRemoveScript, mergeButtonText;
    eng::Ref<eng::GameObject> loadingImg;  ///< the waiting cover while an offer completes
    int rewardsTaken = 0;                  ///< shop ad rewards since the lobby started

    // --- lifecycle ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- wardrobe operations ---
    void CostumeTouch(int id);
    void Getcloth();
    void Resetcloth();
    void LoadingCloth();
    void BuyCostumeSet01();
    void BuyCostumeSet03();
    /// The costume offers 0, 2, 4..9: bought through the purchase service.
    void BuyCostumeOffer(int n);
    void AllClothTextSet(int n);
    bool Owns(int n) const;

    // --- ad buttons ---
    void AdButton02On();
    void AdButton03On();
    void AdButton02RW();
    void AdButton03RW();
    /// "Activates after {###}": the time until the examined button unlocks (lastTime + 1 h).
    void InfoAdLimit();
    /// One pass of the ad check: the gold label, and the buttons whose hour has passed.
    void AdCheck();

    // --- offers (bought through the purchase service; the grants below follow a purchase) ---
    void BuyDia(int gems);  ///< 800, 4000 or 150000
    void BuyAdRemove();
    void BuyMergeButton();
    void Dia_800();
    void Dia_4000();
    void Dia_15000();
    void AdRemove();
    void MergeButton();
    void SetLoadingImg();
    void CloseLoadingImg();

    // --- purchase notifications ---
    void OnPurchaseFinished(const std::string& offerId, eng::PurchaseResult result) override;

private:
    void Purchase(const std::string& id, const std::string& title, const std::string& grants);
    void GrantOffer(const std::string& id);
    void SoldOut(const eng::Ref<eng::Button>& button, const eng::Ref<eng::Text>& label);
    std::string Text(const std::string& key) const;
    eng::Routine AdCheckRoutine();
};

}  // namespace rb
