#pragma once
// `runblade table swords [--record N] [--csv]`: the designer's table of the sword list, one row
// per sword id: attack, the undiscounted shop price at purchase levels 0 to 3, and whether the
// shop sells it for a record (highest sword reached) of N. Computed by the collection's own rules,
// the functions the shop calls. N defaults to the saved record of the data folder (0 without one).
#include <iosfwd>
#include <optional>
#include <string>

#include "core/BigInt.h"

namespace rb {

/// Writes the table for a record of `record`: aligned columns, or comma-separated with `csv`.
void PrintSwordTable(int record, bool csv, std::ostream& out);
/// The lobby's reference price for the saved record and its purchase level (the undiscounted
/// shop price of the highest sword reached; that of sword 0 without a save). Nothing, with the
/// reason printed, when the store cannot be read.
std::optional<BigInt> SavedReferencePrice(const std::string& dataDir);

}  // namespace rb
