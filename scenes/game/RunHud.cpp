#include "scenes/game/RunHud.h"

#include <memory>
#include <utility>

#include "art/ArtBook.h"
#include "art/HudArt.h"
#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/SceneParts.h"
#include "scenes/game/MonsterTemplates.h"
#include "scenes/game/RowLayout.h"
#include "scenes/ui/Widgets.h"
#include "stage/EnemyManager.h"

namespace rb::game {

using namespace eng;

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
constexpr Vector2 kSwordBar{48, 84};  // the first icon's centre, from the lower-left corner
constexpr float kSwordIcon = 56;
constexpr size_t kSpareSwordIcons = 64;  // about as many swords as she can carry
// The sword bar's strip runs along the ground under her feet, seven icons long, left of where
// the next-stage button comes up; more icons close up inside it.
constexpr float kSwordPitch = kSwordIcon + 4;
constexpr float kSwordStrip = 6 * kSwordPitch;  // from the first icon's centre to the last's
constexpr Vector2 kInfoBox{0, -150};            // from the top centre
constexpr float kMargin = 12;                   // between a text and what it sits beside or in
constexpr float kCoin = 52, kCoinX = -70, kGoldWidth = 210;  // the gold counter, from its group
// The stage banner's large text and, below it, where the tutorial hints sit (from the centre).
constexpr Vector2 kBanner{0, 120}, kBannerBox{800, 160};
constexpr Vector2 kHint{0, -40}, kHintBox{620, 150};
constexpr int kInfoLines = 6;

// A HUD text: one line, outlined (the kit's label with the HUD's defaults).
Text* Label(GameObject* parent, ui::LabelDef def) {
    def.wrap = false;
    return ui::MakeLabel(parent, def);
}

// A bar: its frame and a fill that scales in x towards its left end.
GameObject* Bar(GameObject* parent, const char* name, const BarLook& look, GameObject** fillOut) {
    GameObject* frame = ui::MakeImage(
        parent, {.name = name, .sprite = look.frame, .rect = {.size = look.frameSize}});
    *fillOut = ui::MakeImage(frame, {.name = "fill",
                                     .sprite = look.fill,
                                     .rect = {.size = look.fillSize, .pivot = {0, 0.5f}},
                                     .position = {-look.frameSize.x / 2 + look.fillLeft, 0}});
    return frame;
}

// The red flash of an explosion: shows, fades and hides itself.
GameObject* WarningFlash(GameObject* canvas) {
    GameObject* flash = ui::MakeImage(canvas, {.name = "oneWarningEffScreen",
                                               .rect = {.size = {0, 0}},
                                               .color = {1, 0.1f, 0.1f, 0.45f},
                                               .stretch = true});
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
GameObject* Hint(GameObject* canvas, const char* name, const char* caption) {
    GameObject* balloon = ui::MakePanel(canvas, {.name = name,
                                                 .sprite = "panel_dark_small",
                                                 .rect = {.size = kHintBox},
                                                 .position = kHint,
                                                 .blocksTouches = false});
    ui::MakeLabel(balloon,
                  {.name = "text", .rect = {.size = {580, 130}}, .label = caption, .fontSize = 30});
    ui::MakeImage(balloon, {.name = "finger",
                            .sprite = "hint_finger",
                            .rect = {.size = {72, 96}},
                            .position = {280, -90}});
    balloon->SetActive(false);
    return balloon;
}

}  // namespace

GameObject* MakeSwordIcon(Transform* parent) {
    GameObject* icon = CreateGameObject("swordIcon", parent);
    icon->AddComponent<RectTransform>(RectTransform::Def{.size = {kSwordIcon, kSwordIcon}});
    auto* img = icon->AddComponent<UIImage>(UIImage::Def{.raycastTarget = false});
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
    GameObject* top =
        ui::MakeGroup(canvas, {.name = "stageLimit", .anchor = {0.5f, 1}, .position = kQuotaBar});
    GameObject* fill = nullptr;
    GameObject* quotaFrame = Bar(top, "stageLimitSecBar", kQuotaBarLook, &fill);
    ui::MakeImage(quotaFrame, {.name = "icon",
                               .sprite = "hud_quota_icon",
                               .rect = {.size = {44, 44}},
                               .position = {-180, 0}});
    stage.stageLimitSecBar = fill->ref();
    stage.stagelabel = Label(top, {.name = "stagelabel",
                                   .rect = {.size = {200, 40}},
                                   .position = {-320, 0},
                                   .text = "STAGE 1",
                                   .fontSize = 28})
                           ->ref<Text>();
    stage.stageLimitSecText =
        Label(top, {.name = "stageLimitSecText", .rect = {.size = {200, 36}}, .fontSize = 26})
            ->ref<Text>();
    stage.stageCountText = Label(top, {.name = "stageCountText",
                                       .rect = {.size = {120, 30}},
                                       .position = {250, 0},
                                       .fontSize = 22})
                               ->ref<Text>();

    // Experience bar, bottom centre: "LV n" and "EXP a/b".
    GameObject* exp =
        ui::MakeGroup(canvas, {.name = "expBar", .anchor = {0.5f, 0}, .position = kExpBar});
    Bar(exp, "enemyBarFrame", kExpBarLook, &fill);
    stage.enemyBar = fill->ref();
    stage.enemyBarImg = fill->GetComponent<UIImage>()->ref<UIImage>();
    stage.expBar = exp->ref();
    stage.playerLvText = Label(exp, {.name = "playerLvText",
                                     .rect = {.size = {120, 40}},
                                     .position = {-470, 0},
                                     .text = "LV 1",
                                     .fontSize = 28})
                             ->ref<Text>();
    stage.enemyKillText = Label(exp, {.name = "enemyKillText",
                                      .rect = {.size = {300, 36}},
                                      .text = "EXP 0/20",
                                      .fontSize = 24})
                              ->ref<Text>();

    // The gold counter, top right: the gold manager's label.
    GameObject* gold =
        ui::MakeGroup(canvas, {.name = "gold", .anchor = {1, 1}, .position = {-190, -44}});
    // The number starts a margin right of the coin.
    ui::MakeImage(gold, {.name = "coin",
                         .sprite = "coin",
                         .rect = {.size = {kCoin, kCoin}},
                         .position = {kCoinX, 0}});
    hud.goldText = Label(gold, {.name = "goldText",
                                .rect = {.size = {kGoldWidth, 48}},
                                .position = {kCoinX + kCoin / 2 + kMargin + kGoldWidth / 2, 0},
                                .text = "0",
                                .fontSize = 34,
                                .alignment = TextAnchor::MiddleLeft});

    // The sword bar, bottom left: icons of the flying swords (the sword library resolves them).
    GameObject* bar =
        ui::MakeGroup(canvas, {.name = "swordIconPanel", .anchor = {0, 0}, .position = kSwordBar});
    bar->AddComponent<SpriteLibrary>(art::ArtBook::Get().library());
    auto* row = bar->AddComponent<RowLayout>();
    row->spacing = kSwordPitch;
    row->maxSpan = kSwordStrip;
    hud.swordBar = bar;
    player.swordIconPanel = bar->ref();
    player.swordIconTemplate = [](Transform* parent) { return MakeSwordIcon(parent); };
    // Hidden icons for the swords a run can gather, kept last first so that they are shown in the
    // bar's order.
    player.spareSwordIcons.resize(kSpareSwordIcons);
    for (size_t i = 0; i < kSpareSwordIcons; ++i) {
        GameObject* icon = MakeSwordIcon(&bar->transform());
        icon->SetActive(false);
        player.spareSwordIcons[kSpareSwordIcons - 1 - i] = icon->ref();
    }

    // The stage banner, centre.
    Text* banner = Label(canvas, {.name = "stageText01",
                                  .rect = {.size = kBannerBox},
                                  .position = kBanner,
                                  .fontSize = 120,
                                  .fontStyle = FontStyle::Bold});
    GameObject* bannerObj = &banner->gameObject();
    stage.stageText01 = banner->ref<Text>();
    // The stage manager writes the position into three texts; the banner shows it once, so the
    // two copies wait hidden.
    for (auto [name, ref] : {std::pair{"stageText02", &stage.stageText02},
                             std::pair{"stageText03", &stage.stageText03}}) {
        Text* copy = Label(bannerObj, {.name = name,
                                       .rect = {.size = {600, 60}},
                                       .position = {0, -100},
                                       .fontSize = 40,
                                       .active = false});
        *ref = copy->ref<Text>();
    }
    bannerObj->SetActive(false);

    // The info box, below the quota bar.
    GameObject* box = ui::MakeGroup(
        canvas, {.name = "dialogueInfoScreen", .anchor = {0.5f, 1}, .position = kInfoBox});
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

    // Tutorial hints, below the stage banner (the first shows with it).
    stage.tapToJump = Hint(canvas, "tapToJump", "guide01Text")->ref();
    stage.doubleJump = Hint(canvas, "doubleJump", "guide02Text")->ref();
    stage.enemyBoomScreen = Hint(canvas, "enemyBoomScreen", "guide03Text")->ref();

    // The clear panel and, apart from it, the next-stage button (a replayed stage shows the
    // button without the panel).
    GameObject* clear = ui::MakePanel(canvas, {.name = "clearScreen",
                                               .rect = {.size = {640, 400}},
                                               .position = {0, 20},
                                               .blocksTouches = false});
    ui::MakeImage(clear, {.name = "stars",
                          .sprite = "clear_stars",
                          .rect = {.size = {420, 150}},
                          .position = {0, 190}});
    Label(clear, {.name = "rwText",
                  .rect = {.size = {520, 70}},
                  .position = {0, 60},
                  .label = "rwText",
                  .fontSize = 48});
    ui::MakeImage(clear, {.name = "rewardFrame",
                          .sprite = "clear_reward_frame",
                          .rect = {.size = {420, 96}},
                          .position = {0, -50}});
    ui::MakeImage(clear, {.name = "gem",
                          .sprite = "gem",
                          .rect = {.size = {60, 60}},
                          .position = {-158, -50}});  // the first clear pays gems
    input.clearRw = Label(clear, {.name = "clearRw",
                                  .rect = {.size = {220, 60}},
                                  .position = {20, -50},
                                  .fontSize = 44,
                                  .alignment = TextAnchor::MiddleLeft})
                        ->ref<Text>();
    clear->SetActive(false);
    input.clearScreen = clear->ref();
    hud.clearScreen = clear;

    // The caption takes the button left of its arrow, a margin inside both.
    const float buttonLeft = -static_cast<float>(art::kNextButtonWidth) / 2;
    const float arrowLeft = -buttonLeft - art::kNextArrowRight - art::kNextArrowWidth;
    const float captionLeft = buttonLeft + kMargin + 6, captionRight = arrowLeft - kMargin;
    const ui::MadeButton next =
        ui::MakeButton(canvas, {.name = "nextStageButton",
                                .sprite = "clear_next_button",
                                .rect = {.size = {static_cast<float>(art::kNextButtonWidth), 104}},
                                .position = {0, -230},
                                .onClick = [m = stage.ref<EnemyManager>()] {
                                    if (EnemyManager* s = m.Get()) s->NextStageSet();
                                }});
    Label(next.obj, {.name = "nextStageText",
                     .rect = {.size = {captionRight - captionLeft, 80}},
                     .position = {(captionLeft + captionRight) / 2, 4},
                     .label = "nextStageText",
                     .fontSize = 32});
    next.obj->SetActive(false);
    stage.nextStageButton = next.obj->ref();
    hud.nextStageButton = next.obj;

    // The failure panel: the broken heart and, under it, the tip of the death.
    GameObject* failed = ui::MakePanel(canvas, {.name = "failedScreen",
                                                .sprite = "panel_dark_small",
                                                .rect = {.size = {760, 300}},
                                                .position = {0, 40},
                                                .blocksTouches = false});
    ui::MakeImage(failed, {.name = "heart",
                           .sprite = "fail_heart",
                           .rect = {.size = {140, 140}},
                           .position = {0, 60}});
    input.failedTip = ui::MakeLabel(failed, {.name = "failedTip",
                                             .rect = {.size = {700, 100}},
                                             .position = {0, -82},
                                             .fontSize = 30})
                          ->ref<Text>();
    failed->SetActive(false);
    input.failedScreen = failed->ref();
    hud.failedScreen = failed;
    // Messages come over the panels: the clear's "Received 10 gems." was hidden by its stars.
    box->transform().SetAsLastSibling();

    // The power choice's screen is built with the power choice (PowerChoiceScreen); the flash
    // over everything.
    stage.oneWarningEffScreen = WarningFlash(canvas)->ref();
    return hud;
}

}  // namespace rb::game
