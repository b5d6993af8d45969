#include "scenes/StartScene.h"

#include "art/ArtBook.h"
#include "art/GirlRig.h"
#include "art/sound/SoundBook.h"
#include "core/GameStart.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "scenes/RunTemplates.h"
#include "scenes/SceneParts.h"
#include "scenes/SortingLayers.h"
#include "scenes/ui/Widgets.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
// The title card: the girl standing on the first map's ground, framed as in a run.
constexpr int kTitleMap = 0;
constexpr float kGroundY = SceneParts::StillView::groundY;
constexpr float kGirlX = 16;
constexpr float kTitleSize = 120;  // reference pixels

// Starts the rest of the art, then the sounds, once the title card's first frame is out (its
// second Update), so they do not compete with it; a scene that needs them waits for them.
class TitleBackgroundWork : public Component {
public:
    void Update() override {
        if (++updates_ < 2) return;
        art::ArtBook::PaintRestMeanwhile();
        // After the art: the painting's canvases are gone before the music's mixes are made.
        SoundBook::PreloadMeanwhile([] { art::ArtBook::WaitUntilPainted(); });
        SetEnabled(false);
    }

private:
    int updates_ = 0;
};
}  // namespace

void BuildStartScene() {
    // The store first: every other component may read it. A store left from an earlier start-up
    // is retired, so "Awake" after a snapshot import restores the snapshot.
    WriteJson::CreatePersistent();
    // The texts next: the language is chosen (on the first launch) before anything shows a word.
    CreateGameObject("TranslationManager")->AddComponent<TranslationManager>();
    SortingLayers::RegisterSortingLayers();

    // Only what the title card shows is painted before it is on screen; the rest of the art, then
    // the sounds, are made during its three seconds (TitleBackgroundWork).
    art::ArtBook::PaintTitleFirst();
    SceneParts::BuildStillView(kTitleMap);

    art::GirlRigDef look;
    look.name = "titleGirl";
    look.sortingLayer = SortingLayers::kCharacters;
    look.runClips = false;
    look.lobbyClips = true;
    art::BuildGirlRig(nullptr, look).root->transform().SetLocalPosition({kGirlX, kGroundY, 0});

    GameObject* canvas = SceneParts::MakeScreenCanvas("TitleCanvas");
    ui::MakeLabel(canvas, {.name = "title",
                           .rect = {.size = {1000, 200}},
                           .position = {0, 150},
                           .label = "title",
                           .fontSize = kTitleSize});

    GameObject* start = CreateGameObject("GameStart");
    start->AddComponent<GameStart>();
    start->AddComponent<TitleBackgroundWork>();
    art::ArtBook::TitleBuilt();
}

}  // namespace rb
