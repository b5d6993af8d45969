/*
 * Builds a small persistent canvas for the first notice and reuses it for later ones. Posting
 * stores the text and the seconds left, refreshes the label and activates the root; each frame end
 * then takes off unscaled time until none is left and hides it. The stored text doubles as the
 * flag that a notice is up, so an empty one stops the countdown.
 */
#include "engine/ui/NoticeBoard.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace eng {

namespace {
constexpr int kBoardOrder = 10000;  // above every canvas of the game
constexpr Vector2 kBoardSize{1240, 84};
constexpr float kBoardFromTop = 60;  // reference pixels from the top edge to the board's middle
}  // namespace

void NoticeBoard::Show(const std::string& text, float seconds) {
    Engine::Current().Module<NoticeBoard>().Post(text, seconds);
}

std::string NoticeBoard::Current() {
    // Looks the module up without creating it, so merely asking never makes a board.
    NoticeBoard* board =
        Engine::HasCurrent() ? Engine::Current().FindModule<NoticeBoard>() : nullptr;
    return board ? board->text_ : std::string();
}

void NoticeBoard::Post(const std::string& text, float seconds) {
    text_ = text;
    left_ = seconds;
    GameObject* root = board_.Get();
    if (!root) {
        root = CreateGameObject("NoticeBoard");
        DontDestroyOnLoad(root);
        root->AddComponent<Canvas>(Canvas::Def{.sortingOrder = kBoardOrder});
        GameObject* back = CreateGameObject("back", &root->transform());
        // The default pivot is the middle, so the 84-pixel board spans 18 to 102 pixels below the
        // top edge.
        back
            ->AddComponent<RectTransform>(RectTransform::Def{
                .size = kBoardSize, .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}})
            ->SetAnchoredPosition({0, -kBoardFromTop});
        auto* shade = back->AddComponent<UIImage>();
        shade->color = Color{0.08f, 0.06f, 0.10f, 0.85f};
        shade->raycastTarget = false;  // a notice never swallows a tap
        GameObject* line = CreateGameObject("text", &back->transform());
        // 1216 by 76: a margin of 12 pixels at the sides and 4 above and below.
        line->AddComponent<RectTransform>(RectTransform::Def{.size = kBoardSize - Vector2{24, 8}});
        line->AddComponent<Text>(Text::Def{.text = "", .fontSize = 24, .color = Color::White()})
            ->raycastTarget = false;
        board_ = root->ref();
    }
    if (auto* t = root->GetComponentInChildren<Text>(true)) t->text = text;
    root->SetActive(true);
}

void NoticeBoard::Hide() {
    text_.clear();
    if (GameObject* root = board_.Get()) root->SetActive(false);
}

void NoticeBoard::OnFrameEnd() {
    if (text_.empty()) return;
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) Hide();
}

}  // namespace eng
