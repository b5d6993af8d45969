#pragma once
// `runblade table texts [--csv]`: the translator's table, every text the game shows by key in
// English, Korean and Japanese (columns key, en, ko, ja). Unused entries of the tables are not
// texts and are not listed.
#include <iosfwd>

namespace rb {

/// Writes the table. `csv`: RFC 4180 (a cell holding a comma, a quote or a line break is quoted,
/// quotes doubled; rows end with CRLF), ready for a spreadsheet. Otherwise one text per line for
/// a terminal: the key padded to one width, then the three texts separated by " | ", a line
/// break inside a text written as \n.
void WriteTextTable(std::ostream& out, bool csv);

}  // namespace rb
