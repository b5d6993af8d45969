/*
 * Registers a `swords` sub-command and computes its table. Parsing only stores a command in the
 * run options; when that runs, it takes the record from --record or else from the saved store, and
 * prints one row per sword. An empty optional travels up from the store reader to mean that the
 * reason has been printed, while a missing save counts as zeros. The reference price uses the same
 * reader twice, since the key of the second value depends on the first.
 */
#include "app/SwordTable.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "collection/WeaponRules.h"
#include "core/SaveKeys.h"
#include "core/SaveTransfer.h"
#include "core/WriteJson.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

namespace {

// The header, the format strings and prices[0] to prices[3] spell out the four levels, so they
// must change together with this count.
constexpr int kPriceLevels = 4;  // price0 .. price3
constexpr int kNoDiscount = 0;

// Integers saved in the data folder, read without creating or changing anything: 0 each when
// there is no saved game; nothing (with the reason printed) when the store cannot be read (the
// game holds it, or it is damaged: only the game moves a damaged store aside, and tells the
// player).
std::optional<std::vector<int>> SavedInts(const std::string& dataDir,
                                          const std::vector<std::string>& keys) {
    std::vector<int> out(keys.size(), 0);
    // Takes the errors of the file tests below, so that a failed test reads as no saved game
    // instead of throwing.
    std::error_code ec;
    if (!dataDir.empty() && !std::filesystem::is_directory(dataDir, ec)) return out;
    if (!dataDir.empty() && !eng::Platform::SetDataFolder(dataDir)) return out;
    if (dataDir.empty() && eng::Platform::existingDataFolder().empty()) return out;  // made by none
    const std::string path = eng::Platform::dataFolder() + eng::PlayerPrefs::kFileName;
    if (!std::filesystem::is_regular_file(path, ec)) return out;
    try {
        // Opened only once the file is known to exist, and read-only, so the table leaves the save
        // as it was.
        eng::PlayerPrefs::Open(eng::SqlitePrefs::Def{.path = path, .readOnly = true});
    } catch (const eng::PrefsInUseError&) {
        std::cerr << "table: the game is running with the data folder "
                  << EscapeForTerminal(eng::Platform::dataFolder())
                  << ", so its record cannot be read; close it, or give --record N\n";
        return std::nullopt;
    } catch (const std::exception& e) {
        std::cerr << "table: cannot read the saved record (" << EscapeForTerminal(e.what())
                  << "); give --record N\n";
        return std::nullopt;
    }
    for (size_t i = 0; i < keys.size(); ++i)
        out[i] = ToInt32(WriteJson::ToBigInteger(eng::PlayerPrefs::GetString(keys[i])));
    // Closed before returning, because SavedReferencePrice comes here twice in a row and each call
    // opens the store again.
    eng::PlayerPrefs::Close();
    return out;
}

// The saved record (highest sword id), kept inside the catalogue.
std::optional<int> SavedRecord(const std::string& dataDir) {
    const auto saved = SavedInts(dataDir, {SaveKeys::NewWeaponId});
    if (!saved) return std::nullopt;
    // Callers use the result as a sword id: a saved -1 becomes 0, and anything from kSwordCount up
    // becomes kSwordCount - 1.
    return std::clamp((*saved)[0], 0, WeaponRules::kSwordCount - 1);
}

// `record` stays empty when the option is not given, which keeps an explicit --record 0 apart from
// the saved default.
struct SwordTableArguments {
    std::optional<uint64_t> record;
    bool csv = false;
};

void AddSwordTable(CLI::App& app, RunOptions& o) {
    // Static because the parser and the stored command use it after this function has returned;
    // the reset below clears what an earlier parser left.
    static SwordTableArguments args;
    args = {};
    CLI::App* swords =
        TableCommand(app)->add_subcommand("swords", "Attack, prices and shop limit of every sword");
    AddUnsignedOption(*swords, "--record", args.record,
                      "Highest sword id reached (default: the saved one)",
                      WeaponRules::kSwordCount - 1);
    swords->add_flag("--csv", args.csv, "Comma-separated values");
    // Options unknown to this sub-command are passed up to its parent instead of being refused
    // here.
    swords->fallthrough();
    swords->callback([&o] {
        // Deferred, so the data folder is read from the options handed over at the run, not during
        // parsing.
        o.command = [](const RunOptions& r) {
            const std::optional<int> record =
                args.record ? std::optional<int>(static_cast<int>(*args.record))
                            : SavedRecord(r.dataDir);
            if (!record) return 1;
            PrintSwordTable(*record, args.csv, std::cout);
            return 0;
        };
    });
}

const CommandLineEntry kSwordTable{30, AddSwordTable};

}  // namespace

// With no save both reads give 0, so the result is the price of sword 0 at level 0.
std::optional<BigInt> SavedReferencePrice(const std::string& dataDir) {
    const std::optional<int> record = SavedRecord(dataDir);
    if (!record) return std::nullopt;
    const auto level = SavedInts(dataDir, {SaveKeys::ItemLevel(*record)});
    if (!level) return std::nullopt;
    return WeaponRules::WeaponCost(WeaponRules::SwordAtk(*record), (*level)[0], true, kNoDiscount);
}

void PrintSwordTable(int record, bool csv, std::ostream& out) {
    const int limit = WeaponRules::ShopLimit(record);
    const char* header[] = {"id", "atk", "price0", "price1", "price2", "price3", "buyable"};
    if (csv) {
        out << "id,atk,price0,price1,price2,price3,buyable\n";
    } else {
        // The widths match those of the rows below. They are minimums: a longer number is printed
        // whole and shifts its row.
        out << fmt::format("{:>3} {:>18} {:>20} {:>20} {:>20} {:>20} {:>7}\n", header[0], header[1],
                           header[2], header[3], header[4], header[5], header[6]);
    }
    for (int id = 0; id < WeaponRules::kSwordCount; ++id) {
        const BigInt atk = WeaponRules::SwordAtk(id);
        std::string prices[kPriceLevels];
        for (int level = 0; level < kPriceLevels; ++level)
            prices[level] = ToDecimalText(WeaponRules::WeaponCost(atk, level, true, kNoDiscount));
        // The limit itself is on sale: with a limit of 5, ids 0 to 5 show 1 and id 6 shows 0.
        const int buyable = id <= limit ? 1 : 0;
        if (csv) {
            out << fmt::format("{},{},{},{},{},{},{}\n", id, ToDecimalText(atk), prices[0],
                               prices[1], prices[2], prices[3], buyable);
        } else {
            out << fmt::format("{:>3} {:>18} {:>20} {:>20} {:>20} {:>20} {:>7}\n", id,
                               ToDecimalText(atk), prices[0], prices[1], prices[2], prices[3],
                               buyable);
        }
    }
}

}  // namespace rb
