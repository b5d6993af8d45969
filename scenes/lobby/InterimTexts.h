#pragma once
// English texts of the lobby until the translation tables are in the scene.
#include <string>

namespace rb::lobby {

std::string InterimSystemText(int k);           ///< systemText[k] in English, "" when not held
std::string InterimTutorialText(int k);         ///< tutorialText[k] in English
std::string InterimCaption(const char* field);  ///< a lobby caption in English

}  // namespace rb::lobby
