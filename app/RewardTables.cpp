/*
 * Computes table rows as text cells from the game's own price, effect and reward functions, and
 * prints them as CSV or aligned columns. ParseLevelRange supplies the level bounds, ArtifactRows
 * and InfiniteRows turn such bounds into rows, and Write lays out rows of either kind. Since cells
 * are already text, Write works out from their characters which columns are numeric.
 */
#include "app/RewardTables.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <utility>

#include "core/ArtifactLevels.h"
#include "economy/GoldManager.h"
#include "economy/SkillMgr.h"
#include "text/TextTables.h"

namespace rb::RewardTables {

namespace {
std::optional<int> PlainNumber(std::string_view text) {
    // At most six characters keep the value well inside an int. "0" passes, "007" does not.
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing has to consume the whole text, so "12x" is refused rather than read as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Decides alignment only. Digits and dashes count, in whatever order; an empty cell does not.
bool IsNumber(const std::string& cell) {
    return !cell.empty() && std::all_of(cell.begin(), cell.end(),
                                        [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

std::string CsvCell(const std::string& cell) {
    if (cell.find_first_of(",\"\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        // A quote inside a quoted cell is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}
}  // namespace

std::optional<std::pair<int, int>> ParseLevelRange(std::string_view text, int lo, int hi) {
    const size_t dash = text.find('-');
    // Splits at the first dash. "3-7" gives 3 and 7, and "5" without a dash gives 5 for both ends.
    // "3-" and "-5" leave one side empty and are refused, and "7-3" fails the order check below.
    const std::optional<int> a = PlainNumber(text.substr(0, dash));
    const std::optional<int> b =
        dash == std::string_view::npos ? a : PlainNumber(text.substr(dash + 1));
    if (!a || !b || *a < lo || *a > *b || *b > hi) return std::nullopt;
    return std::pair{*a, *b};
}

std::vector<Row> ArtifactRows(int first, int last) {
    std::vector<Row> rows;
    const auto names = texts::ArtifactNames();
    const auto units = texts::ArtifactUnits();
    const auto perLevel = texts::ArtifactPerLevel();
    for (int id = 0; id < ArtifactLevels::kCount; ++id) {
        // The text tables are indexed by artifact id, so each needs an entry for every id below
        // kCount.
        const size_t k = static_cast<size_t>(id);
        const int max = ArtifactLevels::LevelMax(id);
        // Asking for 0-99 of an artifact with maximum 10 lists levels 0 to 10; a range starting
        // above the maximum adds no rows for it.
        for (int level = std::max(first, 0); level <= std::min(last, max); ++level) {
            // The cost is that of the step from `level` to the next, so the last level has none.
            const std::string cost =
                level < max ? SkillMgr::BuyGoldSet(id, level).get_str() : std::string();
            // As the detail panel writes it after the description: "(3sec)".
            std::string shown(1, '(');
            shown += SkillMgr::ShownEffect(perLevel[k], level, std::string(units[k][0]));
            shown += ')';
            rows.push_back({std::to_string(id), std::string(names[k][0]), std::to_string(level),
                            cost, std::move(shown)});
        }
    }
    return rows;
}

std::vector<Row> InfiniteRows(int first, int last) {
    std::vector<Row> rows;
    for (int level = first; level <= last; ++level) {
        const BigInt reward = GoldManager::InfiniteReward(level);
        // The same reward twice: every digit, then the game's display text.
        rows.push_back({std::to_string(level), reward.get_str(), GoldManager::GetGoldText(reward)});
    }
    return rows;
}

void Write(const Row& header, const std::vector<Row>& rows, bool csv, std::ostream& out) {
    if (csv) {
        for (const Row* r : {&header}) {
            for (size_t i = 0; i < r->size(); ++i) out << (i ? "," : "") << CsvCell((*r)[i]);
            out << '\n';
        }
        for (const Row& r : rows) {
            for (size_t i = 0; i < r.size(); ++i) out << (i ? "," : "") << CsvCell(r[i]);
            out << '\n';
        }
        return;
    }
    // The header fixes the number of columns: extra cells in a row are not printed, and missing
    // ones are left blank.
    std::vector<size_t> width(header.size());
    std::vector<bool> numeric(header.size(), true);
    for (size_t i = 0; i < header.size(); ++i) width[i] = header[i].size();
    for (const Row& r : rows)
        for (size_t i = 0; i < r.size() && i < width.size(); ++i) {
            width[i] = std::max(width[i], r[i].size());
            // Empty cells do not count against a column, so the artifacts' cost stays
            // right-aligned despite its blank at the maximum level.
            if (!r[i].empty() && !IsNumber(r[i])) numeric[i] = false;
        }
    auto line = [&](const Row& r) {
        std::string text;
        for (size_t i = 0; i < width.size(); ++i) {
            const std::string cell = i < r.size() ? r[i] : std::string();
            // The min keeps the unsigned subtraction from wrapping around if a cell is wider than
            // its column.
            const std::string pad(width[i] - std::min(width[i], cell.size()), ' ');
            text += (i ? "  " : "") + (numeric[i] ? pad + cell : cell + pad);
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    };
    line(header);
    for (const Row& r : rows) line(r);
}

}  // namespace rb::RewardTables
