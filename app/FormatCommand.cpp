/*
 * Reads each argument after `format` as a big integer and prints its gold display. The parser's
 * callback only stores the work in RunOptions::command; RunFormatCommand does it later, converting
 * the whole list before the first line is printed.
 */
#include "app/FormatCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/CommandLine.h"
#include "core/BigInt.h"
#include "economy/GoldManager.h"

namespace rb {

namespace {

constexpr char kUsage[] =
    "Usage: runblade format N...\n"
    "Prints the gold display of each decimal integer N (any length, negatives too), one per "
    "line.\n";

// "+5" is passed on as "5", but "+-5" keeps its plus so that it is not turned into "-5".
std::optional<BigInt> ParseArgument(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return ParseDecimal(text);
}

}  // namespace

int RunFormatCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help wins wherever it stands, even after an argument that is no number.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
    }
    if (args.empty()) {
        err << "runblade format: no number given\n" << kUsage;
        return 2;
    }
    std::vector<BigInt> values;
    values.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        std::optional<BigInt> value = ParseArgument(args[i]);
        if (!value) {
            // Positions are counted from 1 for the reader.
            err << "runblade format: argument " << i + 1 << " ('" << args[i]
                << "') is not a decimal integer\n";
            return 2;
        }
        values.push_back(std::move(*value));
    }
    for (const BigInt& value : values) out << GoldManager::GetGoldText(value) << '\n';
    return 0;
}

}  // namespace rb

// =============================================================================================
// Registration on the command line

namespace rb {
namespace {

void AddFormatCommand(CLI::App& app, RunOptions& o) {
    auto* format = app.add_subcommand(
        kFormatCommand,
        "Print the gold display of each decimal integer N (any length, negatives too)");
    // Everything after the word is a number to format: "-5" must not be read as an option.
    format->prefix_command();
    // The arguments are copied into the command because `format` belongs to the parser, which is
    // gone by the time the command runs.
    format->callback([format, &o] {
        o.command = [args = format->remaining()](const RunOptions&) {
            return RunFormatCommand(args, std::cout, std::cerr);
        };
    });
}

const CommandLineEntry kFormatEntry{40, AddFormatCommand};

}  // namespace
}  // namespace rb
