// `runblade table roulette [--csv]`: the designers' table of the wheel, one row per piece: the
// prize, its base amount, its chance (weight and per cent) and what it pays at x1, x2 and x4
// for the saved reference price (gold pieces pay one and two reference prices).
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "app/SwordTable.h"
#include "scenes/RewardTables.h"

namespace rb {
namespace {

// What a piece pays at x1. Pieces 1 and 2 follow the reference price: at a price of 500 they pay
// 500 and 1000. From index 5 on a piece pays nothing, and the others pay the amount in their row.
BigInt Base(int index, const RewardTables::PieceRow& row, const BigInt& price) {
    if (index == 1) return price;
    if (index == 2) return price * 2;
    if (index >= 5) return 0;
    return row.reward;
}

// Goes by the same piece positions as Base, so a change to the wheel's order has to be made in
// both.
const char* Kind(int index) {
    if (index == 0) return "gems";
    if (index == 1 || index == 2) return "gold";
    if (index == 3 || index == 4) return "summon points";
    return "nothing";
}

void AddRouletteTable(CLI::App& app, RunOptions& o) {
    // Static because the flag writes to it during the parse and the stored command reads it later;
    // the assignment below clears what an earlier registration left.
    static bool csv = false;
    csv = false;
    CLI::App* wheel = TableCommand(app)->add_subcommand(
        "roulette", "Prize, chance and payment of every piece of the roulette");
    wheel->add_flag("--csv", csv, "Comma-separated values with a header line");
    wheel->fallthrough();
    // Only stores the command, so the saved price is read when the command runs, not while the
    // line is parsed.
    wheel->callback([&o] {
        o.command = [](const RunOptions& r) {
            const std::optional<BigInt> saved = SavedReferencePrice(r.dataDir);
            // Without a reference price the gold rows cannot be computed, so the command ends with
            // exit code 1 before printing a header.
            if (!saved) return 1;
            const BigInt& price = *saved;
            const auto pieces = RewardTables::RoulettePieces();
            int total = 0;
            // A weight of zero or less counts as 1. Each row below applies the same rule, so the
            // shares add up to 100 before rounding: weights 3, 0 and 4 count as 3, 1 and 4 of 8,
            // giving 37.5, 12.5 and 50 per cent.
            for (const auto& p : pieces) total += p.chance > 0 ? p.chance : 1;
            if (csv)
                std::cout << "piece,prize,base,weight,percent,x1,x2,x4\n";
            else
                std::cout << fmt::format("{:>5} {:<14} {:>8} {:>6} {:>7} {:>20} {:>20} {:>20}\n",
                                         "piece", "prize", "base", "weight", "percent", "x1", "x2",
                                         "x4");
            for (size_t i = 0; i < pieces.size(); ++i) {
                const int k = static_cast<int>(i);
                const int weight = pieces[i].chance > 0 ? pieces[i].chance : 1;
                const double percent = 100.0 * weight / total;
                const BigInt base = Base(k, pieces[i], price);
                // Gold pieces show a dash, since their amount comes from the price and not from
                // the table.
                const std::string b = k == 1 || k == 2 ? "-" : std::to_string(pieces[i].reward);
                const std::string x1 = ToDecimalText(base), x2 = ToDecimalText(base * 2),
                                  x4 = ToDecimalText(base * 4);
                // The CSV percentage is a bare number. The text table adds a % sign after six
                // columns, filling the seven of its heading.
                if (csv)
                    std::cout << fmt::format("{},{},{},{},{:.2f},{},{},{}\n", k, Kind(k), b, weight,
                                             percent, x1, x2, x4);
                else
                    std::cout << fmt::format(
                        "{:>5} {:<14} {:>8} {:>6} {:>6.2f}% {:>20} {:>20} {:>20}\n", k, Kind(k), b,
                        weight, percent, x1, x2, x4);
            }
            return 0;
        };
    });
}

const CommandLineEntry kRouletteTable{47, AddRouletteTable};

}  // namespace
}  // namespace rb
