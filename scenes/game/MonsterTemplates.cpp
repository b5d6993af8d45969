#include "scenes/game/MonsterTemplates.h"

#include <algorithm>
#include <memory>

#include "art/ArtBook.h"
#include "core/DestroySelf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/SpikeControll.h"
#include "scenes/SceneLayers.h"
#include "scenes/SortingLayers.h"
#include "stage/EnemyController.h"

namespace rb::game {

using namespace eng;

namespace {

constexpr float kBodyBelowOrigin = 1.5f;  // the collider's centre below the origin (see EnemySet)
constexpr float kFramePeriod = 0.16f;     // seconds per frame of a move loop

// A sprite of the art book, or null without a log line (art that is not painted yet).
SpritePtr Quiet(const std::string& category, const std::string& label) {
    return art::ArtBook::Get().library()->Get(category, label);
}

// The frames of a monster's look; the stand-in drawings until its art exists.
std::vector<SpritePtr> LookFrames(const MonsterLook& look, MonsterRole role) {
    std::vector<SpritePtr> frames;
    for (int i = 0; i < std::max(look.frames, 1); ++i)
        if (SpritePtr s = Quiet("monster", look.art + "_" + std::to_string(i))) frames.push_back(s);
    if (!frames.empty()) return frames;
    switch (role) {
        case MonsterRole::FlyingBomb:
        case MonsterRole::WalkingBomb:
            frames.push_back(Quiet("fx", "warning"));
            break;
        case MonsterRole::Spike:
            frames.push_back(Quiet("fx", "hit"));
            break;
        case MonsterRole::Item:
            frames.push_back(Quiet("ui", "star"));
            break;
        default:
            frames.push_back(Quiet("ui", "heart"));
            break;
    }
    return frames;
}

// A copy of `sprite` whose pivot is its left edge, so that a bar stretched by SetSize shrinks to
// the right end's left.
SpritePtr LeftPivot(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->pivot = {0, 0.5f};
    return copy;
}

AnimationClipPtr LoopClip(const char* name, const std::vector<SpritePtr>& frames, Color tint,
                          bool flash, float bob) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = true;
    const int n = static_cast<int>(frames.size());
    clip->length = kFramePeriod * static_cast<float>(std::max(n, 2));
    AnimationTrack art;
    art.path = "art";
    for (int i = 0; i < n; ++i)
        art.sprite.push_back(
            {kFramePeriod * static_cast<float>(i), frames[static_cast<size_t>(i)]});
    if (flash) {
        // The hit: a red flash fading back to the map's tint.
        art.color = {{0, {1, 0.35f, 0.35f, 1}}, {clip->length * 0.5f, tint}, {clip->length, tint}};
    } else {
        art.color = {{0, tint}, {clip->length, tint}};
    }
    if (bob != 0) {
        art.position = {{0, {0, -kBodyBelowOrigin, 0}},
                        {clip->length / 2, {0, -kBodyBelowOrigin + bob, 0}},
                        {clip->length, {0, -kBodyBelowOrigin, 0}}};
    }
    clip->tracks.push_back(std::move(art));
    return clip;
}

AnimationClipPtr BonusTakenClip(const std::vector<SpritePtr>& frames, Color tint) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = EnemyController::kBonusDeadState;
    clip->loop = false;
    clip->length = 0.5f;
    AnimationTrack art;
    art.path = "art";
    if (!frames.empty()) art.sprite.push_back({0, frames.front()});
    art.scale = {{0, {1, 1, 1}}, {0.5f, {2.2f, 2.2f, 1}}};
    art.color = {{0, tint}, {0.5f, {tint.r, tint.g, tint.b, 0}}};
    clip->tracks.push_back(std::move(art));
    return clip;
}

const char* TagOf(MonsterRole role) {
    switch (role) {
        case MonsterRole::Item:
            return EnemyController::kItemTag;
        case MonsterRole::FlyingBomb:
        case MonsterRole::WalkingBomb:
        case MonsterRole::Spike:
            return EnemyController::kBombTag;
        default:
            return EnemyController::kEnemyTag;
    }
}

}  // namespace

GameObject* MakeMonster(Transform* parent, const MonsterDef& def) {
    const bool flyer = def.role == MonsterRole::Flyer || def.role == MonsterRole::Item ||
                       def.role == MonsterRole::FlyingBomb;
    const bool bomb = def.role == MonsterRole::FlyingBomb || def.role == MonsterRole::WalkingBomb ||
                      def.role == MonsterRole::Spike;
    GameObject* root = CreateGameObject(def.look.art.empty() ? "monster" : def.look.art, parent);
    root->tag = TagOf(def.role);
    root->layer = bomb ? Layers::kBomb : Layers::kMonster;
    root->AddComponent<Rigidbody2D>(
        Rigidbody2D::Def{.gravityScale = flyer ? 0.0f : 4.0f, .constraints = kFreezeRotation});
    root->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = def.body, .offset = {0, -kBodyBelowOrigin}});
    auto* group = root->AddComponent<SortingGroup>();
    group->sortingLayer = SortingLayers::kCharacters;
    group->sortingOrder = bomb ? 2 : 1;

    const std::vector<SpritePtr> frames = LookFrames(def.look, def.role);
    GameObject* art = CreateGameObject("art", &root->transform());
    art->transform().localPosition = {0, -kBodyBelowOrigin, 0};
    auto* r = art->AddComponent<SpriteRenderer>();
    r->sprite = frames.front();
    r->color = def.look.tint;
    if (r->sprite && r->sprite->worldSize().y > 0) {
        const float s = def.look.height / r->sprite->worldSize().y;
        art->transform().localScale = {s, s, 1};
    }

    auto* enemy = root->AddComponent<EnemyController>();
    auto* ani = root->AddComponent<Animator>();
    const float bob = def.role == MonsterRole::Item ? 0.4f : flyer ? 0.25f : 0.0f;
    if (flyer) {
        enemy->flyAni = def.role != MonsterRole::Item;
        enemy->flyAni01 = def.role == MonsterRole::Item;
    } else {
        enemy->groAni = def.role != MonsterRole::Spike;
    }
    ani->AddClip(LoopClip(enemy->flyAni01 ? "monFly01"
                          : enemy->flyAni ? "flyMonAni00"
                                          : "groundMonAni00",
                          frames, def.look.tint, false, bob));
    ani->AddClip(LoopClip(enemy->flyAni01 ? "flyMonHitAni01"
                          : enemy->flyAni ? "flyMonHitAni00"
                                          : "groundMonHitAni00",
                          frames, def.look.tint, true, bob));
    ani->AddClip(BonusTakenClip(frames, def.look.tint));
    if (def.role == MonsterRole::Spike) {
        enemy->spike = true;
        root->AddComponent<SpikeControll>();
    }

    if (def.bar) {
        const float top = def.look.height + 0.6f;
        GameObject* frame = CreateGameObject("hpframe", &root->transform());
        frame->transform().localPosition = {0, top - kBodyBelowOrigin - def.look.height / 2, 0};
        auto* fr = frame->AddComponent<SpriteRenderer>();
        fr->sprite = Quiet("ui", "hp_frame");
        fr->sortingOrder = 10;
        const float width = fr->sprite ? fr->sprite->worldSize().x : 4;
        GameObject* bar = CreateGameObject("hpbar", &frame->transform());
        auto* br = bar->AddComponent<SpriteRenderer>();
        br->sprite = LeftPivot(Quiet("ui", "hp_red"));
        br->sortingOrder = 11;
        const float fill = br->sprite ? br->sprite->worldSize().x : width * 0.9f;
        bar->transform().localPosition = {-fill / 2, 0, 0};
        enemy->hpbar = bar->ref();
    }
    return root;
}

GameObject* MakeJumpPad(Transform* parent) {
    GameObject* pad = CreateGameObject("jumpPad", parent);
    pad->tag = EnemyController::kJumpPadTag;
    pad->layer = Layers::kJumpPad;
    pad->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {6, 1.2f}, .isTrigger = true});
    GameObject* art = CreateGameObject("art", &pad->transform());
    auto* r = art->AddComponent<SpriteRenderer>();
    r->sprite = Quiet("monster", "jumpPad_0");
    if (!r->sprite) r->sprite = Quiet("ground", "0_platform");
    r->sortingLayer = SortingLayers::kGround;
    r->sortingOrder = 3;
    if (r->sprite && r->sprite->worldSize().x > 0) {
        const float s = 6 / r->sprite->worldSize().x;
        art->transform().localScale = {s, s, 1};
    }
    return pad;
}

GameObject* MakeWarningSign(Transform* parent) {
    GameObject* sign = CreateGameObject("warning", parent);
    auto* r = sign->AddComponent<SpriteRenderer>();
    r->sprite = Quiet("fx", "warning");
    r->sortingLayer = SortingLayers::kEffects;
    auto* ani = sign->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "blink";
    clip->length = 0.5f;
    AnimationTrack t;
    t.scale = {{0, {1, 1, 1}}, {0.25f, {1.25f, 1.25f, 1}}, {0.5f, {1, 1, 1}}};
    clip->tracks.push_back(std::move(t));
    ani->AddClip(clip);
    return sign;
}

GameObject* MakeEffect(Transform* parent, const EffectDef& def) {
    GameObject* fx = CreateGameObject("effect", parent);
    auto* self = fx->AddComponent<DestroySelf>();
    GameObject* art = CreateGameObject("art", &fx->transform());
    auto* r = art->AddComponent<SpriteRenderer>();
    std::vector<SpritePtr> frames;
    for (const auto& [category, label] : def.frames)
        if (SpritePtr s = Quiet(category, label)) frames.push_back(s);
    if (frames.empty()) frames.push_back(Quiet("fx", "spark"));
    r->sprite = frames.front();
    r->color = def.tint;
    r->sortingLayer = SortingLayers::kEffects;
    float base = 1;
    if (r->sprite && r->sprite->worldSize().x > 0) base = def.size / r->sprite->worldSize().x;
    art->transform().localScale = {base, base, 1};

    auto* ani = fx->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "play";
    const bool once = def.life > 0;
    clip->length = once ? def.life : 0.6f;
    clip->loop = !once;
    AnimationTrack t;
    t.path = "art";
    const float step = clip->length / static_cast<float>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        t.sprite.push_back({step * static_cast<float>(i), frames[i]});
    const float end = base * (once ? def.grow : 1.15f);
    if (once) {
        t.scale = {{0, {base, base, 1}}, {clip->length, {end, end, 1}}};
        t.color = {{0, def.tint},
                   {clip->length * 0.6f, def.tint},
                   {clip->length, {def.tint.r, def.tint.g, def.tint.b, 0}}};
        clip->events.push_back({clip->length, "DestroyThisObj"});
    } else {
        t.scale = {{0, {base, base, 1}},
                   {clip->length / 2, {end, end, 1}},
                   {clip->length, {base, base, 1}}};
    }
    clip->tracks.push_back(std::move(t));
    ani->AddClip(clip);
    ani->SetEventHandler(
        "DestroyThisObj", [self] { self->DestroyThisObj(); }, self);
    return fx;
}

GameObject* MakeDamageNumber(Transform* parent) {
    GameObject* label = CreateGameObject("damageNumber", parent);
    label->AddComponent<Canvas>(CanvasDef{.renderMode = CanvasRenderMode::WorldSpace,
                                          .sortingOrder = 50,
                                          .sortingLayer = SortingLayers::kEffects});
    label->AddComponent<RectTransform>(RectTransformDef{.size = {200, 60}});
    label->transform().localScale = {0.05f, 0.05f, 1};
    label->AddComponent<DestroySelf>();
    GameObject* text = CreateGameObject("text", &label->transform());
    text->AddComponent<RectTransform>(RectTransformDef{.size = {200, 60}});
    auto* t = text->AddComponent<Text>(TextDef{.fontSize = 44});
    t->fontStyle = FontStyle::Bold;
    t->outlineColor = Color::Rgb(42, 29, 51);
    t->outlineWidth = 4;
    t->wrap = false;
    return label;
}

GameObject* MakeInfoLine(Transform* parent) {
    GameObject* line = CreateGameObject("infoLine", parent);
    line->AddComponent<RectTransform>(RectTransformDef{.size = {900, 44}});
    line->AddComponent<DestroySelf>();
    auto* t = line->AddComponent<Text>(TextDef{.fontSize = 30});
    t->outlineColor = Color::Rgb(42, 29, 51);
    t->outlineWidth = 3;
    t->raycastTarget = false;
    return line;
}

}  // namespace rb::game
