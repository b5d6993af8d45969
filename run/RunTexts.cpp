#include "run/RunTexts.h"

#include <map>

namespace rb::RunTexts {

std::string System(int index) {
    static const std::map<int, std::string> kEnglish = {
        {14, "Received {###} gems."},
        {23, "Bonus time."},
        {24, "Move on to the next stage."},
        {25, "Invincible mode activated."},
        {26, "It is recommended to avoid bomb-type monsters."},
        {27, "If you can't defeat a normal monster at once, you will receive some damage."},
    };
    auto it = kEnglish.find(index);
    return it == kEnglish.end() ? std::string() : it->second;
}

std::string Fill(const std::string& text, const std::string& value) {
    static const std::string kSlot = "{###}";
    std::string out = text;
    for (size_t at = out.find(kSlot); at != std::string::npos;
         at = out.find(kSlot, at + value.size()))
        out.replace(at, kSlot.size(), value);
    return out;
}

std::string TapToJump() {
    return "Touch the screen to jump.";
}
std::string DoubleJump() {
    return "Try to jump higher by touching continuously.";
}
std::string BombHint() {
    return "\n" + System(26);
}
std::string StageClear() {
    return "STAGE CLEAR";
}
std::string Failed() {
    return "FAILED";
}
std::string NextStage() {
    return "NEXT";
}

}  // namespace rb::RunTexts
