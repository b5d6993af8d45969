/*
 * Builds the lobby in one pass: texts and layers first, then the backdrop, the gold and UI
 * managers, and the canvas with its screens. The screen builders return small structs of the
 * objects they made; Wire copies those into the UIManager's references, and the later steps
 * connect screens, labels and button listeners across parts. Managers exist before the captions
 * they show, so their labels are attached near the end. The last loop moves the listed objects to
 * the end of their siblings one by one, so the list's order becomes the draw order, with the exit
 * prompt topmost.
 */
#include "scenes/LobbyScene.h"

#include "art/sound/SoundBook.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/BackdropParts.h"
#include "scenes/RunTemplates.h"
#include "scenes/SceneParts.h"
#include "scenes/SortingLayers.h"
#include "scenes/SoundParts.h"
#include "scenes/lobby/CollectionWiring.h"
#include "scenes/lobby/LobbyScreens.h"
#include "scenes/lobby/RewardScreens.h"
#include "scenes/lobby/ShopWiring.h"
#include "sound/SoundM.h"
#include "stage/BGController.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {

// A platform of the run stands in the view as scenery; it switches itself off in the lobby.
constexpr float kPlatformTop = 12;
constexpr float kPlatformX = 30;

// Hands every part the screens made to the manager: the one place where the lobby is wired.
void Wire(UIManager& m, const lobby::HomeScreen& home, const lobby::WeaponMergeFrame& merge,
          const lobby::StageScreen& stage, const lobby::BottomMenu& menu, const lobby::TopBar& top,
          const lobby::EconomyGates& gates, const lobby::InfoBox& info,
          const lobby::OptionScreen& option, const lobby::TutorialBalloons& tuto) {
    // The parts are dereferenced without a check, so the screens passed in must be fully built.
    // Call it once per manager: the stage bar lists below are appended to, and a second call would
    // double their entries.
    m.lobbyScreen = home.screen->ref();
    m.gameStartButton = home.gameStartButton->ref();
    m.playerObj = home.girl->ref();
    m.WeaponMergeOnTran = home.onPlace->ref();
    m.WeaponMergeOffTran = home.offPlace->ref();

    m.WeaponMergeScreen = merge.screen->ref();
    m.WeaponMergePlayer = merge.girlStand->ref();
    m.WeaponSummonButton = merge.summonGroup->ref();
    m.weaponShopButtno = merge.shopButton.obj->ref();
    m.weaponshopNew = merge.shopNew->ref();
    m.roulletteNew = merge.rouletteNew->ref();

    m.stageScreen = stage.screen->ref();
    m.stageTran = stage.strip->ref();
    m.mapLeft = stage.mapLeft.obj->ref();
    m.mapRight = stage.mapRight.obj->ref();
    // The three lists grow in step, so one index means the same stage in each of them. Locks,
    // lights and rewards must have at least as many entries as there are buttons.
    for (size_t i = 0; i < stage.buttons.size(); ++i) {
        m.stageBarIcon.push_back(stage.locks[i]->ref());
        m.stageBarLight.push_back(stage.lights[i]->ref());
        m.stageBarSapphireText.push_back(stage.rewards[i]->ref<Text>());
    }

    m.menuScreen = menu.menu->ref();
    // This table pairs the menu's buttons with the manager's fields by position alone. Reordering
    // the bottom menu means reordering it here too, and a seventh button needs a seventh entry, as
    // the loop runs to the menu's count.
    Ref<GameObject>* buttons[] = {&m.lobbyMenuButton, &m.mergeMenuButton, &m.skillMenuButton,
                                  &m.questMenuButton, &m.cashMenuButton,  &m.startMenuButton};
    for (size_t i = 0; i < menu.buttons.size(); ++i) *buttons[i] = menu.buttons[i].obj->ref();
    m.weaponMergeNew = menu.mergeNew->ref();
    m.skillNew = menu.skillNew->ref();
    m.questNew = menu.questNew->ref();
    m.cashNew = menu.cashNew->ref();
    // The tutorial's guide buttons are the buttons themselves.
    m.mergeGuideButton = m.mergeMenuButton;
    // These are copies of references, so they have to come after the loop that fills the menu
    // buttons.
    m.skillGuideButton = m.skillMenuButton;
    m.gameGuideButtno = m.startMenuButton;

    m.reviewButton = top.review.obj->ref();

    m.skillScreen = gates.skill.root->ref();
    m.questScreen = gates.quest.root->ref();
    m.cashScreen = gates.cash.root->ref();
    m.roulletteScreen = gates.roulette.root->ref();
    m.infiniteModeScreen = gates.infinite.root->ref();
    m.infiniteModeRwScreen = gates.infiniteClaim.root->ref();
    m.infiniteModeLevelText = gates.infiniteLevel->ref<Text>();
    m.infiniteModegoldText = gates.infiniteGold->ref<Text>();

    m.infoScreen = info.box->ref();
    m.infoText = info.text->ref<Text>();
    m.dialogueInfoScreen = info.dialogue->ref();
    m.infoTextObj = info.lines->ref<ObjectPooler>();
    m.loading = info.loading->ref();

    m.optionScreen = option.option->ref();
    m.languageScreen = option.language->ref();

    m.guideText01 = tuto.text01->ref<Text>();
    m.guideText02 = tuto.text02->ref<Text>();
    m.mergeGuideImg = tuto.mergeImg->ref();
}

}  // namespace

void BuildLobbyScene() {
    // The texts first: every screen reads the tables as it starts.
    auto* texts = CreateGameObject("TranslationManager")->AddComponent<TranslationManager>();
    texts->lobby = true;
    // Both registrations come before the first objects that use them: the platform below already
    // has colliders on physics layers and art on a sorting layer.
    PhysicsLayers::ConfigureCollisionMatrix();
    SortingLayers::RegisterSortingLayers();

    // The backdrop of the chosen map, with its ground; the map arrows step through the maps.
    const BackdropParts::LobbyBackdrop backdrop = BackdropParts::BuildLobbyBackdrop();
    // A platform's origin is the middle of its box, so half the thickness is taken off to put its
    // walking surface at kPlatformTop. With a thickness of 2 the centre would stand at 11 and the
    // surface at 12.
    MakePlatform(nullptr, GroundPieceDef{})
        ->transform()
        .SetLocalPosition({kPlatformX, kPlatformTop - GroundPieceDef{}.platformThickness / 2, 0});

    GoldManager* gold = CreateGameObject("GoldManager")->AddComponent<GoldManager>();
    GameObject* managerObj = CreateGameObject("UIManager");
    UIManager& m = *managerObj->AddComponent<UIManager>();
    // The callback outlives this function, so it holds a Ref and looks the manager up at each
    // call; a message that comes when the manager is gone is dropped.
    gold->links.info = [ui = m.ref<UIManager>()](const std::string& text) {
        if (UIManager* lobby = ui.Get()) lobby->InfoScreenTextSet(text);
    };

    // Later siblings draw on top: the screens, then the menus, then popups and messages.
    GameObject* canvas = SceneParts::MakeScreenCanvas("LobbyCanvas");
    const lobby::HomeScreen home = lobby::BuildHomeScreen(canvas, m);
    const lobby::WeaponMergeFrame merge = lobby::BuildWeaponMergeFrame(canvas, m);
    // The collection is built in two steps: its part in the merge frame here, its popups only
    // after the menus, so that they become later siblings and draw over them.
    CollectionParts collection = BuildCollection(canvas, merge);
    const lobby::StageScreen stage = lobby::BuildStageScreen(canvas, m);
    // The gates come before the artifact and quest screens, which are built into the skill and
    // quest gates.
    const lobby::EconomyGates gates = lobby::BuildEconomyGates(canvas, m);
    const ArtifactScreen artifacts = BuildArtifactScreen(gates.skill);
    const QuestScreen quests = BuildQuestScreen(gates.quest);
    const lobby::TopBar top = lobby::BuildTopBar(canvas, m);
    const lobby::BottomMenu menu = lobby::BuildBottomMenu(canvas, m);
    const lobby::TutorialBalloons tuto = lobby::BuildTutorialBalloons(canvas, merge.screen);
    const lobby::OptionScreen option = lobby::BuildOptionScreen(canvas, m);
    // The review, remove, opening and exit screens are stored in the manager as they are built,
    // since Wire takes no argument for them.
    m.reviewScreen = lobby::BuildReviewPrompt(canvas, m).root->ref();
    BuildCollectionPopups(canvas, collection);
    const ui::Popup removePrompt = lobby::BuildRemovePrompt(canvas, m);
    m.checkScreen = removePrompt.root->ref();
    m.openingScreen = lobby::BuildOpeningStory(canvas, m)->ref();
    const lobby::InfoBox info = lobby::BuildInfoBox(canvas);
    m.exitScreen = lobby::BuildExitPrompt(canvas, m).root->ref();
    // Needs the screens above, and must run before the loop that raises siblings: that loop reads
    // the guide texts and message screens back from the manager.
    Wire(m, home, merge, stage, menu, top, gates, info, option, tuto);
    WireCollection(collection, m, home, menu, removePrompt);
    WireRewards(artifacts, quests, collection, m);
    BuildRewards(canvas, gates, home, collection.collection.manager);

    texts->lobbyCaptions.inGameMenuText = home.startCaption->ref<Text>();
    // The gold manager was created before the top bar, so it gets its two labels only now.
    gold->label = top.gold->ref<Text>();
    gold->sapphireText = top.gems->ref<Text>();

    // The backdrop's controller is older than the canvas too. Here it gets the text for the map's
    // name and a way to have the manager refresh the stage bar.
    BGController* maps = backdrop.controller;
    maps->mapNameText = stage.mapName->ref<Text>();
    maps->links.stageBarSet = [ui = m.ref<UIManager>()] {
        if (UIManager* lobby = ui.Get()) lobby->StageBarSet();
    };
    // Both arrow listeners copy this reference and differ only in the argument: 0 for left, 1 for
    // right.
    Ref<BGController> mapsRef = maps->ref<BGController>();
    stage.mapLeft.button->onClick.AddListener([mapsRef] {
        if (BGController* c = mapsRef.Get()) c->LobbyBgSet(0);
    });
    stage.mapRight.button->onClick.AddListener([mapsRef] {
        if (BGController* c = mapsRef.Get()) c->LobbyBgSet(1);
    });

    // The index is captured by value, so the three buttons keep their own numbers 0, 1 and 2 after
    // the loop has ended. The order of the option screen's languages therefore decides which
    // number a button sends.
    Ref<TranslationManager> textsRef = texts->ref<TranslationManager>();
    for (int i = 0; i < 3; ++i)
        option.languages[static_cast<size_t>(i)].button->onClick.AddListener([textsRef, i] {
            if (TranslationManager* t = textsRef.Get()) t->ReStartTranNum(i);
        });

    // The tutorial's balloons point at buttons of every screen and popup, so they draw over all
    // of them; the story, the prompts, the messages and the cover still draw over the balloons.
    for (const Ref<GameObject>& raised :
         {m.guideText01->transform().parent()->gameObject().ref(),
          m.guideText02->transform().parent()->gameObject().ref(), m.openingScreen, m.reviewScreen,
          m.optionScreen, m.languageScreen, m.infoScreen, m.dialogueInfoScreen, m.loading,
          m.exitScreen})
        if (GameObject* o = raised.Get()) o->transform().SetAsLastSibling();

    SoundParts::BindOptionButtons(*SoundParts::BuildSound(), *option.music.button, option.musicOff,
                                  *option.effects.button, option.effectsOff);
}

}  // namespace rb
