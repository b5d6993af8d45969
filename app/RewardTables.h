#pragma once
// The designers' tables of the artifacts and the infinite challenge, computed by the game's own
// functions (the artifact screen's price and shown effect, the infinite reward and the gold
// display):
//   `runblade table artifacts [--levels A-B] [--csv]`  id, name (English), level, cost (gold from
//       this level to the next, exact; empty at the maximum), shown (the effect as the detail
//       panel shows it); levels 0 to each artifact's maximum unless --levels narrows them
//   `runblade table infinite [--levels A-B] [--csv]`   level, reward (exact), display; 1-120
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rb::RewardTables {

using Row = std::vector<std::string>;

/// "A-B" or a single "A" in plain decimal with lo <= A <= B <= hi; empty when it is not.
std::optional<std::pair<int, int>> ParseLevelRange(std::string_view text, int lo, int hi);

/// The artifact rows for levels `first`..`last` (each artifact's rows stop at its maximum).
std::vector<Row> ArtifactRows(int first, int last);
/// The infinite challenge's rows for levels `first`..`last`.
std::vector<Row> InfiniteRows(int first, int last);

inline const Row kArtifactHeader{"id", "name", "level", "cost", "shown"};
inline const Row kInfiniteHeader{"level", "reward", "display"};

/// Writes `header` and `rows`: aligned columns (numbers to the right, texts to the left), or
/// with `csv` comma-separated, a cell quoted where it holds a comma or a quote.
void Write(const Row& header, const std::vector<Row>& rows, bool csv, std::ostream& out);

}  // namespace rb::RewardTables
