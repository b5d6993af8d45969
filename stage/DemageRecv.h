#pragma once
// DemageRecv: a floating number of the run, on a world-space label. Damage numbers come from the
// stage's pool `demageObj01` and show over a hit monster (white, or orange-red for a critical
// hit, each with its pop-and-fade animation); gold labels come from the gold manager's pool
// `coinText`, read "+" and the amount, and keep the colour of their template. Every label rises
// and is put back into its pool 0.6 s after it was shown.
#include <string>

#include "engine/Engine.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace rb {

class DemageRecv : public eng::Component {
public:
    static constexpr char kNormalState[] = "alphaAni01";    ///< a normal damage number
    static constexpr char kCriticalState[] = "alphaAni02";  ///< a critical damage number

    // --- parts (scene data) ---
    eng::Ref<eng::Text> demageText;  ///< the label's text
    eng::Animator* ani = nullptr;    ///< its animator; found on the object when not set

    // --- state ---
    bool cri = false;   ///< the damage was a critical hit
    bool gold = false;  ///< a gold label (set when used for a coin); false on damage numbers

    // --- lifecycle ---
    void Awake() override;  ///< finds the animator when the scene did not set it

    // --- operations ---
    /// Sets the label's text.
    void SetText(std::string text);
    /// A damage number: colour and animation by `cri`. Any label: put away after 0.6 s.
    void DestroyWaitSec();
    /// Starts the rise: 57 steps of 0.2 units, one every 0.02 s (until the label is put away).
    void CoinEffecCoButton();
    /// Starts the slow rise: the same timing, steps of 0.02 units.
    void CoinEffecCoButton01();

    // --- routines ---
    eng::Routine DestroyWaitSecCo();  ///< puts the label away after 0.6 s
    eng::Routine CoinEffecCo();       ///< the rise
    eng::Routine CoinEffecCo01();     ///< the slow rise

private:
    eng::Routine Rise(float step);
};

}  // namespace rb
