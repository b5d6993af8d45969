#include "scenes/game/RunHud.h"

#include <memory>

#include "art/ArtBook.h"
#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/SceneParts.h"
#include "scenes/game/MonsterTemplates.h"
#include "scenes/game/RowLayout.h"
#include "scenes/ui/LocalizedText.h"
#include "stage/EnemyManager.h"

namespace rb::game {

using namespace eng;
using SceneParts::MakeImage;
using SceneParts::MakeText;
using SceneParts::UiSprite;

namespace {

// Layout on the 1280 x 720 reference screen (pixels; anchored positions).
// A bar of the HUD art: its frame, its fill (pivot on the left end) and where the fill starts,
// pixels right of the frame's left edge.
struct BarLook {
    const char* frame;
    Vector2 frameSize;
    const char* fill;
    Vector2 fillSize;
    float fillLeft;
};
constexpr BarLook kQuotaBarLook{"hud_quota_frame", {420, 56}, "hud_quota_fill", {364, 22}, 46};
constexpr BarLook kExpBarLook{"hud_exp_frame", {800, 30}, "hud_exp_fill", {776, 14}, 12};
constexpr Vector2 kQuotaBar{0, -44};  // from the top centre
constexpr Vector2 kExpBar{0, 30};     // from the bottom centre
constexpr Vector2 kSwordBar{48, 84};  // from the lower-left corner (right of the speed button)
constexpr float kSwordIcon = 56;
constexpr int kSwordsPerRow = 5;
constexpr Vector2 kInfoBox{0, -150};  // from the top centre
constexpr int kInfoLines = 6;

Text* TextOf(GameObject* obj) {
    return obj ? obj->GetComponent<Text>() : nullptr;
}

GameObject* Label(GameObject* parent, const char* name, const std::string& text, float size,
                  Vector2 box, Vector2 at, TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject* t =
        MakeText(parent, name, TextDef{.text = text, .fontSize = size, .alignment = align},
                 {.size = box}, at);
    SceneParts::Outline(*t);
    if (Text* tx = TextOf(t)) tx->wrap = false;
    return t;
}

// A bar: its frame and a fill that scales in x towards its left end.
GameObject* Bar(GameObject* parent, const char* name, const BarLook& look, GameObject** fillOut) {
    GameObject* frame =
        MakeImage(parent, name, UiSprite(look.frame), {.size = look.frameSize}, {0, 0});
    frame->GetComponent<UIImage>()->raycastTarget = false;
    GameObject* f =
        MakeImage(frame, "fill", UiSprite(look.fill), {.size = look.fillSize, .pivot = {0, 0.5f}},
                  {-look.frameSize.x / 2 + look.fillLeft, 0});
    f->GetComponent<UIImage>()->raycastTarget = false;
    *fillOut = f;
    return frame;
}

// A panel that catches no touch.
GameObject* Panel(GameObject* parent, const char* name, const char* sprite, Vector2 size,
                  Vector2 at) {
    GameObject* p = MakeImage(parent, name, UiSprite(sprite), {.size = size}, at);
    p->GetComponent<UIImage>()->raycastTarget = false;
    return p;
}

// The red flash of an explosion: shows, fades and hides itself.
GameObject* WarningFlash(GameObject* canvas) {
    GameObject* flash = MakeImage(canvas, "oneWarningEffScreen", nullptr, {.size = {0, 0}}, {0, 0});
    flash->GetComponent<RectTransform>()->StretchToParent();
    auto* img = flash->GetComponent<UIImage>();
    img->color = {1, 0.1f, 0.1f, 0.45f};
    img->raycastTarget = false;
    auto* self = flash->AddComponent<DestroySelf>();
    auto* ani = flash->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "flash";
    clip->loop = false;
    clip->length = 0.45f;
    AnimationTrack t;
    t.alpha = {{0, 0.45f}, {0.45f, 0}};
    clip->tracks.push_back(std::move(t));
    clip->events.push_back({0.45f, "DestroyThisObj"});
    ani->AddClip(clip);
    ani->SetEventHandler(
        "DestroyThisObj", [self] { self->DestroyThisObj(); }, self);
    flash->SetActive(false);
    return flash;
}

// A tutorial balloon with its caption (a key of the text tables) and the pointing finger.
GameObject* Hint(GameObject* canvas, const char* name, const char* caption, Vector2 at) {
    GameObject* balloon = Panel(canvas, name, "panel_dark_small", {620, 150}, at);
    GameObject* text = Label(balloon, "text", "", 30, {580, 130}, {0, 0});
    if (Text* t = TextOf(text)) t->wrap = true;
    LocalizedText::Bind(*text, caption);
    Panel(balloon, "finger", "hint_finger", {72, 96}, {280, -90});
    balloon->SetActive(false);
    return balloon;
}

}  // namespace

GameObject* MakeSwordIcon(Transform* parent) {
    GameObject* icon = CreateGameObject("swordIcon", parent);
    icon->AddComponent<RectTransform>(RectTransformDef{.size = {kSwordIcon, kSwordIcon}});
    auto* img = icon->AddComponent<UIImage>(UIImageDef{.raycastTarget = false});
    img->color = {1, 1, 1, 100 / 255.0f};  // dimmed until the sword flies
    img->preserveAspect = true;
    icon->AddComponent<SpriteResolver>();
    return icon;
}

RunHud BuildRunHud(EnemyManager& stage, InputMgr& input, PlayerController& player) {
    RunHud hud;
    GameObject* canvas = SceneParts::MakeScreenCanvas("RunHud", 5);
    hud.canvas = canvas;

    // Quota bar, top centre: the stage label, monsters left.
    GameObject* top = SceneParts::MakeGroup(canvas, "stageLimit", {0.5f, 1}, kQuotaBar);
    GameObject* fill = nullptr;
    GameObject* quotaFrame = Bar(top, "stageLimitSecBar", kQuotaBarLook, &fill);
    Panel(quotaFrame, "icon", "hud_quota_icon", {44, 44}, {-180, 0});
    stage.stageLimitSecBar = fill->ref();
    stage.stagelabel =
        TextOf(Label(top, "stagelabel", "STAGE 1", 28, {200, 40}, {-320, 0}))->ref<Text>();
    stage.stageLimitSecText =
        TextOf(Label(top, "stageLimitSecText", "", 26, {200, 36}, {0, 0}))->ref<Text>();
    stage.stageCountText =
        TextOf(Label(top, "stageCountText", "", 22, {120, 30}, {250, 0}))->ref<Text>();

    // Experience bar, bottom centre: "LV n" and "EXP a/b".
    GameObject* exp = SceneParts::MakeGroup(canvas, "expBar", {0.5f, 0}, kExpBar);
    Bar(exp, "enemyBarFrame", kExpBarLook, &fill);
    stage.enemyBar = fill->ref();
    stage.enemyBarImg = fill->GetComponent<UIImage>()->ref<UIImage>();
    stage.expBar = exp->ref();
    stage.playerLvText =
        TextOf(Label(exp, "playerLvText", "LV 1", 28, {120, 40}, {-470, 0}))->ref<Text>();
    stage.enemyKillText =
        TextOf(Label(exp, "enemyKillText", "EXP 0/20", 24, {300, 36}, {0, 0}))->ref<Text>();

    // The gold counter, top right: the gold manager's label.
    GameObject* gold = SceneParts::MakeGroup(canvas, "gold", {1, 1}, {-190, -44});
    Panel(gold, "coin", "coin", {52, 52}, {-70, 0});
    hud.goldText =
        TextOf(Label(gold, "goldText", "0", 34, {220, 48}, {50, 0}, TextAnchor::MiddleLeft));

    // The sword bar, bottom left: icons of the flying swords (the sword library resolves them).
    GameObject* bar = SceneParts::MakeGroup(canvas, "swordIconPanel", {0, 0}, kSwordBar);
    bar->AddComponent<SpriteLibrary>(art::ArtBook::Get().library());
    // Five to a row, so the bar stays left of the level label; more swords stack upwards.
    auto* rows = bar->AddComponent<RowLayout>();
    rows->spacing = kSwordIcon + 4;
    rows->perRow = kSwordsPerRow;
    hud.swordBar = bar;
    player.swordIconPanel = bar->ref();
    player.swordIconTemplate = [](Transform* parent) { return MakeSwordIcon(parent); };

    // The stage banner, centre.
    GameObject* banner = Label(canvas, "stageText01", "", 120, {800, 160}, {0, 120});
    TextOf(banner)->fontStyle = FontStyle::Bold;
    stage.stageText01 = TextOf(banner)->ref<Text>();
    stage.stageText02 =
        TextOf(Label(banner, "stageText02", "", 40, {600, 60}, {0, -100}))->ref<Text>();
    GameObject* third = Label(banner, "stageText03", "", 40, {600, 60}, {0, -100});
    third->SetActive(false);  // the banner shows the position twice; the third copy waits hidden
    stage.stageText03 = TextOf(third)->ref<Text>();
    banner->SetActive(false);

    // The info box, below the quota bar.
    GameObject* box = SceneParts::MakeGroup(canvas, "dialogueInfoScreen", {0.5f, 1}, kInfoBox);
    box->SetActive(false);
    hud.infoBox = box;
    input.dialogueInfoScreen = box->ref();
    {
        GameObject* holder = CreateGameObject("infoTextObj");
        auto* pool = holder->AddComponent<ObjectPooler>();
        pool->pooledObject = [box](Transform*) { return MakeInfoLine(&box->transform()); };
        pool->pooledAmount = kInfoLines;
        input.infoTextObj = pool;
    }

    // Tutorial hints.
    stage.tapToJump = Hint(canvas, "tapToJump", "guide01Text", {0, 60})->ref();
    stage.doubleJump = Hint(canvas, "doubleJump", "guide02Text", {0, 60})->ref();
    stage.enemyBoomScreen = Hint(canvas, "enemyBoomScreen", "guide03Text", {0, 60})->ref();

    // The clear panel and, apart from it, the next-stage button (a replayed stage shows the
    // button without the panel).
    GameObject* clear = Panel(canvas, "clearScreen", "panel", {640, 400}, {0, 20});
    Panel(clear, "stars", "clear_stars", {420, 150}, {0, 190});
    LocalizedText::Bind(*Label(clear, "rwText", "", 48, {520, 70}, {0, 60}), "rwText");
    Panel(clear, "rewardFrame", "clear_reward_frame", {420, 96}, {0, -50});
    Panel(clear, "gem", "gem", {60, 60}, {-158, -50});  // the first clear pays gems
    input.clearRw =
        TextOf(Label(clear, "clearRw", "", 44, {220, 60}, {20, -50}, TextAnchor::MiddleLeft))
            ->ref<Text>();
    clear->SetActive(false);
    input.clearScreen = clear->ref();
    hud.clearScreen = clear;

    GameObject* next = MakeImage(canvas, "nextStageButton", UiSprite("clear_next_button"),
                                 {.size = {300, 104}}, {0, -230});
    LocalizedText::Bind(*Label(next, "nextStageText", "", 32, {220, 80}, {-24, 4}),
                        "nextStageText");
    next->AddComponent<Button>()->onClick.AddListener([m = stage.ref<EnemyManager>()] {
        if (EnemyManager* s = m.Get()) s->NextStageSet();
    });
    next->SetActive(false);
    stage.nextStageButton = next->ref();
    hud.nextStageButton = next;

    // The failure panel.
    GameObject* failed = Panel(canvas, "failedScreen", "panel_dark_small", {560, 200}, {0, 40});
    Panel(failed, "heart", "fail_heart", {140, 140}, {0, 20});
    failed->SetActive(false);
    input.failedScreen = failed->ref();
    hud.failedScreen = failed;

    // The power choice's screen is built with the power choice (PowerChoiceScreen); the flash
    // over everything.
    stage.oneWarningEffScreen = WarningFlash(canvas)->ref();
    return hud;
}

}  // namespace rb::game
