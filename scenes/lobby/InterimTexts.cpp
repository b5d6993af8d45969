// The English entries the lobby shows until the translation tables are in the scene: the same
// texts as the tables' English column, looked up the same way (systemText[k], tutorialText[k],
// captions by field name).
#include "scenes/lobby/InterimTexts.h"

#include <map>
#include <string>

namespace rb::lobby {

namespace {
// The table is sparse, keyed by the index used in the full systemText table, so a new entry must
// take its number from there. The {###} marks are returned as they stand, for the caller to
// replace.
const std::map<int, std::string>& System() {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const std::map<int, std::string> t = {
        {1, "Final level {###}"},
        {2, "OK"},
        {3, "Cancel"},
        {12, "Received {###} gold."},
        {13, "Not enough gems."},
        {21, "Infinite mode stage has been reset."},
        {22, "Clear stage {###} or higher to proceed."},
    };
    return t;
}
// The position is the key: entry 3 is the drag and merge line. Inserting or dropping an entry
// shifts every later one away from its tutorial step.
const char* const kTutorial[] = {"Touch here.",
                                 "Summon a sword.",
                                 "Summon another sword.",
                                 "Drag and merge the same swords.",
                                 "Touch the merged sword.",
                                 "Equip the sword.",
                                 "Now, start the battle.",
                                 "Press the stage button.",
                                 "",
                                 "The weapon shop is unlocked.",
                                 "You can purchase swords here.",
                                 "The artifact shop is unlocked.",
                                 "You can develop various abilities here.",
                                 ""};
// The keys are the field names that screens pass as labels, such as infModeEnterText for the Enter
// button. They must match letter for letter, weaponDeleteCancle included.
const std::map<std::string, std::string>& Captions() {
    static const std::map<std::string, std::string> t = {
        {"openingDescriptionText",
         "After a long time, this world has become more desolate and silent than ever. \n\nOne "
         "day, a girl from the Big Ear tribe appeared suddenly, \n\nand she was constantly "
         "wandering in search of the ultimate sword that could become the hope of this world."},
        {"infModeTitleText", "Infinite Challenge"},
        {"infModeTotalRwText", "Total Accumulated Rewards"},
        {"infModeEnterText", "Enter"},
        {"infModeTotalRwScreenOnText", "Get Reward"},
        {"infModeTotalRwScriptText", "Reset the stage when you receive accumulated rewards."},
        {"weaponDeleteTitle", "Are you sure you want to remove it?"},
        {"weaponDeleteOk", "Remove"},
        {"weaponDeleteCancle", "Cancel"},
        {"reviewTitle", "If you enjoyed the game, would you like to leave a review?"},
        {"nextTime", "Next time"},
        {"gameExitTitle", "Do you want to exit the game?"},
        {"gameExitButton", "Exit"},
    };
    return t;
}
}  // namespace

// Uses find rather than the index operator, which would insert missing keys and cannot be used on
// a const map. Key 2 gives OK, while key 4 is not held and gives an empty string.
std::string InterimSystemText(int k) {
    auto it = System().find(k);
    return it == System().end() ? std::string() : it->second;
}

// The lower bound is tested as well as the upper, so -1 and 14 both give an empty string while 0
// to 13 read the array.
std::string InterimTutorialText(int k) {
    return k >= 0 && k < static_cast<int>(std::size(kTutorial)) ? kTutorial[k] : "";
}

// The field must not be null, because the lookup builds a std::string from it. An unknown name
// gives an empty string, not the name itself.
std::string InterimCaption(const char* field) {
    auto it = Captions().find(field);
    return it == Captions().end() ? std::string() : it->second;
}

}  // namespace rb::lobby
