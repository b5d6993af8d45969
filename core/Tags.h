#pragma once
// The game's physics tags: the names that trigger contacts tell each other apart by. Each is
// spelled here once; the components that meet them and the scenes that set them use these.
namespace rb::Tags {

inline constexpr char Player[] = "Player";          ///< the girl's body
inline constexpr char Ground[] = "Ground";          ///< ordinary ground
inline constexpr char JumpGround[] = "jumpGround";  ///< one-way platforms and jump pads
inline constexpr char Falling[] = "falling";        ///< an edge where she drops
inline constexpr char Deadzone[] = "deadzone";      ///< below the ground: what falls in is put away
inline constexpr char Enemy[] = "enemy";            ///< ordinary monsters and bosses
inline constexpr char EnemyBoom[] = "enemyBoom";    ///< bombs and spikes
inline constexpr char Item[] = "Item";              ///< item monsters
inline constexpr char ItemHitbox[] = "itemHitbox";  ///< the girl's item box (coins, items, bombs)

}  // namespace rb::Tags
