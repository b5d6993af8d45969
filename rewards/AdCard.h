#pragma once
// AdCard: the full-screen card the local advertising service shows for an ad: a promotion of one
// of the game's own features, a countdown and a close button. It runs the service's countdown
// every frame in real time (a paused game still counts), so running out completes the ad and
// the close button before that skips it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace eng {
class LocalAds;
class Text;
}  // namespace eng

namespace rb {

class AdCard : public eng::Component {
public:
    // --- scene data ---
    eng::Ref<eng::GameObject> card;                       ///< shown while an ad plays
    eng::Ref<eng::Text> promo;                            ///< the feature promoted
    eng::Ref<eng::Text> countdown;                        ///< "Reward in 3 s"
    std::vector<std::string> promoKeys;                   ///< text keys, shown in turn
    std::function<std::string(const std::string&)> text;  ///< a text by its key

    void Awake() override;  ///< presents the installed local service, if it is one
    void Update() override;
    void OnDestroy() override;
    /// The close button.
    void Close();

private:
    void Shown();
    void Refresh();
    eng::LocalAds* ads_ = nullptr;
    size_t next_ = 0;
};

}  // namespace rb
