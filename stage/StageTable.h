#pragma once
// The designers' table of stages (`runblade table stages`): for each map and stage the ordinary
// monster's hit points, the coin value, the quota and the boss's hit points, computed by the same
// functions the start of a run uses (StageNumbers.h).
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInt.h"

namespace rb::StageTable {

struct Row {
    int map = 0;
    int stage = 1;
    BigInt enemyHp, enemyGold, bossHp;
    int quota = 0;
};

/// Largest map the table goes to (hit points of map m have about 2.3 m digits).
inline constexpr int kMaxMap = 10000;

/// Every stage 1..10 of maps `first`..`last` in a normal run.
std::vector<Row> Rows(int first, int last);

/// "A-B" (plain decimal, A <= B <= kMaxMap) or a single "A"; empty when it is not such a range.
std::optional<std::pair<int, int>> ParseMapRange(std::string_view text);

/// Writes the rows under the header map, stage, enemy_hp, enemy_gold, quota, boss_hp: aligned
/// columns, or with `csv` comma-separated plain integers.
void Write(const std::vector<Row>& rows, bool csv, std::ostream& out);

}  // namespace rb::StageTable
