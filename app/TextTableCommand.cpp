/*
 * Registers a `texts` sub-command and writes the catalogue of texts as a table. Parsing stores a
 * command that later sends the table to standard output. The writer first measures the longest
 * key, then passes the header and every text through the same row function, CSV or plain, so both
 * follow the same escaping and padding.
 */
#include "app/TextTableCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "text/TextCatalogue.h"

namespace rb {

namespace {

// The languages stand in the order of a text's `text[0]` to `text[2]`; reordering one side alone
// would mislabel the columns.
constexpr std::string_view kHeader[] = {"key", "en", "ko", "ja"};

// Cells without special characters are returned unquoted; a"b becomes "a""b".
std::string CsvCell(std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(cell);
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out += '"';
}

// A backslash already in the text is not doubled, so this form is for reading, not for parsing
// back.
std::string PlainCell(std::string_view cell) {
    std::string out;
    for (char c : cell) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

void WriteCsvRow(std::ostream& out, std::string_view key, const std::string_view (&cells)[3]) {
    out << CsvCell(key);
    for (std::string_view cell : cells) out << ',' << CsvCell(cell);
    out << "\r\n";
}

// `keyWidth` must be at least the key's size, or the unsigned subtraction wraps to a huge padding.
// A key of 3 bytes with a width of 10 gets 7 spaces.
void WritePlainRow(std::ostream& out, std::string_view key, const std::string_view (&cells)[3],
                   size_t keyWidth) {
    out << key << std::string(keyWidth - key.size(), ' ');
    for (std::string_view cell : cells) out << " | " << PlainCell(cell);
    out << '\n';
}

void AddTextTable(CLI::App& app, RunOptions& o) {
    // Static because the flag is filled in, and read by the stored command, after this function
    // has returned.
    static bool csv;
    csv = false;  // a parser made anew starts from the default
    auto* texts = TableCommand(app)->add_subcommand(
        "texts", "Every text the game shows, by key, in en, ko and ja");
    texts->add_flag("--csv", csv, "Write CSV for a spreadsheet");
    texts->callback([&o] {
        o.command = [](const RunOptions&) {
            WriteTextTable(std::cout, csv);
            // A stream that failed while writing gives exit code 1.
            return std::cout ? 0 : 1;
        };
    });
}

const CommandLineEntry kTextTable{40, AddTextTable};

}  // namespace

void WriteTextTable(std::ostream& out, bool csv) {
    const auto all = texts::AllTexts();
    // Starting from the header's own key cell keeps the padding valid for that row too, even with
    // no texts or only shorter keys.
    size_t keyWidth = kHeader[0].size();
    for (const texts::KeyedText& t : all) keyWidth = std::max(keyWidth, t.key.size());
    const std::string_view header[3] = {kHeader[1], kHeader[2], kHeader[3]};
    if (csv)
        WriteCsvRow(out, kHeader[0], header);
    else
        WritePlainRow(out, kHeader[0], header, keyWidth);
    for (const texts::KeyedText& t : all) {
        const std::string_view cells[3] = {t.text[0], t.text[1], t.text[2]};
        if (csv)
            WriteCsvRow(out, t.key, cells);
        else
            WritePlainRow(out, t.key, cells, keyWidth);
    }
}

}  // namespace rb
