#pragma once
// InputMgr: the game scene's hub for the girl. It holds the reference through which the stage and
// the monsters reach her, turns a touch that lands on no on-screen control into a jump (the host
// turns Space and Up into such touches), runs the magnet and star items, the costume's thunder
// button with its cooldown and pausing, holds the run's clear and failure screens, and shows short
// messages in the info box (DialogueInfoScreenSet).
//
// Items:   magnet  off -> on (coins fly to her; a magnet taken while one runs refills it) -> off
//          star    off -> on (invincible, dashing, attracting coins, flashing) -> off; a star
//                  taken while one is on is ignored
// Thunder: hidden -> cooling down (60 s) -> ready -> (pressed) cooling down
// Pause:   running <-> paused (time scale 0). The window losing focus pauses; Escape opens the
//          pause screen and closes it again; coming back keeps the game paused until resume.
//          Resume keeps the game paused while the power choice's screen is open.
// The countdowns run on game time, so a paused game stops them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace eng {
class SpriteRenderer;
class Text;
}  // namespace eng

namespace rb {

class ObjectPooler;
class PlayerController;

class InputMgr : public eng::Component {
public:
    /// The live input manager of the game scene; null when there is none.
    static InputMgr* instance;

    /// What the hub asks of the stage above it. The game scene wires these; unset, there is no
    /// stage (the thunder does nothing, no power choice is open).
    struct Links {
        std::function<bool()> thunder;          ///< the stage's thunder starts; false: no stage
        std::function<bool()> powerChoiceOpen;  ///< the level-up choice's screen is open
    };
    Links links;

    // --- references (set by the scene) ---
    eng::Ref<PlayerController> player;             ///< the girl
    eng::Ref<eng::GameObject> clearScreen;         ///< the stage-clear panel
    eng::Ref<eng::Text> clearRw;                   ///< its reward text
    eng::Ref<eng::GameObject> failedScreen;        ///< the failure panel
    eng::Ref<eng::Text> failedTip;                 ///< its tip (null: the tip goes to the info box)
    eng::Ref<eng::GameObject> pauseScreen;         ///< the pause panel
    eng::Ref<eng::GameObject> loading;             ///< the cover shown as the scene starts
    eng::Ref<eng::GameObject> dialogueInfoScreen;  ///< the info box
    ObjectPooler* infoTextObj = nullptr;           ///< pool of message lines (each with a Text)
    eng::Ref<eng::GameObject> currentdialoqueInfoTextObj;  ///< the newest line
    float infoLineHeight = 44;  ///< distance between lines in the box, canvas units

    // --- thunder button (set by the scene) ---
    eng::Ref<eng::GameObject> skillIcon;    ///< the button; shown with the costume that grants it
    eng::Ref<eng::Text> skillCountText;     ///< seconds of cooldown left ("" when ready)
    eng::Ref<eng::GameObject> skillOnImg;   ///< the cover shown while it cools down
    eng::Ref<eng::GameObject> magnetTimer;  ///< shown while the magnet lasts (may be unset)
    eng::Ref<eng::GameObject> starTimer;    ///< shown while the star lasts (may be unset)

    // --- thunder state ---
    int32_t skillcount = 0;  ///< seconds of cooldown left
    bool skillOn = false;    ///< the button is ready

    // --- item state ---
    bool magnetEvent = false;           ///< the magnet runs: coins fly to the girl
    int32_t magnetEventcount = 0;       ///< magnet time left, steps of 0.1 s
    int32_t magnetEventcountQuest = 0;  ///< magnets taken in total ("questPoint1")
    bool starEvent = false;             ///< the star runs: invincible
    int32_t starEventcount = 0;         ///< star time left, steps of 0.1 s
    int32_t starEventcountQuest = 0;    ///< stars taken in total ("questPoint2")

    // --- lifecycle ---
    void Awake() override;  ///< becomes instance, or destroys its object when one lives
    void Start() override;  ///< reads the quest counters, hides the thunder button
    /// Escape toggles the pause screen; a press this frame over no UI makes her jump (not while
    /// paused).
    void Update() override;
    void OnApplicationPause(bool paused) override;  ///< losing focus pauses
    void OnDestroy() override;                      ///< clears instance when it is this one

    // --- items ---
    /// The magnet item: coins fly to her for 10 s + 0.1 s per artifact level.
    void MagnetEventSet();
    /// The star item: invincible, full health, a dash and the magnet for 5 s + 0.1 s per artifact
    /// level; the waves return to normal size for the last 3 s.
    void StarEventSet();

    // --- thunder ---
    /// Shows the thunder button and starts its first 60 s cooldown (the costume that grants it).
    void ThunderSkillSet();
    /// The thunder button: when ready, strikes every monster and cools down again.
    void ThunderSkill();

    // --- pausing ---
    void PauseScreenOn();   ///< time scale 0, the pause screen shown
    void PauseScreenOff();  ///< the pause screen hidden; time runs unless the power choice is open
    bool paused() const;    ///< the pause screen is open

    // --- messages ---
    /// One message line in the info box: older lines turn grey, each line goes after 2.5 s, the
    /// box hides once the newest line is gone.
    void DialogueInfoScreenSet(const std::string& tex);
    void SystemInfo(int index);  ///< system text `index` in the info box

    // --- routines ---
    eng::Routine MagnetEventCo();   ///< the magnet's countdown
    eng::Routine StarEventCo();     ///< the star's countdown and flashing
    eng::Routine ThunderSkillCo();  ///< the thunder button's cooldown

private:
    eng::Routine HideInfoBoxCo();
    void SaveQuest(int quest, int32_t value);
    void EndStar();
    bool duplicate_ = false;
    bool magnetCountdown_ = false;  // the magnet's countdown routine runs
    eng::RoutineHandle thunderCo_;
    std::vector<eng::Color> clothColours_;  // the costume's colours before the star
};

}  // namespace rb
