/*
 * Builds the stage table in three separate steps: a text range becomes two map numbers, the
 * numbers become rows, and the rows are written as CSV or padded columns. Rows are plain values
 * computed through StageNumbers, and both output forms share one conversion to text, so they show
 * the same figures.
 */
#include "stage/StageTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

#include "stage/StageNumbers.h"

namespace rb::StageTable {

namespace {
constexpr std::array<const char*, 6> kHeader = {"map",        "stage", "enemy_hp",
                                                "enemy_gold", "quota", "boss_hp"};
constexpr int kStages = 10;

std::optional<int> PlainNumber(std::string_view text) {
    // At most six digits, so the value cannot overflow an int. A lone 0 passes, while 007 is
    // refused for its leading zeros.
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing stops quietly at the first character that is no digit, so 12x is caught only by
    // checking that the whole text was consumed.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The order must match kHeader, because headings and cells are paired by index alone.
std::array<std::string, 6> Cells(const Row& r) {
    return {std::to_string(r.map), std::to_string(r.stage), r.enemyHp.get_str(),
            r.enemyGold.get_str(), std::to_string(r.quota), r.bossHp.get_str()};
}
}  // namespace

std::vector<Row> Rows(int first, int last) {
    std::vector<Row> rows;
    for (int map = std::max(first, 0); map <= last; ++map)
        for (int stage = 1; stage <= kStages; ++stage) {
            const StageNumbers::StagePosition at{map, stage};
            Row r{.map = map, .stage = stage};
            // Hit points come first, since gold and boss hit points are derived from them.
            r.enemyHp = StageNumbers::EnemyHp(at);
            r.enemyGold = StageNumbers::EnemyGold(r.enemyHp);
            r.bossHp = StageNumbers::BossHp(r.enemyHp, stage);
            r.quota = StageNumbers::Quota(at, false);
            rows.push_back(std::move(r));
        }
    return rows;
}

std::optional<std::pair<int, int>> ParseMapRange(std::string_view text) {
    const size_t dash = text.find('-');
    // Without a dash the whole text is taken here and serves as both ends, so 7 means 7 to 7. A
    // missing end, as in 3-, is empty text and is refused.
    const std::optional<int> a = PlainNumber(text.substr(0, dash));
    const std::optional<int> b =
        dash == std::string_view::npos ? a : PlainNumber(text.substr(dash + 1));
    if (!a || !b || *a > *b || *b > kMaxMap) return std::nullopt;
    return std::pair{*a, *b};
}

void Write(const std::vector<Row>& rows, bool csv, std::ostream& out) {
    if (csv) {
        for (size_t i = 0; i < kHeader.size(); ++i) out << (i ? "," : "") << kHeader[i];
        out << '\n';
        for (const Row& r : rows) {
            const auto cells = Cells(r);
            for (size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i];
            out << '\n';
        }
        return;
    }
    // Columns are measured over the headings and all rows before anything is printed; the
    // converted cells are kept for the second pass.
    std::array<size_t, 6> width{};
    for (size_t i = 0; i < kHeader.size(); ++i) width[i] = std::string_view(kHeader[i]).size();
    std::vector<std::array<std::string, 6>> all;
    all.reserve(rows.size());
    for (const Row& r : rows) {
        all.push_back(Cells(r));
        for (size_t i = 0; i < width.size(); ++i)
            width[i] = std::max(width[i], all.back()[i].size());
    }
    auto line = [&](auto cell) {
        for (size_t i = 0; i < width.size(); ++i) {
            const std::string text = cell(i);
            // The subtraction is unsigned and cannot wrap, because each width is the largest of
            // its column. Map 7 under the three-letter heading gets two spaces in front.
            out << (i ? "  " : "") << std::string(width[i] - text.size(), ' ') << text;
        }
        out << '\n';
    };
    line([&](size_t i) { return std::string(kHeader[i]); });
    for (const auto& cells : all) line([&](size_t i) { return cells[i]; });
}

}  // namespace rb::StageTable
