// The translator's table: the command line reaches it, and both forms give back every text of
// the catalogue exactly, line breaks, commas and leading blanks included.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TextTableCommand.h"
#include "text/TextCatalogue.h"

namespace rb::test {
namespace {

using Row = std::vector<std::string>;

// A strict RFC 4180 reader: quoted cells may hold commas, quotes (doubled) and line breaks.
std::vector<Row> ReadCsv(const std::string& s) {
    // Starts with one row of one empty cell, so rows.back().back() exists from the first character
    // on.
    std::vector<Row> rows(1, Row(1));
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Taken anew for each character, because adding a cell or a row may move the strings and
        // leave an older reference dangling.
        std::string& cell = rows.back().back();
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote and a single one closes the
            // quoting: "a""b" reads as a"b.
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"')
                cell += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            // Rows must end in CR LF, so a line feed alone is a failure here; inside quotes it is
            // ordinary text.
            EXPECT_NE(c, '\n') << "a bare line break outside quotes";
            cell += c;
        }
    }
    // The closing CR LF opens one more row with a single empty cell: "a,b\r\n" leaves {a,b} and
    // {""}. That spare row must be untouched, and is then dropped.
    EXPECT_EQ(rows.back(), Row(1)) << "the last row is not ended";
    rows.pop_back();
    return rows;
}

TEST(TextTable, CsvGivesBackEveryTextOfTheCatalogueExactly) {
    std::ostringstream out;
    WriteTextTable(out, true);
    const std::vector<Row> rows = ReadCsv(out.str());
    const auto all = texts::AllTexts();
    ASSERT_EQ(rows.size(), all.size() + 1);
    EXPECT_EQ(rows[0], (Row{"key", "en", "ko", "ja"}));
    for (size_t i = 0; i < all.size(); ++i) {
        const texts::KeyedText& t = all[i];
        EXPECT_EQ(rows[i + 1], (Row{t.key, t.text[0], t.text[1], t.text[2]}));
    }
    // Texts that need quoting or keep a blank came through above; make sure they are there.
    EXPECT_NE(texts::FindText("systemText.31"), nullptr);
    EXPECT_NE(texts::FindText("openingDescriptionText"), nullptr);
}

TEST(TextTable, ThePlainFormIsOneLinePerTextWithLineBreaksWrittenOut) {
    std::ostringstream out;
    WriteTextTable(out, false);
    std::istringstream in(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto all = texts::AllTexts();
    // A line break printed raw from a text would split its line and raise this count.
    ASSERT_EQ(lines.size(), all.size() + 1);
    const size_t cellsAt = lines[0].find(" | ");
    ASSERT_NE(cellsAt, std::string::npos);
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string& line = lines[i + 1];
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the key.
        EXPECT_EQ(line.rfind(all[i].key, 0), 0u) << line;
        EXPECT_EQ(line.find(" | "), cellsAt) << "columns out of line: " << line;
    }
    const texts::KeyedText* guide = texts::FindText("guide03Text");
    ASSERT_NE(guide, nullptr);
    // FindText's pointer must lie in the array that AllTexts shows, as the difference is used as
    // its index; the 1 skips the header.
    const std::string& guideLine = lines[1 + (guide - all.data())];
    EXPECT_NE(guideLine.find("| \\nIt is recommended"), std::string::npos) << guideLine;
}

TEST(TextTable, TheCommandLineRunsTheTableInsteadOfTheGame) {
    struct Case {
        std::vector<const char*> argv;
        bool runs;  // parsed into a command
        // For a case that runs, what the command returns; otherwise the code the parser gives.
        int exitCode;
    };
    const Case cases[] = {
        {{"runblade", "table", "texts"}, true, 0},
        {{"runblade", "table", "texts", "--csv"}, true, 0},
        {{"runblade", "table"}, false, 2},
        {{"runblade", "table", "texts", "--tsv"}, false, 2},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const ParseResult r = ParseCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
        testing::internal::GetCapturedStderr();
        SCOPED_TRACE(c.argv.back());
        // Fatal, because the code below dereferences r.options. Options without a command count as
        // not running the table.
        ASSERT_EQ(r.options.has_value() && r.options->command != nullptr, c.runs);
        if (!c.runs) {
            EXPECT_EQ(r.exitCode, c.exitCode);
            continue;
        }
        testing::internal::CaptureStdout();
        EXPECT_EQ(r.options->command(*r.options), c.exitCode);
        const std::string printed = testing::internal::GetCapturedStdout();
        // Looks for a key rather than a whole line, so the same check holds for the plain form and
        // the CSV.
        EXPECT_NE(printed.find("weaponTitle.57"), std::string::npos);
    }
}

}  // namespace
}  // namespace rb::test
