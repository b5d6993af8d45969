#include "scenes/GameScene.h"

#include <algorithm>
#include <cmath>

#include "art/ArtBook.h"
#include "art/BackdropArt.h"
#include "art/GirlRig.h"
#include "art/GroundArt.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "core/SaveKeys.h"
#include "core/Tags.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "run/FollowTarget.h"
#include "run/GroundSpawner.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/BackdropParts.h"
#include "scenes/RunTemplates.h"
#include "scenes/SceneParts.h"
#include "scenes/SortingLayers.h"
#include "scenes/SoundParts.h"
#include "scenes/game/EconomyParts.h"
#include "scenes/game/FlyingSwordParts.h"
#include "scenes/game/GirlParts.h"
#include "scenes/game/ItemControls.h"
#include "scenes/game/PowerChoiceScreen.h"
#include "scenes/game/RunHud.h"
#include "scenes/game/RunLinks.h"
#include "scenes/game/StageParts.h"
#include "scenes/ui/Widgets.h"
#include "stage/EnemyManager.h"
#include "stage/StageNumbers.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {

// =============================================================================================
// Scene values of a run

struct RunValues {
    // The ground's top, world units.
    float groundY = art::kGroundSurface;

    // The girl. An ordinary jump rises about 10 units (30^2 / (2 x 4.5 x 9.81)); the super jump
    // (3 x 30) reaches the bonus coins at height 95. A gauge of 200 is a jump and a double jump.
    // Speed and jump force in world units per second.
    PlayerController::Def girl{.speed = 13, .jumpForce = 30, .maxJumps = 200};
    float gravityScale = 4.5f;
    Vector2 start{0, 3.3f};  // her feet, just above the ground
    Vector2 bodySize{1.4f, 5.0f};
    Vector2 feetSize{0.9f, 0.15f};
    float feetOffset = 0.025f;  // the feet trigger's centre above her feet
    Vector2 dirPoint{5, 0};     // ahead of her, at her height
    float shadowY = 0.02f;

    // The camera: she stands about 22 units left of the view's centre, the ground low in it. It
    // follows her up only beyond 8 units over the ground: an ordinary jump (10 units) lifts the
    // view by 2, a super jump carries it along.
    float cameraSize = 18;
    Vector3 cameraTarget{22, 11, -10};
    FollowTarget::Def cameraPoint{.offset = {cameraTarget.x, cameraTarget.y},
                                  .followY = true,
                                  .groundY = groundY,
                                  .verticalSlack = 8};

    // The ground. A knocked-back walker flies up to about 130 units ahead before it lands: the
    // ground is laid far enough for it to come down on. The art gives the pieces' sizes.
    GroundSpawner::Def ground{.surfaceY = groundY,
                              .ahead = 170,
                              .behind = 24,
                              .firstPlatform = 45,
                              .platformGapMin = 14,
                              .platformGapMax = 40,
                              .platformYMin = 11,
                              .platformYMax = 13};
    int groundTilePool = 14;
    int platformPool = 8;  // up to 8 seen at once in autoplay
    // The landing surface over the ground travels with her; it reaches 1.5 units above the
    // ground so that a fast fall still meets it a step before her feet touch down.
    Vector2 landingSize{30, 2.0f};
    float landingBelow = 0.5f;
    // The deadzone below the ground, for whatever drops out of the world.
    Vector2 deadzoneSize{240, 2};
    float deadzoneY = -10;
    // Both strips catch up with her once she is this far off their middle (world units), so
    // they stand still between those moves; each reaches far beyond it on either side.
    float stripSlack = 4;
};

constexpr RunValues kRun{};
const game::StageValues kStage{};
const game::GirlCombatValues kGirlCombat{};
const game::ItemControlValues kItemControls{};
const game::FlyingSwordValues kFlyingSwords{};
const game::PowerChoiceValues kPowerChoice{};

// The map the run plays, for its art (the stage manager reads it again at its start).
int RunMap() {
    WriteJson* store = WriteJson::instance;
    if (!store) return 0;
    if (ToInt32(store->GetBigInt(SaveKeys::InfiniteModeOn)) >= 1)
        return StageNumbers::InfinitePosition(
                   ToInt32(store->GetBigInt(SaveKeys::InfiniteModeLevel)))
            .map;
    return std::max(ToInt32(store->GetBigInt(SaveKeys::CurrentBgNum)), 0);
}

// The carrot gauge on the screen: its tip's place (reference pixels from the upper-left corner),
// its scale, and the carrot's length (gauge pixels, from the tip to where the leaves sit).
constexpr Vector2 kGaugeTip{64, -262};
constexpr float kGaugeScale = 1.4f;
constexpr float kCarrotLength = 120;
constexpr int kMap = 0;  // the ground and backdrop art until the stage flow picks the map

// =============================================================================================
// Parts of the scene

GameObject* BuildCamera(const RunValues& v, Color sky) {
    GameObject* cam = CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>(
        Camera::Def{.orthographicSize = v.cameraSize, .backgroundColor = sky});
    cam->transform().SetLocalPosition(Vector3{v.start.x, v.groundY, 0} + v.cameraTarget);
    return cam;
}

struct Girl {
    GameObject* root = nullptr;
    PlayerController* player = nullptr;
    art::GirlRigObjects rig;
};

Girl BuildGirl(const RunValues& v, GameObject* camera) {
    Girl g;
    g.root = CreateGameObject("Player");
    g.root->tag = Tags::Player;
    g.root->layer = PhysicsLayers::kPlayer;
    g.root->transform().SetLocalPosition({v.start.x, v.start.y, 0});
    g.root->AddComponent<Rigidbody2D>(
        Rigidbody2D::Def{.gravityScale = v.gravityScale, .constraints = kFreezeRotation});
    g.root->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = v.bodySize, .offset = {0, v.bodySize.y / 2}});

    PlayerController* p = g.root->AddComponent<PlayerController>(v.girl);
    g.player = p;

    // The trigger at her feet: the only thing that meets the landing surfaces.
    GameObject* feet = CreateGameObject("feet", &g.root->transform());
    feet->layer = PhysicsLayers::kPlayerFeet;
    feet->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = v.feetSize, .offset = {0, v.feetOffset}, .isTrigger = true});

    GameObject* shadow = CreateGameObject("shadow", &g.root->transform());
    shadow->transform().SetLocalPosition({0, v.shadowY, 0});
    shadow->AddComponent<SpriteRenderer>(
        SpriteRenderer::Def{.sprite = art::ArtBook::Get().Sprite("fx", "shadow"),
                            .sortingLayer = SortingLayers::kShadow});

    art::GirlRigObjects rig = art::BuildGirlRig(
        &g.root->transform(), {.name = "PlayerObj", .sortingLayer = SortingLayers::kCharacters});
    g.rig = rig;

    GameObject* dir = CreateGameObject("dirPoint", &g.root->transform());
    dir->transform().SetLocalPosition({v.dirPoint.x, v.dirPoint.y, 0});
    GameObject* follow = CreateGameObject("cameraTarget");
    follow->transform().SetLocalPosition(Vector3{v.start.x, v.groundY, 0} + v.cameraTarget);
    follow->AddComponent<FollowTarget>(v.cameraPoint)->target = g.root->ref();

    p->dirPoint = dir->ref();
    p->cameraTarget = follow->ref();
    p->mainCamera = camera->ref();
    p->playerObj = rig.root->ref();
    p->shadow = shadow->ref();
    return g;
}

// A trigger strip that travels with the girl along x.
GameObject* BuildStrip(const char* name, const char* tag, int layer, Vector2 size, float centreY,
                       float slack, GameObject* girl) {
    GameObject* strip = CreateGameObject(name);
    strip->tag = tag;
    strip->layer = layer;
    strip->transform().SetLocalPosition({girl->transform().localPosition().x, centreY, 0});
    strip->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = size, .isTrigger = true});
    auto* follow = strip->AddComponent<FollowTarget>(FollowTarget::Def{.slackX = slack});
    follow->target = girl->ref();
    return strip;
}

// The ground pieces in the art of the backdrop's map (the pools fill after the backdrop starts).
GroundPieceDef WithMap(GroundPieceDef def, int map) {
    def.map = map;
    return def;
}

void BuildGround(const RunValues& v, GameObject* girl) {
    GroundPieceDef pieces{.map = kMap,
                          .tileDepth = art::kGroundTileDepth,
                          .tileBoxes = false,
                          .platformThickness = art::kPlatformHeight};

    GameObject* tiles = CreateGameObject("groundTiles");
    auto* tilePool = tiles->AddComponent<ObjectPooler>();
    tilePool->pooledObject = [pieces](Transform* parent) {
        return MakeGroundTile(parent, WithMap(pieces, BackdropParts::ShownMap()));
    };
    tilePool->pooledAmount = v.groundTilePool;

    GameObject* plats = CreateGameObject("platforms");
    auto* platformPool = plats->AddComponent<ObjectPooler>();
    platformPool->pooledObject = [pieces](Transform* parent) {
        return MakePlatform(parent, WithMap(pieces, BackdropParts::ShownMap()));
    };
    platformPool->pooledAmount = v.platformPool;

    GameObject* ground = CreateGameObject("ground");
    GroundSpawner::Def layout = v.ground;
    layout.tileWidth = GroundTileWidth();
    layout.platformLength = PlatformWidth(pieces);
    layout.platformTop = pieces.platformThickness / 2;
    auto* spawner = ground->AddComponent<GroundSpawner>(layout);
    spawner->runner = girl->ref();
    spawner->groundTiles = tilePool->ref<ObjectPooler>();
    spawner->platforms = platformPool->ref<ObjectPooler>();
    // The most tiles ever laid at once: the window from behind her to ahead of her, and one
    // begun at each end.
    const int rowTiles =
        static_cast<int>(std::ceil((layout.ahead + layout.behind) / layout.tileWidth)) + 1;
    spawner->groundBody = MakeGroundBody(rowTiles, pieces)->ref();

    BuildStrip("groundLanding", Tags::Ground, PhysicsLayers::kLanding, v.landingSize,
               v.groundY - v.landingBelow + v.landingSize.y / 2, v.stripSlack, girl);
    BuildStrip("deadzone", Tags::Deadzone, PhysicsLayers::kDefault, v.deadzoneSize, v.deadzoneY,
               v.stripSlack, girl);
}

// The run's screen: the carrot gauge and the speed-up button.
void BuildRunScreen(PlayerController& player) {
    GameObject* canvas = SceneParts::MakeScreenCanvas("RunCanvas");

    // The gauge hangs from its tip; the bar empties towards the tip as the jumps are spent, the
    // leaves sit on its top while it is full. None of it catches a touch.
    GameObject* gauge =
        ui::MakeGroup(canvas, {.name = "carrotGauge", .anchor = {0, 1}, .position = kGaugeTip});
    ui::MakeImage(gauge,
                  {.name = "carrotFrame", .sprite = "carrot_frame", .spriteScale = kGaugeScale});
    GameObject* bar = ui::MakeImage(
        gauge, {.name = "carrotBar", .sprite = "carrot_bar", .spriteScale = kGaugeScale});
    GameObject* top = ui::MakeImage(gauge, {.name = "carrotBarTop",
                                            .sprite = "carrot_top",
                                            .position = {0, kCarrotLength * kGaugeScale},
                                            .spriteScale = kGaugeScale});
    player.carrotBar = bar->ref();
    player.carrotBarTop = top->ref();

    ui::MakeButton(canvas, {.name = "speedUpButton",
                            .sprite = "button_round_orange",
                            .rect = {.size = {112, 112}, .anchorMin = {1, 0}, .anchorMax = {1, 0}},
                            .position = {-90, 90},
                            .text = "\u00BB",
                            .fontSize = 72,
                            .labelSize = {112, 112},
                            .labelPosition = {4, 6},
                            .onClick = [p = player.ref<PlayerController>()] {
                                if (PlayerController* girl = p.Get()) girl->SpeedUpButton();
                            }});
}

}  // namespace

// =============================================================================================
// The scene

void BuildGameScene() {
    const RunValues& v = kRun;
    PhysicsLayers::ConfigureCollisionMatrix();
    SortingLayers::RegisterSortingLayers();

    // The texts first (the run's captions and messages), then the managers: the artifact levels
    // are read before the girl's run start.
    CreateGameObject("TranslationManager")->AddComponent<TranslationManager>();
    CreateGameObject("LoadinManager")->AddComponent<LoadinManager>();
    const int map = RunMap();
    const game::Stage stage = game::BuildStage(kStage, map);
    auto* input = CreateGameObject("InputMgr")->AddComponent<InputMgr>();

    const SceneParts::Backdrop backdrop = SceneParts::BackdropOf(kMap);
    GameObject* camera = BuildCamera(v, backdrop.sky);
    BackdropParts::BuildRunBackdrop(camera, {.standingY = v.groundY});

    Girl girl = BuildGirl(v, camera);
    input->player = girl.player->ref<PlayerController>();

    BuildGround(v, girl.root);
    BuildRunScreen(*girl.player);
    game::ArmGirl(*girl.root, *girl.player, girl.rig, kGirlCombat);
    game::WireRunLinks(*input, *girl.player);
    const game::RunHud hud = game::BuildRunHud(*stage.manager, *input, *girl.player);
    EconomyParts::BuildRunEconomy(hud.goldText);
    game::BuildItemControls(*input, *girl.player, girl.rig, kItemControls);
    game::BuildFlyingSwords(*stage.bullets, *girl.player, kFlyingSwords);
    game::BuildPowerChoiceScreen(*stage.manager, kPowerChoice);
    SoundParts::BuildSound(girl.player->playerObj.Get());
}

}  // namespace rb
