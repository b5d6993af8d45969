#pragma once
// The run's player-visible sentences, by their index in the system text table and by caption.
// One place reads them, so that the translation tables take over here alone: until the game has
// its TranslationManager, these are the English texts of those tables.
#include <string>

namespace rb::RunTexts {

/// System text `index` ("Received {###} gems." is 14); empty for an index the run never shows.
std::string System(int index);
/// `text` with its "{###}" replaced by `value`.
std::string Fill(const std::string& text, const std::string& value);

// --- captions of the run's screen ---
std::string TapToJump();   ///< first tutorial hint
std::string DoubleJump();  ///< second tutorial hint
std::string BombHint();    ///< third tutorial hint (a line break, then system text 26)
std::string StageClear();  ///< title of the clear panel
std::string Failed();      ///< title of the failure panel
std::string NextStage();   ///< the next-stage button

}  // namespace rb::RunTexts
