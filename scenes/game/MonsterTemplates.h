#pragma once
// Templates ("prefabs") of everything the stage places: monsters of every kind, bombs, the spike,
// item monsters, jump pads, warning signs, effects, damage numbers and info lines. Each returns
// the root of a fresh, active copy; pools deactivate what they keep.
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace rb::game {

/// How a monster looks: a kind of the monster art (art/MonsterArt.h: its frames, clips and body
/// box), drawn `scale` times its painted size and tinted.
struct MonsterLook {
    std::string art;  ///< the art's kind name ("bat", "bombWalk", ...)
    float scale = 1;  ///< drawn size and collider relative to the art's body box
    eng::Color tint = eng::Color::White();
};

enum class MonsterRole { Flyer, Walker, Item, FlyingBomb, WalkingBomb, Spike };

struct MonsterDef {
    MonsterRole role = MonsterRole::Flyer;
    MonsterLook look;
    bool bar = false;  ///< carries a hit-point bar
};

/// A monster of any role: body, collider (tag and layer by role), EnemyController, art with its
/// idle and hit states, and the bar when asked for.
eng::GameObject* MakeMonster(eng::Transform* parent, const MonsterDef& def);

/// A jump pad: a springy slab tagged "jumpGround" that items ride to the girl; she can land on it.
eng::GameObject* MakeJumpPad(eng::Transform* parent);
/// The warning sign of an approaching bomb.
eng::GameObject* MakeWarningSign(eng::Transform* parent);

/// A short effect: frames of (category, label) drawn `size` units across, growing and fading over
/// `life` seconds, then given back to its pool (animation event "DestroyThisObj"). `life` 0: it
/// pulses until something else removes it.
struct EffectDef {
    std::vector<std::pair<std::string, std::string>> frames;  ///< (category, label)
    float size = 1;
    float life = 0.4f;
    eng::Color tint = eng::Color::White();
    float grow = 1.6f;  ///< scale at the end relative to the start
};
eng::GameObject* MakeEffect(eng::Transform* parent, const EffectDef& def);

/// One line of the info box (a screen text with its timed removal).
eng::GameObject* MakeInfoLine(eng::Transform* parent);

}  // namespace rb::game
