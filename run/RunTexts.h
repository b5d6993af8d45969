#pragma once
// The run's player-visible sentences, by their index in the system text table, read from the
// translation tables in the current language (one place, so the run's code names no sentence).
#include <string>
#include <string_view>

namespace rb::RunTexts {

/// System text `index` ("Received {###} gems." is 14) in the current language.
std::string System(int index);
/// The caption `key` of the tables ("stagePrefix", "missText", ...) in the current language.
std::string Caption(std::string_view key);
/// `text` with its "{###}" replaced by `value`.
std::string Fill(const std::string& text, const std::string& value);

}  // namespace rb::RunTexts
