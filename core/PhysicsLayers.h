#pragma once
// Physics layers of the run and the collision matrix between them: the scenes set them, the
// monsters switch a bomb's. The girl's landing is told by trigger contacts that begin when she
// comes down, so the landing surfaces meet only the small trigger at her feet: her body, the
// monsters and the ground's solid boxes pass through them. Her body meets the ground alone;
// monsters reach her only through her hit box (her sword) and her item box (items, bombs, coins).
// A dodged bomb is moved to layer 0, which nothing of hers meets.
namespace rb::PhysicsLayers {

inline constexpr int kDefault = 0;  ///< the deadzone; dodged bombs
inline constexpr int kGround = 6;   ///< ground and platform solids
inline constexpr int kPlayer = 8;   ///< the girl's body
inline constexpr int kLanding =
    9;  ///< landing surfaces ("Ground", "jumpGround") and "falling" edges
inline constexpr int kPlayerFeet = 10;   ///< the trigger at the girl's feet
inline constexpr int kMonster = 11;      ///< monsters, bosses and item monsters
inline constexpr int kHitBox = 12;       ///< the girl's sword (melee hit box)
inline constexpr int kItemBox = 13;      ///< the girl's item box ("itemHitbox")
inline constexpr int kCoin = 14;         ///< coins
inline constexpr int kBomb = 15;         ///< bombs and spikes on the stage
inline constexpr int kJumpPad = 16;      ///< jump pads
inline constexpr int kFlyingSword = 17;  ///< the girl's flying swords (they meet monsters only)

/// Sets the matrix. Idempotent; every scene with the girl calls it while it is built.
void ConfigureCollisionMatrix();

}  // namespace rb::PhysicsLayers
