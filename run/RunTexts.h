#pragma once
// The run's player-visible sentences, by their index in the system text table, read from the
// translation tables in the current language (one place, so the run's code names no sentence).
#include <string>

namespace rb::RunTexts {

/// System text `index` ("Received {###} gems." is 14) in the current language.
std::string System(int index);
/// `text` with its "{###}" replaced by `value`.
std::string Fill(const std::string& text, const std::string& value);

}  // namespace rb::RunTexts
