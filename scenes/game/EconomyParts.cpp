/*
 * Builds the coins, the floating labels and the manager that pools them. BuildRunEconomy makes the
 * gold manager, hangs three pools under its object, and gives each a function that builds one coin
 * or gold label on demand. It then makes the world-space canvas for the floating text and links
 * the gold counter, either the caller's or a new one. Coin rows and damage labels are templates
 * for pools kept elsewhere. Animation clips are held in function statics, so the copies of a
 * template share them.
 */
#include "scenes/game/EconomyParts.h"

#include <string>

#include "art/ArtBook.h"
#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "economy/GoldManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/SortingLayers.h"
#include "scenes/ui/Widgets.h"
#include "stage/CoinControll.h"
#include "stage/DemageRecv.h"
#include "stage/GoldBounsControll.h"

namespace rb::EconomyParts {

using namespace eng;

namespace {

constexpr int kCoinFrames = 6;                 // "coin_0" .. "coin_5"
constexpr float kLabelOutline = 0.14f;         // world units
constexpr float kLabelLife = 0.6f;             // seconds, as DemageRecv puts a label away
constexpr char kGoldLabelState[] = "goldAni";  // the gold label's fade
constexpr float kPopSeconds = 0.1f;            // a damage number's first, larger size

// The coin's spin, one sprite per frame.
AnimationClipPtr CoinSpin(float seconds) {
    // Every coin shares this clip while the duration stays the same. Only the latest duration is
    // remembered: another one builds a new clip and replaces the cached one, so alternating
    // between two durations would rebuild it on each call.
    static AnimationClipPtr clip;
    if (clip && clip->length == seconds) return clip;
    auto c = std::make_shared<AnimationClip>();
    c->name = "coinSpin";
    c->length = seconds;
    c->loop = true;
    AnimationTrack track;
    // The keys are evenly spaced from 0: with 0.6 seconds and six frames they fall at 0, 0.1 and
    // so on to 0.5. No key is needed at 0.6, where the loop returns to the first frame.
    for (int i = 0; i < kCoinFrames; ++i)
        track.sprite.push_back({seconds * static_cast<float>(i) / kCoinFrames,
                                art::ArtBook::Get().Sprite("ui", "coin_" + std::to_string(i))});
    c->tracks.push_back(std::move(track));
    clip = c;
    return clip;
}

// A label's pop and fade: it appears at `popScale`, steps down to `restScale`, and fades out over
// the second half of its life. The size steps rather than eases: every size a text is drawn at is
// rasterised once, so two sizes cost two pictures per number, not one per frame.
AnimationClipPtr LabelClip(const char* name, float popScale, float restScale) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = kLabelLife;
    c->loop = false;
    AnimationTrack track;
    // Two keys one millisecond apart make the step: the pop size holds to 0.1 s and the rest size
    // applies from 0.101 s. With a single key at the change, the size would ease over the whole
    // interval.
    track.scale = {{0, {popScale, popScale, 1}},
                   {kPopSeconds, {popScale, popScale, 1}},
                   {kPopSeconds + 0.001f, {restScale, restScale, 1}}};
    // Fully opaque until 0.3 s, then down to zero at 0.6 s, exactly when the label is put away.
    // Change the fade together with kLabelLife, or a label vanishes while still visible or lingers
    // unseen.
    track.alpha = {{0, 1}, {kLabelLife * 0.5f, 1}, {kLabelLife, 0}};
    c->tracks.push_back(std::move(track));
    return c;
}

const AnimationClipPtr& NormalLabelClip() {
    // The state name comes from DemageRecv, so the clip and the component that names the state
    // cannot drift apart. It is built on first use and then shared by every damage label.
    static const AnimationClipPtr clip = LabelClip(DemageRecv::kNormalState, 1.3f, 1.0f);
    return clip;
}
const AnimationClipPtr& CriticalLabelClip() {
    // A critical hit pops at 2.0 and rests at 1.35, so even its resting size is larger than the
    // 1.3 at which a normal number pops.
    static const AnimationClipPtr clip = LabelClip(DemageRecv::kCriticalState, 2.0f, 1.35f);
    return clip;
}
const AnimationClipPtr& GoldLabelClip() {
    // Pop and rest size are both 1.0, so a gold label keeps its size and only fades.
    static const AnimationClipPtr clip = LabelClip(kGoldLabelState, 1.0f, 1.0f);
    return clip;
}

GameObject* MakeLabel(Transform* parent, const char* name, const Def& def, Color colour) {
    GameObject* obj = CreateGameObject(name, parent);
    obj->AddComponent<RectTransform>(RectTransform::Def{.size = def.labelSize});
    auto* text = obj->AddComponent<Text>(Text::Def{.fontSize = def.labelFontSize, .color = colour});
    text->fontStyle = FontStyle::Bold;
    text->wrap = false;
    // Floating text must not catch pointer input meant for what lies behind it.
    text->raycastTarget = false;
    text->outlineColor = Color::Rgb(42, 29, 51);
    text->outlineWidth = kLabelOutline;
    return obj;
}

// The coin's picture: a spinning sprite on the characters' layer, in front of the monsters.
void AddCoinArt(GameObject* coin, const Def& def) {
    auto* art = coin->AddComponent<SpriteRenderer>();
    // Gives the coin a picture before its animator has set a first frame.
    art->sprite = art::ArtBook::Get().Sprite("ui", "coin_0");
    art->sortingLayer = SortingLayers::kCharacters;
    art->sortingOrder = 5;
    coin->AddComponent<Animator>()->AddClip(CoinSpin(def.coinSpinSeconds));
}

}  // namespace

// =============================================================================================
// Templates

GameObject* MakeCoin(Transform* parent, const Def& def) {
    GameObject* coin = CreateGameObject("coin", parent);
    coin->layer = PhysicsLayers::kCoin;
    // Rotation is frozen so the box and the picture stay upright while the coin is thrown. The box
    // is a trigger: it reports overlaps, but the solver does not hold it up on the ground.
    coin->AddComponent<Rigidbody2D>(
        Rigidbody2D::Def{.gravityScale = def.coinGravity, .constraints = kFreezeRotation});
    coin->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = {def.coinSize, def.coinSize}, .isTrigger = true});
    AddCoinArt(coin, def);
    coin->AddComponent<CoinControll>();
    return coin;
}

// The offsets become local positions, so moving the group moves the whole row. `golds` lists the
// coins in the order of `offsets`; an empty list gives a group with no coins.
GameObject* MakeCoinRow(Transform* parent, const std::vector<Vector2>& offsets, const Def& def) {
    GameObject* group = CreateGameObject("bonusCoins", parent);
    auto* row = group->AddComponent<GoldBounsControll>();
    group->AddComponent<DestroySelf>();  // its timed give-back, made with the copy, not in play
    for (const Vector2& at : offsets) {
        GameObject* coin = CreateGameObject("coin", &group->transform());
        coin->layer = PhysicsLayers::kCoin;
        coin->transform().SetLocalPosition({at.x, at.y, 0});
        // No body: the coin rests where the group stands, a trigger for the item box.
        coin->AddComponent<BoxCollider2D>(
            BoxCollider2D::Def{.size = {def.coinSize, def.coinSize}, .isTrigger = true});
        AddCoinArt(coin, def);
        coin->AddComponent<CoinControll>()->bonusGold = true;
        // Tints the coin to tell bonus gold apart. This must follow AddCoinArt, which adds the
        // renderer fetched here.
        coin->GetComponent<SpriteRenderer>()->color = Color{50.0f / 255.0f, 1, 213.0f / 255.0f, 1};
        row->golds.push_back(coin->ref());
    }
    return group;
}

GameObject* MakeDamageLabel(Transform* parent, const Def& def) {
    GameObject* label = MakeLabel(parent, "demageText", def, Color::White());
    // Both clips sit on one animator, so a pooled label can serve a normal hit and later a
    // critical one.
    auto* ani = label->AddComponent<Animator>();
    ani->AddClip(NormalLabelClip());
    ani->AddClip(CriticalLabelClip());
    label->AddComponent<DemageRecv>();
    return label;
}

GameObject* MakeGoldLabel(Transform* parent, const Def& def) {
    GameObject* label = MakeLabel(parent, "coinText", def, def.goldLabelColour);
    // Only the gold clip is added here, so this label has no normal or critical state to play.
    label->AddComponent<Animator>()->AddClip(GoldLabelClip());
    label->AddComponent<DemageRecv>();
    return label;
}

// =============================================================================================
// Managers

GoldManager* BuildGoldManager() {
    return CreateGameObject("GoldManager")->AddComponent<GoldManager>();
}

RunEconomy BuildRunEconomy(Text* goldLabel, const Def& def) {
    RunEconomy out;
    out.gold = BuildGoldManager();
    GameObject* root = &out.gold->gameObject();

    // Each pool is a child of the gold manager's object and shares its lifetime. The helper
    // captures locals by reference, which is fine only because it is used within this call.
    auto makePool = [&](const char* name, Prefab prefab, int amount) {
        GameObject* obj = CreateGameObject(name, &root->transform());
        auto* pool = obj->AddComponent<ObjectPooler>();
        pool->pooledObject = std::move(prefab);
        pool->pooledAmount = amount;
        return pool->ref<ObjectPooler>();
    };
    // The template captures `def` by value. The pool keeps the function after this call returns,
    // when a reference to a temporary or default Def would dangle.
    out.gold->coin01 = makePool(
        "coin01", [def](Transform* p) { return MakeCoin(p, def); }, def.coin01Pool);
    // Same template as coin01; here only the pool size differs, 56 against 40 by default.
    out.gold->coin02 = makePool(
        "coin02", [def](Transform* p) { return MakeCoin(p, def); }, def.coin02Pool);
    out.gold->coinText = makePool(
        "coinText", [def](Transform* p) { return MakeGoldLabel(p, def); }, def.coinTextPool);

    out.textCanvas = CreateGameObject("TextCanvas");
    out.textCanvas->AddComponent<Canvas>(Canvas::Def{.renderMode = CanvasRenderMode::WorldSpace,
                                                     .sortingLayer = SortingLayers::kEffects});
    out.gold->TextCanvas = out.textCanvas->ref();
    // Gold labels and damage numbers move onto it when shown: room for every pooled one.
    out.textCanvas->transform().ReserveChildren(256);

    // With the caller's label no screen canvas is made, and `counter` stays null in the result.
    if (goldLabel) {
        out.gold->label = goldLabel->ref<Text>();
        return out;
    }
    GameObject* screenCanvas = SceneParts::MakeScreenCanvas("GoldCanvas");
    out.counter = ui::MakeGroup(
        screenCanvas, {.name = "goldCounter", .anchor = {1, 1}, .position = def.counterPosition});
    ui::MakeImage(
        out.counter,
        {.name = "coinIcon", .sprite = "coin", .position = {-24, -24}, .spriteScale = 0.75f});
    // The pivot is the right edge, 60 pixels left of the group's origin, and the text is
    // right-aligned. A longer amount therefore grows to the left, away from the icon at -24.
    Text* amount = ui::MakeLabel(out.counter, {.name = "goldText",
                                               .rect = {.size = {360, 56}, .pivot = {1, 0.5f}},
                                               .position = {-60, -24},
                                               .fontSize = def.counterFontSize,
                                               .alignment = TextAnchor::MiddleRight});
    out.gold->label = amount->ref<Text>();
    return out;
}

}  // namespace rb::EconomyParts
