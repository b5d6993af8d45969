#pragma once
// The game's one widget kit (the lobby's screens and the run's): one widget, one statement, from a
// definition struct with defaults, so a screen file says only what differs:
//   ui::MakeButton(panel, {.name = "okButton", .rect = {.size = {240, 88}}, .position = {0, -120},
//                          .text = "OK", .onClick = [m] { m->CheckScreenOff(); }});
// Positions are anchored positions on the 1280 x 720 reference screen (origin at the anchor, y
// up); sprites are labels of the art book's "ui" category (art/UiArt.h). Captions are text keys
// of the translation tables (`.label = "systemText.2"`, `.label = "reviewTitle"`), shown in the
// player's language by a LocalizedText; `.text` is for what no language changes (numbers, signs).
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class UIImage;
}  // namespace eng

namespace rb::ui {

// --- house look ---
inline constexpr eng::Color kInk = eng::Color::Rgb(42, 29, 51);      ///< outlines, dark text
inline constexpr eng::Color kDim = eng::Color::Rgb(12, 8, 20, 150);  ///< overlay behind popups
inline constexpr float kCaptionSize = 34;                            ///< pixels
/// Pixels a text keeps from the edges of the box it belongs to (a button, a popup's frame).
inline constexpr float kTextMargin = 14;

// --- labels ---
struct LabelDef {
    const char* name = "label";
    eng::RectTransform::Def rect{.size = {400, 60}};
    eng::Vector2 position;
    std::string label;              ///< text key; shown in the player's language
    std::string text;               ///< shown as it stands (when there is no key)
    float fontSize = kCaptionSize;  ///< pixels
    eng::Color color = eng::Color::White();
    eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter;
    eng::FontStyle fontStyle = eng::FontStyle::Normal;
    bool outline = true;  ///< the house outline, so it reads over any backdrop
    bool wrap = true;     ///< break long lines to the box's width; false: one line that may overrun
    bool active = true;
};
/// A text element (no touch target).
eng::Text* MakeLabel(eng::GameObject* parent, const LabelDef& def);

// --- panels ---
struct PanelDef {
    const char* name = "panel";
    std::string sprite = "panel";  ///< "" draws a plain rectangle of `color`
    eng::RectTransform::Def rect{.size = {900, 560}};
    eng::Vector2 position;
    eng::Color color = eng::Color::White();
    bool stretch = false;       ///< cover the whole parent (overlays, screen roots)
    bool blocksTouches = true;  ///< catches the pointer, so nothing below is pressed
    bool active = true;
};
/// An image that frames a group of widgets.
eng::GameObject* MakePanel(eng::GameObject* parent, const PanelDef& def);
// --- images ---
struct ImageDef {
    const char* name = "image";
    std::string sprite;  ///< "ui" sprite label; "" draws a plain rectangle of `color`
    eng::SpritePtr art;  ///< a sprite of another art category, used instead of `sprite`
    eng::RectTransform::Def rect{.size = {100, 100}};
    eng::Vector2 position;
    eng::Color color = eng::Color::White();
    /// > 0: drawn at the sprite's own pixel size x this, its pivot at `position` (so scaling the
    /// element keeps that point in place); `rect.size` and `rect.pivot` are then unused.
    float spriteScale = 0;
    bool preserveAspect = false;  ///< fit the sprite inside the box, centred
    bool stretch = false;         ///< cover the whole parent
    bool blocksTouches = false;   ///< a picture lets the pointer through unless it is a hit area
    bool active = true;
};
/// A picture (or a plain rectangle, or an invisible hit area of colour Clear).
eng::GameObject* MakeImage(eng::GameObject* parent, const ImageDef& def);

// --- groups ---
struct GroupDef {
    const char* name = "group";
    eng::Vector2 anchor{0.5f, 0.5f};  ///< the point of the parent it hangs from, 0..1
    eng::Vector2 position;            ///< from that anchor
    bool active = true;
};
/// A zero-size group, for widgets that move or show together.
eng::GameObject* MakeGroup(eng::GameObject* parent, const GroupDef& def);
/// The same, anchored at the parent's centre.
eng::GameObject* MakeGroup(eng::GameObject* parent, const char* name, eng::Vector2 position = {},
                           bool active = true);

// --- buttons ---
struct ButtonDef {
    const char* name = "button";
    std::string sprite = "button_green";  ///< "" makes an invisible touch area
    eng::RectTransform::Def rect{.size = {280, 96}};
    eng::Vector2 position;
    std::string label;              ///< text key of the caption; "" for none
    std::string text;               ///< caption shown as it stands; "" for none
    float fontSize = kCaptionSize;  ///< pixels
    eng::Vector2 labelSize;         ///< the caption's box; zero: the button inside kTextMargin,
                                    ///< beside an icon off the centre
    eng::Vector2 labelPosition;     ///< the caption's centre from the button's, pixels
    std::string icon;               ///< "ui" icon drawn on the button; "" for none
    eng::Vector2 iconPosition;      ///< the icon's centre from the button's; a caption keeps clear
                                    ///< of an icon off the centre, pixels
    float iconScale = 1;
    std::function<void()> onClick;  ///< first action; callers may add more
    bool active = true;
};
struct MadeButton {
    eng::GameObject* obj = nullptr;
    eng::Button* button = nullptr;
    eng::Text* label = nullptr;       ///< null without a caption
    eng::GameObject* icon = nullptr;  ///< null without an icon
};
MadeButton MakeButton(eng::GameObject* parent, const ButtonDef& def);

// --- icons ---
/// A "ui" sprite at its own pixel size x `scale`, centred at `position`; catches no touch.
eng::GameObject* MakeIcon(eng::GameObject* parent, const char* name, const std::string& sprite,
                          eng::Vector2 position, float scale = 1);

// --- grids ---
struct GridDef {
    const char* name = "grid";
    int columns = 6;
    int count = 18;                ///< cells, filled row by row from the top left
    eng::Vector2 cell{120, 120};   ///< pixels
    eng::Vector2 spacing{12, 12};  ///< pixels between cells
    eng::Vector2 position;         ///< the grid's centre
};
/// Lays out `count` cells (zero-size groups at their centres) and calls `fill(cell, index)` for
/// each, so a row of a table becomes one call. Returns the grid's root.
eng::GameObject* MakeGrid(eng::GameObject* parent, const GridDef& def,
                          const std::function<void(eng::GameObject* cell, int index)>& fill);
/// The centre of cell `index` of a grid, relative to the grid's centre.
eng::Vector2 GridCellPosition(const GridDef& def, int index);

// --- popups ---
struct PopupDef {
    const char* name = "popup";
    std::string panel = "panel_small";  ///< the box's sprite
    eng::Vector2 size{560, 340};        ///< the box, pixels
    std::string title;                  ///< text key of the question or message
    std::string ok;                     ///< text key of the OK button; "" for none
    std::string cancel;                 ///< text key of the cancel button; "" for none
    std::function<void()> onOk;
    std::function<void()> onCancel;
    bool active = false;  ///< popups start hidden
};
struct Popup {
    eng::GameObject* root = nullptr;  ///< the dim overlay over the whole screen
    eng::GameObject* box = nullptr;
    eng::Text* title = nullptr;
    MadeButton ok, cancel;
};
/// A modal box over a dim overlay that swallows touches: a title and up to two buttons.
Popup MakePopup(eng::GameObject* parent, const PopupDef& def);

// --- full screens ---
struct ScreenDef {
    const char* name = "screen";
    std::string title;  ///< text key of the ribbon's caption; "" for none
    std::string panel = "panel";
    eng::Vector2 size{900, 560};
    eng::Vector2 position{0, 10};
    std::function<void()> onClose;  ///< the close button's action; null: no close button
    bool active = false;
    bool modal = false;  ///< over a dim overlay that keeps the screens below from touches
};
struct Screen {
    eng::GameObject* root = nullptr;  ///< hide it to close the screen (the overlay when modal)
    eng::GameObject* box = nullptr;   ///< the framed panel the screen's widgets go on
    eng::Text* title = nullptr;
    MadeButton close;
};
/// A framed screen with a title ribbon and a close button in its upper right corner.
Screen MakeScreen(eng::GameObject* parent, const ScreenDef& def);

// --- scroll views ---
struct ScrollViewDef {
    const char* name = "scrollView";
    eng::RectTransform::Def rect{.size = {780, 430}};  ///< the window
    eng::Vector2 position;
    eng::ScrollAxis axis = eng::ScrollAxis::Vertical;
    float length = 0;            ///< pixels the content travels (its length minus the window's)
    float step = 106;            ///< pixels a wheel notch or an arrow key moves: a row
    bool arrowKeys = true;       ///< Up/Down (Left/Right on a horizontal one) scroll it
    bool clip = true;            ///< the content is cut to the window
    bool catchesTouches = true;  ///< the window takes drags that begin between its rows
    bool active = true;
};
struct ScrollView {
    eng::GameObject* window = nullptr;   ///< carries the mask and the scroll
    eng::GameObject* content = nullptr;  ///< the rows' parent, at the window's centre at offset 0
    eng::ScrollRect* scroll = nullptr;
};
/// A window whose content scrolls by drag, wheel and arrow keys, cut to the window: lists of rows
/// (the shop, artifacts, quests) and bars that outgrow the screen.
ScrollView MakeScrollView(eng::GameObject* parent, const ScrollViewDef& def);

// --- helpers ---
/// The engine's null-checked setters, for rows refreshed by their screen.
using eng::IsShown;
using eng::SetShown;
using eng::SetText;

}  // namespace rb::ui
