#pragma once
// MonsterArt: everything the girl fights on the run (category "monster"), 41 texture pixels per
// world unit (twice the screen's), so that a boss drawn 3 or 4 times larger still looks crisp.
//
// Labels: "<kind>_<frame>" for frame 0 .. frames - 1 (the move loop, played in turn at `fps`) and
// "<kind>_hit" (the flinch of a hit that did not kill). Every picture of a kind shares one canvas
// and one pivot: the centre of its body box, `width` x `height` world units at scale 1 (a good
// collider size). Monsters face left, towards the running girl.
//
// Ordinary monsters (flying and walking) are painted in light, nearly neutral tones so that a
// renderer colour tints them per map (kMonsterTints); item monsters, bombs and the spike keep
// their own colours (they must read the same on every map): leave their renderer white.
//
// Clips (ArtBook::Clip): "<kind>_move" loops the move frames; "<kind>_hit" shows the flinch for
// 0.3 s, then moves again until 1 s (hold at its end); "bonus_pop" is the bonus-zone monster
// bursting when killed (its sprite fades out; the object stays). The spike's "spike_land" shows
// it with its spikes out (it lands and stays). All clips key the sprite of the animator's own
// object; ArtBook::Clip(name, path) re-targets them at a child.
#include <string_view>

#include "art/Sketch.h"
#include "engine/core/Math.h"

namespace art {

/// What a kind of monster is for.
enum class MonsterRole {
    Flying,   ///< ordinary flyer (and flying boss)
    Walking,  ///< ordinary walker (and walking boss)
    Item,     ///< item monster: killing it gives what it shows
    Bomb,     ///< explodes on the girl
    Spike,    ///< thrown by a dying monster
};

struct MonsterKind {
    const char* name;  ///< label prefix
    MonsterRole role;
    int frames;    ///< pictures of the move loop
    float fps;     ///< frames per second of the move loop
    float width;   ///< body box, world units at scale 1
    float height;  ///< body box, world units at scale 1
};

// --- the item monsters (one each, by what they give) ---
inline constexpr const char* kGoldBoxMonster = "goldBox";  ///< treasure box: a burst of coins
inline constexpr const char* kPotionMonster = "potion";    ///< heals the girl
inline constexpr const char* kThunderMonster = "thunder";  ///< thunder power: foes to gold
inline constexpr const char* kBonusMonster = "bonus";      ///< bonus zone: super jump to coins
inline constexpr const char* kMagnetMonster = "magnet";    ///< coins fly to her
inline constexpr const char* kStarMonster = "star";        ///< invincibility
inline constexpr const char* kSwordMonster = "sword";      ///< one more flying sword
inline constexpr const char* kPowerMonster = "power";      ///< an in-run power at once
// --- bombs and the spike ---
inline constexpr const char* kFlyingBomb = "bombFly";
inline constexpr const char* kWalkingBomb = "bombWalk";
inline constexpr const char* kSpike = "spike";

/// Every kind, flyers first, then walkers, items, bombs and the spike. A map's monster list
/// indexes the flyers and the walkers among these (MonstersOf).
inline constexpr MonsterKind kMonsterKinds[] = {
    // flyers
    {"bat", MonsterRole::Flying, 4, 12, 3.5f, 2.6f},
    {"ghost", MonsterRole::Flying, 4, 6, 3.1f, 3.6f},
    {"bee", MonsterRole::Flying, 4, 16, 3.4f, 2.8f},
    {"jelly", MonsterRole::Flying, 4, 6, 3.1f, 3.5f},
    {"wisp", MonsterRole::Flying, 4, 10, 3.0f, 3.0f},
    {"skull", MonsterRole::Flying, 4, 8, 3.0f, 2.8f},
    // walkers
    {"slime", MonsterRole::Walking, 4, 8, 3.8f, 2.8f},
    {"mushroom", MonsterRole::Walking, 4, 10, 3.2f, 3.8f},
    {"boar", MonsterRole::Walking, 4, 12, 4.3f, 3.1f},
    {"golem", MonsterRole::Walking, 4, 6, 3.8f, 4.2f},
    {"goblin", MonsterRole::Walking, 4, 10, 3.0f, 3.9f},
    {"mummy", MonsterRole::Walking, 4, 8, 3.0f, 4.0f},
    // item monsters (all fly)
    {kGoldBoxMonster, MonsterRole::Item, 2, 6, 3.2f, 2.7f},
    {kPotionMonster, MonsterRole::Item, 2, 6, 2.7f, 3.2f},
    {kThunderMonster, MonsterRole::Item, 2, 6, 3.8f, 3.0f},
    {kBonusMonster, MonsterRole::Item, 2, 6, 3.0f, 3.5f},
    {kMagnetMonster, MonsterRole::Item, 2, 6, 3.0f, 3.0f},
    {kStarMonster, MonsterRole::Item, 2, 6, 3.2f, 3.2f},
    {kSwordMonster, MonsterRole::Item, 2, 6, 3.2f, 3.2f},
    {kPowerMonster, MonsterRole::Item, 2, 6, 3.0f, 3.0f},
    // bombs and the spike
    {kFlyingBomb, MonsterRole::Bomb, 4, 12, 3.0f, 3.0f},
    {kWalkingBomb, MonsterRole::Bomb, 4, 10, 3.0f, 3.1f},
    {kSpike, MonsterRole::Spike, 2, 8, 1.6f, 1.6f},
};

inline constexpr int kMonsterKindCount = int(sizeof kMonsterKinds / sizeof kMonsterKinds[0]);

/// The kind of that name, or null.
constexpr const MonsterKind* FindMonsterKind(std::string_view name) {
    for (const MonsterKind& k : kMonsterKinds)
        if (name == k.name) return &k;
    return nullptr;
}

/// The n-th kind of a role (the flyers' and walkers' lists that maps index), or null past the end.
constexpr const MonsterKind* MonsterOfRole(MonsterRole role, int n) {
    for (const MonsterKind& k : kMonsterKinds)
        if (k.role == role && n-- == 0) return &k;
    return nullptr;
}

/// Number of kinds of a role.
constexpr int MonsterRoleCount(MonsterRole role) {
    int n = 0;
    for (const MonsterKind& k : kMonsterKinds) n += k.role == role ? 1 : 0;
    return n;
}

/// Suggested renderer colour of the ordinary monsters on each map (0..6), matching its backdrop:
/// meadow, ruined kingdom at dusk, desert ruins, dark forest, snowy tomb, volcanic abyss, castle.
inline constexpr eng::Color kMonsterTints[] = {
    {0.74f, 0.96f, 0.62f, 1}, {1.00f, 0.72f, 0.62f, 1}, {1.00f, 0.86f, 0.56f, 1},
    {0.74f, 0.62f, 1.00f, 1}, {0.66f, 0.86f, 1.00f, 1}, {1.00f, 0.52f, 0.42f, 1},
    {0.84f, 0.82f, 0.90f, 1},
};

/// The label of a move frame ("bat_2") and of the flinch ("bat_hit").
std::string MonsterFrameLabel(const MonsterKind& kind, int frame);
std::string MonsterHitLabel(const MonsterKind& kind);

/// Every monster picture, to be painted by the art book.
std::vector<ArtPiece> MonsterPieces();

}  // namespace art
