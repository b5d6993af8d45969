#pragma once
// RouletteManager: the roulette's buttons, its reward screen and the payment. The spin button
// spins the wheel; the pre-spin ad doubles the prize (ad2x01), the reward screen's ad doubles it
// again (ad2x02), so a prize is worth up to four times its base. The multipliers last from their
// ad to the next payment, also across closing the screen.
#include <cstdint>

#include "core/BigInt.h"
#include "engine/Engine.h"
#include "rewards/Roulette.h"

namespace eng {
class Button;
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class RouletteManager : public eng::Component {
public:
    static RouletteManager* instance;  ///< the live one; null when there is none

    // --- scene data ---
    eng::Ref<Roulette> roulette;
    eng::Ref<eng::Button> buttonSpin, ad2xbtn, ad4xbtn;
    eng::Ref<eng::GameObject> rouletteRwScreen, touchEnable, doubleEff;
    eng::Ref<eng::UIImage> rwIcon;
    eng::Ref<eng::Text> rwText;

    // --- state ---
    int32_t ad2x01 = 1, ad2x02 = 1;  ///< the two doublings, each 1 or 2
    int32_t id = 0;                  ///< index of the won piece
    RoulettePieceData curSelectedData;

    // --- lifecycle ---
    void Awake() override;  ///< becomes instance and binds the spin button
    void OnDestroy() override;

    // --- operations ---
    /// A spin was paid for: touches are blocked and the button waits.
    void SpinStarted();
    /// The wheel stopped on `piece`: the reward screen opens.
    void EndOfSpin(const RoulettePieceData& piece);
    /// The pre-spin double ad was watched.
    void AD2x();
    /// The reward screen's double ad was watched: doubles again and pays.
    void AD4x();
    /// "Just receive": pays the prize and resets the multipliers.
    void GetReward();
    /// The amount piece `index` pays now, as its message would show it (gold as gold text).
    BigInt PaidAmount(const RoulettePieceData& piece) const;

private:
    void SetPressable(const eng::Ref<eng::Button>& b, bool on);
};

}  // namespace rb
