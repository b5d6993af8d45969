#include "scenes/LobbyScene.h"

#include "art/sound/SoundBook.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "lobby/TranslationManager.h"
#include "scenes/EconomyParts.h"
#include "scenes/RunTemplates.h"
#include "scenes/SceneLayers.h"
#include "scenes/SceneParts.h"
#include "scenes/SortingLayers.h"
#include "scenes/SoundParts.h"
#include "scenes/ui/LocalizedText.h"

namespace rb {

using namespace eng;

namespace {
// The view matches a run's: ground at height 3, the camera 11 units over it.
constexpr int kMap = 0;
constexpr float kPlatformTop = 12;
constexpr float kPlatformX = 30;
constexpr float kTitleSize = 96;  // reference pixels
constexpr Vector2 kStartButton{280, 96};
}  // namespace

void BuildLobbyScene() {
    // The texts first: every screen reads the tables as it starts.
    auto* texts = CreateGameObject("TranslationManager")->AddComponent<TranslationManager>();
    texts->lobby = true;
    EconomyParts::BuildGoldManager();
    Layers::ConfigureCollisionMatrix();
    SortingLayers::RegisterSortingLayers();

    // The ground of the run as scenery; the platform switches itself off in the lobby.
    SceneParts::BuildStillView(kMap);
    const GroundPieceDef pieces{.map = kMap};
    MakePlatform(nullptr, pieces)->transform().localPosition = {
        kPlatformX, kPlatformTop - pieces.platformThickness / 2, 0};

    GameObject* canvas = SceneParts::MakeScreenCanvas("LobbyCanvas");
    GameObject* title =
        SceneParts::MakeText(canvas, "title", TextDef{.text = {}, .fontSize = kTitleSize},
                             {.size = {1000, 160}}, {0, 150});
    LocalizedText::Bind(*title, "title");
    SceneParts::Outline(*title);

    // Starts a run: nothing new is saved; the stage flow reads the saved stage.
    GameObject* start =
        SceneParts::MakeImage(canvas, "startButton", SceneParts::UiSprite("button_green"),
                              {.size = kStartButton}, {0, -60});
    start->AddComponent<Button>()->onClick.AddListener(
        [] { SceneManager::LoadScene(SceneNames::Game); });
    GameObject* sign = SceneParts::MakeText(start, "sign", TextDef{.text = {}, .fontSize = 56},
                                            {.size = kStartButton}, {0, 4});
    texts->lobbyCaptions.inGameMenuText = sign->GetComponent<Text>()->ref<Text>();
    SceneParts::Outline(*sign);

    SoundParts::BuildSound();
}

}  // namespace rb
