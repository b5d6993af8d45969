#pragma once
// What a monster shows, sounds and throws, in one place: damage numbers, hit sounds, coins and the
// magnet and star items. The monsters' rules (EnemyController) call these by intent; the pieces
// behind them belong to the gold, sound and item components of the scene.
#include <string>

#include "core/BigInt.h"
#include "engine/core/Math.h"

namespace rb {
class ObjectPooler;
}

namespace rb::EnemyFeedback {

enum class Sound { Att, Att01, ItemEat, SuJump };

/// Display text of a damage value (the big-number display).
std::string NumberText(const BigInt& value);
/// Fill of a hit-point bar, 0..1: hp / maxHp, both taken down to a few groups of digits first so
/// that huge values divide in single precision.
float BarFill(const BigInt& hp, const BigInt& maxHp);
/// A floating damage number from `pool` at `at` (world units); `cri` for a critical hit.
void ShowNumber(ObjectPooler* pool, eng::Vector3 at, const std::string& text, bool cri);
/// Plays a sound effect of the run.
void PlaySound(Sound sound);
/// Throws one coin from `at`: a big coin (the treasure pool) or a small one; `treasure` coins are
/// worth twice a monster's.
void ThrowCoin(bool bigCoin, eng::Vector3 at, bool treasure);
/// The magnet and star items (the input manager's).
void MagnetItem();
void StarItem();

}  // namespace rb::EnemyFeedback
