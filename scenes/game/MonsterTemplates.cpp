/*
 * Assembles the objects the stage places from art book sprites and clips: monsters, jump pads,
 * warning signs, effects and info lines. In most of them a root carries the behaviour, collider or
 * Animator, while a child named "art" carries the picture, so the picture can be scaled or
 * animated without touching the root. Animation clips find that child by its name, so the name has
 * to stay. Missing art is tolerated throughout: a sprite falls back to another or stays null, and
 * a missing clip adds no state.
 */
#include "scenes/game/MonsterTemplates.h"

#include <algorithm>
#include <memory>

#include "art/ArtBook.h"
#include "art/MonsterArt.h"
#include "core/DestroySelf.h"
#include "core/PhysicsLayers.h"
#include "core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/SpikeControll.h"
#include "scenes/SortingLayers.h"
#include "stage/EnemyController.h"

namespace rb::game {

using namespace eng;

namespace {

constexpr float kBodyBelowOrigin = 1.5f;  // the collider's centre below the origin (see EnemySet)

// A sprite of the art book, or null without a log line (art that is not painted yet).
SpritePtr Quiet(const std::string& category, const std::string& label) {
    return art::ArtBook::Get().library()->Get(category, label);
}

// The first frame of a monster's look, with a stand-in when its art is not painted.
SpritePtr LookSprite(const MonsterLook& look) {
    if (SpritePtr s = Quiet("monster", look.art + "_0")) return s;
    return Quiet("ui", "heart");
}

// The art's body box of a kind (world units at scale 1).
Vector2 BodyOf(const std::string& kind) {
    // An unknown kind still gets a box of 2.4 x 2.4, so its collider and bar have a size to work
    // with.
    if (const art::MonsterKind* k = art::FindMonsterKind(kind)) return {k->width, k->height};
    return {2.4f, 2.4f};
}

// A state named `state` playing the art's clip `clip` on the "art" child.
void AddArtState(Animator& ani, const std::string& state, const std::string& clip) {
    // A clip the book lacks adds no state at all, so the Animator may not know every name that
    // MakeMonster lists.
    if (AnimationClipPtr c = art::ArtBook::Get().Clip(clip, "art"))
        ani.AddState({.name = state, .clip = c});
}

// A copy of `sprite` whose pivot is its left edge, so that a bar stretched by SetSize shrinks to
// the right end's left.
SpritePtr LeftPivot(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->pivot = {0, 0.5f};
    return copy;
}

// Flyers and walkers fall to the default. The three roles tagged EnemyBoom are the same ones that
// MakeMonster puts on the bomb layer, so a new bomb role has to be added in both places.
const char* TagOf(MonsterRole role) {
    switch (role) {
        case MonsterRole::Item:
            return Tags::Item;
        case MonsterRole::FlyingBomb:
        case MonsterRole::WalkingBomb:
        case MonsterRole::Spike:
            return Tags::EnemyBoom;
        default:
            return Tags::Enemy;
    }
}

}  // namespace

// The role decides everything but the look: it picks tag, layer, gravity, the EnemyController
// flags and the names of the animation states. The flags and state names belong together, so
// change them as a pair.
GameObject* MakeMonster(Transform* parent, const MonsterDef& def) {
    const bool flyer = def.role == MonsterRole::Flyer || def.role == MonsterRole::Item ||
                       def.role == MonsterRole::FlyingBomb;
    const bool bomb = def.role == MonsterRole::FlyingBomb || def.role == MonsterRole::WalkingBomb ||
                      def.role == MonsterRole::Spike;
    // The scale goes into the collider size here and into the art child below, while the root
    // stays unscaled. The two therefore match, and the health bar keeps its size on a large
    // monster: a 2.4 box at scale 1.5 becomes 3.6.
    const Vector2 body = BodyOf(def.look.art) * def.look.scale;
    GameObject* root = CreateGameObject(def.look.art.empty() ? "monster" : def.look.art, parent);
    root->tag = TagOf(def.role);
    root->layer = bomb ? PhysicsLayers::kBomb : PhysicsLayers::kMonster;
    root->AddComponent<Rigidbody2D>(
        Rigidbody2D::Def{.gravityScale = flyer ? 0.0f : 4.0f, .constraints = kFreezeRotation});
    root->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = body, .offset = {0, -kBodyBelowOrigin}});
    auto* group = root->AddComponent<SortingGroup>();
    group->sortingLayer = SortingLayers::kCharacters;
    group->sortingOrder = bomb ? 2 : 1;

    // The art's pivot is the centre of its body box: it sits on the collider's centre.
    GameObject* art = CreateGameObject("art", &root->transform());
    art->transform().SetLocalPosition({0, -kBodyBelowOrigin, 0});
    art->transform().SetLocalScale({def.look.scale, def.look.scale, 1});
    auto* r = art->AddComponent<SpriteRenderer>();
    r->sprite = LookSprite(def.look);
    r->color = def.look.tint;

    auto* enemy = root->AddComponent<EnemyController>();
    auto* ani = root->AddComponent<Animator>();
    // Items set flyAni01 alone, other flyers set flyAni, and walkers and walking bombs set groAni.
    // A spike sets none of the three, so it reaches the last branch below and gets its own move
    // state with the ground hit state.
    if (flyer) {
        enemy->flyAni = def.role != MonsterRole::Item;
        enemy->flyAni01 = def.role == MonsterRole::Item;
    } else {
        enemy->groAni = def.role != MonsterRole::Spike;
    }
    const std::string move = def.look.art + "_move", hit = def.look.art + "_hit";
    if (enemy->flyAni01) {
        AddArtState(*ani, "monFly01", move);
        AddArtState(*ani, "flyMonHitAni01", hit);
    } else if (enemy->flyAni) {
        AddArtState(*ani, "flyMonAni00", move);
        AddArtState(*ani, "flyMonHitAni00", hit);
    } else {
        AddArtState(*ani, def.role == MonsterRole::Spike ? "spike_move" : "groundMonAni00", move);
        AddArtState(*ani, "groundMonHitAni00", hit);
    }
    if (def.look.art == art::kBonusMonster)
        AddArtState(*ani, EnemyController::kBonusDeadState, "bonus_pop");
    if (def.role == MonsterRole::Spike) {
        enemy->spike = true;
        AddArtState(*ani, SpikeControll::kLandState, "spike_land");
        root->AddComponent<SpikeControll>();
    }

    if (def.bar) {
        GameObject* frame = CreateGameObject("hpframe", &root->transform());
        // The body's top lies at half its height minus 1.5, as the collider hangs below the
        // origin, and the bar floats 0.7 above that. A body 2.4 high gives 1.2 - 1.5 + 0.7 = 0.4.
        frame->transform().SetLocalPosition({0, body.y / 2 - kBodyBelowOrigin + 0.7f, 0});
        auto* fr = frame->AddComponent<SpriteRenderer>();
        fr->sprite = Quiet("ui", "hp_frame");
        fr->sortingOrder = 10;
        GameObject* bar = CreateGameObject("hpbar", &frame->transform());
        auto* br = bar->AddComponent<SpriteRenderer>();
        br->sprite = LeftPivot(Quiet("ui", "hp_red"));
        br->sortingOrder = 11;
        const float fill = br->sprite ? br->sprite->worldSize().x : 3.5f;
        // The fill's pivot is its left edge, so half its width to the left centres it in the
        // frame. Without a sprite a width of 3.5 is assumed.
        bar->transform().SetLocalPosition({-fill / 2, 0, 0});
        enemy->hpbar = bar->ref();
    }
    return root;
}

GameObject* MakeJumpPad(Transform* parent) {
    GameObject* pad = CreateGameObject("jumpPad", parent);
    pad->tag = Tags::JumpGround;
    pad->layer = PhysicsLayers::kJumpPad;
    pad->AddComponent<DestroySelf>();  // its timed give-back, made with the copy, not in play
    pad->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {6, 1.2f}, .isTrigger = true});
    GameObject* art = CreateGameObject("art", &pad->transform());
    auto* r = art->AddComponent<SpriteRenderer>();
    r->sprite = Quiet("fx", "jumpPad_0");
    // The platform picture takes over when the pad's own is not there. If both are missing, the
    // pad keeps its trigger and shows nothing.
    if (!r->sprite) r->sprite = Quiet("ground", "0_platform");
    r->sortingLayer = SortingLayers::kGround;
    r->sortingOrder = 3;
    if (r->sprite && r->sprite->worldSize().x > 0) {
        // Fits the art to the trigger's width of 6 with one factor for both axes, so it is not
        // distorted: a sprite 3 units wide is doubled.
        const float s = 6 / r->sprite->worldSize().x;
        art->transform().SetLocalScale({s, s, 1});
    }
    // Half the trigger's height of 1.2, which puts the art's base on the trigger's lower edge.
    art->transform().SetLocalPosition({0, -0.6f, 0});  // the art's pivot is its base
    if (AnimationClipPtr clip = art::ArtBook::Get().Clip("jumpPad", "art"))
        pad->AddComponent<Animator>()->AddClip(clip);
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
    // Swells to 1.25 at the middle and returns. The first and last keys are equal, so a repeat
    // shows no jump.
    t.scale = {{0, {1, 1, 1}}, {0.25f, {1.25f, 1.25f, 1}}, {0.5f, {1, 1, 1}}};
    clip->tracks.push_back(std::move(t));
    ani->AddClip(clip);
    return sign;
}

// Works in two modes. A positive life plays once, growing and fading, and ends with the event that
// gives the object back through DestroySelf. A life of 0 loops a 0.6 second pulse with no such
// event, and grow is then ignored.
GameObject* MakeEffect(Transform* parent, const EffectDef& def) {
    GameObject* fx = CreateGameObject("effect", parent);
    auto* self = fx->AddComponent<DestroySelf>();
    GameObject* art = CreateGameObject("art", &fx->transform());
    auto* r = art->AddComponent<SpriteRenderer>();
    std::vector<SpritePtr> frames;
    for (const auto& [category, label] : def.frames)
        if (SpritePtr s = Quiet(category, label)) frames.push_back(s);
    // Frames without art were dropped above, so the list could be empty here. One entry, even a
    // null one, keeps front() and the division by the frame count valid.
    if (frames.empty()) frames.push_back(Quiet("fx", "spark"));
    r->sprite = frames.front();
    r->color = def.tint;
    r->sortingLayer = SortingLayers::kEffects;
    float base = 1;
    // Sizes the art by its width: a sprite 4 units wide drawn at size 8 gets a base scale of 2.
    // The scale keys below start from this base, as they replace the child's own scale.
    if (r->sprite && r->sprite->worldSize().x > 0) base = def.size / r->sprite->worldSize().x;
    art->transform().SetLocalScale({base, base, 1});

    auto* ani = fx->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "play";
    const bool once = def.life > 0;
    clip->length = once ? def.life : 0.6f;
    clip->loop = !once;
    AnimationTrack t;
    t.path = "art";
    // The remaining frames share the length evenly: three frames in 0.6 seconds start at 0, 0.2
    // and 0.4.
    const float step = clip->length / static_cast<float>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        t.sprite.push_back({step * static_cast<float>(i), frames[i]});
    // With a base of 2, a one-time effect with grow 1.6 ends at 3.2, and a looping one swells to
    // 2.3 and comes back.
    const float end = base * (once ? def.grow : 1.15f);
    if (once) {
        t.scale = {{0, {base, base, 1}}, {clip->length, {end, end, 1}}};
        // Keeps the full tint for 60% of the life and then fades the alpha alone: with a life of
        // 0.4 the fade starts at 0.24.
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
    // The clip event carries just a name, and this ties it to the DestroySelf on the same object.
    // In the looping mode the handler is set but no event calls it.
    ani->SetEventHandler(
        "DestroyThisObj", [self] { self->DestroyThisObj(); }, self);
    return fx;
}

// A line of the info box: wide and small enough that the longest tip stays on one line in every
// language (a wrapped one would run into its neighbours), yet clear of the pause button.
GameObject* MakeInfoLine(Transform* parent) {
    GameObject* line = CreateGameObject("infoLine", parent);
    line->AddComponent<RectTransform>(RectTransform::Def{.size = {1120, 44}});
    line->AddComponent<DestroySelf>();
    auto* t = line->AddComponent<Text>(Text::Def{.fontSize = 27});
    t->outlineColor = Color::Rgb(42, 29, 51);
    t->outlineWidth = 3;
    // Lets touches pass through the wide line to the controls behind it.
    t->raycastTarget = false;
    t->text.reserve(128);  // room for a message in any language, so showing one copies in place
    return line;
}

}  // namespace rb::game
