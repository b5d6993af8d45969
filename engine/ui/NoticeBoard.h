#pragma once
// NoticeBoard: a line of text over everything else on the screen for a few seconds, for what the
// player must know even when the game cannot say it in its own screens: the save store could not
// write, or a damaged store was moved aside. The board lives on a persistent canvas of its own,
// so a notice outlives scene loads; it counts down in real time, also while the game is paused.
#include <string>

#include "engine/Engine.h"

namespace eng {

class NoticeBoard : public EngineModule {
public:
    /// Shows `text` for `seconds` of real time, replacing any notice on the board.
    static void Show(const std::string& text, float seconds = 8);
    /// The notice on the board ("" when none).
    static std::string Current();

    void OnFrameEnd() override;  ///< counts the notice down and takes it off when it is over

private:
    void Post(const std::string& text, float seconds);
    void Hide();
    Ref<GameObject> board_;
    std::string text_;
    float left_ = 0;  // seconds
};

}  // namespace eng
