#pragma once
// `runblade format N...`: the gold display of each decimal integer, one line per argument, for
// designers checking prices and rewards. Negative values and numbers of any length are fine;
// an optional '+' is accepted. Nothing is printed unless every argument is an integer.
#include <iosfwd>
#include <string>
#include <vector>

namespace rb {

/// The sub-command's name on the command line.
inline constexpr char kFormatCommand[] = "format";

/// Writes GetGoldText of each argument to `out`, one line each, and returns 0. An argument
/// that is not a decimal integer is named on `err` (with its position) and gives exit code 2;
/// so does an empty list. "--help" or "-h" prints the usage to `out` and returns 0.
int RunFormatCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rb
