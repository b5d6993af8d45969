#pragma once
// The lobby's screens, one builder per screen file in this folder. Each builds its objects under
// the lobby canvas, binds its buttons to the UIManager's operations, and returns what it made;
// LobbyScene.cpp hands the parts to the UIManager in one place.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "scenes/ui/Widgets.h"

namespace eng {
class SpriteResolver;
class Text;
}  // namespace eng

namespace rb {
class UIManager;
class TouchPlayer;
class ObjectPooler;
}  // namespace rb

namespace rb::lobby {

// --- layout shared by the screens (reference pixels from the screen's centre) ---
inline constexpr eng::Vector2 kOnPlace{0, 0};          ///< where home or the collection stands
inline constexpr eng::Vector2 kOffPlace{0, -1600};     ///< below the screen, out of sight
inline constexpr eng::Vector2 kHomeStand{-330, -222};  ///< the girl's feet on the home screen
inline constexpr eng::Vector2 kCollectionStand{-470, -222};  ///< and on the collection screen
inline constexpr int kStagesPerMap = 10;

/// The texts the screens show: the translation tables' entries, looked up by the scene.
struct LobbyTexts {
    std::function<std::string(int)> system;           ///< systemText[k]
    std::function<std::string(const char*)> caption;  ///< a lobby caption by its field name
};

/// An operation of the UIManager as a button action (skipped once the manager is gone).
std::function<void()> Call(UIManager& m, void (UIManager::*op)());
std::function<void()> Call(UIManager& m, void (UIManager::*op)(int), int arg);

// --- home: the girl and the start button ---
struct HomeScreen {
    eng::GameObject* screen = nullptr;  ///< lobbyScreen (pivot at the girl's feet)
    eng::GameObject* gameStartButton = nullptr;
    eng::Text* startCaption = nullptr;  ///< "PLAY"
    eng::GameObject* girl = nullptr;    ///< playerObj, a world figure
    TouchPlayer* touch = nullptr;
    eng::SpriteResolver* sword = nullptr;  ///< the sword in her hand ("swList")
    eng::GameObject* onPlace = nullptr;    ///< WeaponMergeOnTran
    eng::GameObject* offPlace = nullptr;   ///< WeaponMergeOffTran
};
HomeScreen BuildHomeScreen(eng::GameObject* canvas, UIManager& m);

// --- the sword collection's frame (its grid and bars are the collection's own) ---
struct WeaponMergeFrame {
    eng::GameObject* screen = nullptr;       ///< WeaponMergeScreen
    eng::GameObject* girlStand = nullptr;    ///< WeaponMergePlayer
    eng::GameObject* summonGroup = nullptr;  ///< WeaponSummonButton: shown while open
    eng::GameObject* content = nullptr;      ///< where the collection builds its grid
    ui::MadeButton shopButton;               ///< weaponShopButtno
    ui::MadeButton rouletteButton;
    eng::GameObject* shopNew = nullptr;      ///< weaponshopNew
    eng::GameObject* rouletteNew = nullptr;  ///< roulletteNew
};
WeaponMergeFrame BuildWeaponMergeFrame(eng::GameObject* canvas, UIManager& m);

// --- stage choice ---
struct StageScreen {
    eng::GameObject* screen = nullptr;  ///< stageScreen
    eng::GameObject* strip = nullptr;   ///< stageTran
    std::vector<eng::GameObject*> buttons, locks, lights;
    std::vector<eng::Text*> rewards;  ///< each label's parent is its frame
    eng::Text* mapName = nullptr;
    ui::MadeButton mapLeft, mapRight;  ///< the map arrows
    ui::MadeButton infiniteButton;
};
StageScreen BuildStageScreen(eng::GameObject* canvas, UIManager& m);

// --- bottom menu ---
struct BottomMenu {
    eng::GameObject* menu = nullptr;  ///< menuScreen
    /// lobby, merge, skill, quest, cash, start
    std::array<ui::MadeButton, 6> buttons;
    eng::GameObject* mergeNew = nullptr;
    eng::GameObject* skillNew = nullptr;
    eng::GameObject* questNew = nullptr;
    eng::GameObject* cashNew = nullptr;
};
BottomMenu BuildBottomMenu(eng::GameObject* canvas, UIManager& m);

// --- the top bar: money, options, review ---
struct TopBar {
    eng::Text* gold = nullptr;
    eng::Text* gems = nullptr;
    ui::MadeButton option;
    ui::MadeButton review;  ///< reviewButton
};
TopBar BuildTopBar(eng::GameObject* canvas, UIManager& m);

// --- the screens of the economy (their contents come with their features) ---
struct EconomyGates {
    ui::Screen skill, quest, cash, roulette, infinite;
    ui::Popup infiniteClaim;  ///< infiniteModeRwScreen
    eng::Text* infiniteLevel = nullptr;
    eng::Text* infiniteGold = nullptr;
};
EconomyGates BuildEconomyGates(eng::GameObject* canvas, UIManager& m);

// --- messages ---
struct InfoBox {
    eng::GameObject* box = nullptr;       ///< infoScreen
    eng::Text* text = nullptr;            ///< infoText
    eng::GameObject* dialogue = nullptr;  ///< dialogueInfoScreen
    ObjectPooler* lines = nullptr;        ///< infoTextObj
    eng::GameObject* loading = nullptr;   ///< the cover while the lobby starts
};
InfoBox BuildInfoBox(eng::GameObject* canvas);

// --- opening story ---
eng::GameObject* BuildOpeningStory(eng::GameObject* canvas, UIManager& m);

// --- options and language ---
struct OptionScreen {
    eng::GameObject* option = nullptr;    ///< optionScreen
    eng::GameObject* language = nullptr;  ///< languageScreen
    ui::MadeButton music, effects;
    eng::GameObject* musicOff = nullptr;      ///< bgmSoundOff
    eng::GameObject* effectsOff = nullptr;    ///< soundOff
    std::array<ui::MadeButton, 3> languages;  ///< English, Korean, Japanese
};
OptionScreen BuildOptionScreen(eng::GameObject* canvas, UIManager& m);

// --- prompts ---
ui::Popup BuildReviewPrompt(eng::GameObject* canvas, UIManager& m);
ui::Popup BuildExitPrompt(eng::GameObject* canvas, UIManager& m);
/// checkScreen: the removal confirmation (its OK action is the collection's).
ui::Popup BuildRemovePrompt(eng::GameObject* canvas, UIManager& m);

// --- tutorial ---
struct TutorialBalloons {
    eng::Text* text01 = nullptr;          ///< guideText01 (its parent is the balloon)
    eng::Text* text02 = nullptr;          ///< guideText02
    eng::GameObject* mergeImg = nullptr;  ///< mergeGuideImg
};
/// The balloons on the canvas; the merge picture on the collection screen.
TutorialBalloons BuildTutorialBalloons(eng::GameObject* canvas, eng::GameObject* collection);

}  // namespace rb::lobby
