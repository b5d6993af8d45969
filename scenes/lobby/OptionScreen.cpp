// The option screen (music, effects, language) and the language screen with the three choices.
// A small red cross in a button's corner marks that sound as off; the note under it still says
// which sound the button is for. Language names are written in their own language, as every
// language menu does.
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr Vector2 kSoundButton{150, 150};
constexpr float kSoundX = 130;
constexpr Vector2 kOffMark{48, -46};  // the off mark's centre from its button's
constexpr float kOffMarkScale = 0.7f;
// English, Korean, Japanese: the numbers the language choice stores.
constexpr const char* kLanguageNames[] = {"English", "\uD55C\uAD6D\uC5B4", "\u65E5\u672C\u8A9E"};
}  // namespace

OptionScreen BuildOptionScreen(GameObject* canvas, UIManager& m) {
    OptionScreen o;
    ui::Popup option = ui::MakePopup(canvas, {.name = "optionScreen", .size = {560, 400}});
    o.option = option.root;
    ui::MakeButton(option.box, {.name = "closeButton",
                                .sprite = "close",
                                .rect = {.size = {72, 72}},
                                .position = {250, 170},
                                .onClick = Call(m, &UIManager::OptionScreenOff)});
    ui::MakeIcon(option.box, "gear", "gear", {0, 150}, 1);
    o.music = ui::MakeButton(option.box, {.name = "musicButton",
                                          .sprite = "button_round_blue",
                                          .rect = {.size = kSoundButton},
                                          .position = {-kSoundX, 20},
                                          .text = "\u266B",
                                          .fontSize = 72});
    o.musicOff = ui::MakeIcon(o.music.obj, "bgmSoundOff", "close", kOffMark, kOffMarkScale);
    o.musicOff->SetActive(false);
    o.effects = ui::MakeButton(option.box, {.name = "effectsButton",
                                            .sprite = "button_round_blue",
                                            .rect = {.size = kSoundButton},
                                            .position = {kSoundX, 20},
                                            .text = "\u25C0))",
                                            .fontSize = 52});
    o.effectsOff = ui::MakeIcon(o.effects.obj, "soundOff", "close", kOffMark, kOffMarkScale);
    o.effectsOff->SetActive(false);
    ui::MakeButton(option.box, {.name = "languageButton",
                                .sprite = "button_purple",
                                .rect = {.size = {300, 88}},
                                .position = {0, -120},
                                .text = "English / \uD55C\uAD6D\uC5B4 / \u65E5\u672C\u8A9E",
                                .fontSize = 24,
                                .onClick = Call(m, &UIManager::languageScreenOn)});

    ui::Popup language = ui::MakePopup(canvas, {.name = "languageScreen", .size = {560, 460}});
    o.language = language.root;
    ui::MakeButton(language.box, {.name = "closeButton",
                                  .sprite = "close",
                                  .rect = {.size = {72, 72}},
                                  .position = {250, 200},
                                  .onClick = Call(m, &UIManager::languageScreenOff)});
    for (int i = 0; i < 3; ++i)
        o.languages[static_cast<size_t>(i)] =
            ui::MakeButton(language.box, {.name = "languageChoice",
                                          .sprite = "button_blue",
                                          .rect = {.size = {320, 96}},
                                          .position = {0, 110 - 115.f * static_cast<float>(i)},
                                          .text = kLanguageNames[i]});
    return o;
}

}  // namespace rb::lobby
