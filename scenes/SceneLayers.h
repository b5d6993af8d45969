#pragma once
// Physics layers of the run and the collision matrix between them. The girl's landing is told by
// trigger contacts that begin when she comes down, so the landing surfaces meet only the small
// trigger at her feet: her body, the monsters and the ground's solid boxes pass through them.
namespace rb::Layers {

inline constexpr int kDefault = 0;     ///< ground and platform solids, monsters, the deadzone
inline constexpr int kPlayer = 8;      ///< the girl's body
inline constexpr int kLanding = 9;     ///< landing surfaces ("Ground", "jumpGround") and "falling" edges
inline constexpr int kPlayerFeet = 10; ///< the trigger at the girl's feet
inline constexpr int kCoin = 11;       ///< coins: they land on the ground, pass the girl and each other

/// Sets the matrix: kLanding and kPlayerFeet meet each other only; kCoin meets neither the
/// girl's body nor other coins (her item box, on another layer, collects them). Idempotent; every scene with
/// the girl calls it while it is built.
void ConfigureCollisionMatrix();

}  // namespace rb::Layers
