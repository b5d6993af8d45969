/*
 * Builds the interface's widgets as trees of game objects, each from one definition struct. The
 * builders get a placed object from MakeElement, directly or through a simpler builder, then add
 * the image, text, button or scroll behaviour. Composite widgets reuse the simpler ones: a popup
 * is two panels, a label and up to two buttons. Nothing is remembered between calls, so the
 * returned pointers are the caller's handle on what was made. Where a definition has an `active`
 * flag, it is applied last and to the outermost object only, so hiding that one hides everything
 * under it.
 */
#include "scenes/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneParts.h"
#include "scenes/ui/LocalizedText.h"

namespace rb::ui {

using namespace eng;

namespace {
GameObject* MakeElement(GameObject* parent, const char* name, const RectTransform::Def& rect,
                        Vector2 position) {
    // A null parent is allowed here and is passed on as a null transform.
    GameObject* obj = CreateGameObject(name, parent ? &parent->transform() : nullptr);
    obj->AddComponent<RectTransform>(rect)->SetAnchoredPosition(position);
    return obj;
}
}  // namespace

Text* MakeLabel(GameObject* parent, const LabelDef& def) {
    GameObject* obj = MakeElement(parent, def.name, def.rect, def.position);
    auto* text = obj->AddComponent<Text>(Text::Def{.text = def.text,
                                                   .fontSize = def.fontSize,
                                                   .color = def.color,
                                                   .alignment = def.alignment});
    // Text lies over the widget it captions, so as a touch target it would take the pointer from
    // the button below.
    text->raycastTarget = false;
    text->fontStyle = def.fontStyle;
    text->wrap = def.wrap;
    // Bind comes after the Text is added, because Refresh only logs an error when it finds none.
    // It writes at once, so a key wins over def.text when both are given.
    if (!def.label.empty()) LocalizedText::Bind(*obj, def.label);
    if (def.outline) {
        text->outlineColor = kInk;
        text->outlineWidth = 4;
    }
    if (!def.active) obj->SetActive(false);
    return text;
}

GameObject* MakePanel(GameObject* parent, const PanelDef& def) {
    GameObject* obj = MakeElement(parent, def.name, def.rect, def.position);
    if (def.stretch) obj->GetComponent<RectTransform>()->StretchToParent();
    // An empty name skips the lookup and leaves the sprite null, which makes the panel a plain
    // rectangle of def.color.
    SpritePtr sprite = def.sprite.empty() ? nullptr : SceneParts::UiSprite(def.sprite);
    obj->AddComponent<UIImage>(UIImage::Def{
        .sprite = std::move(sprite), .color = def.color, .raycastTarget = def.blocksTouches});
    if (!def.active) obj->SetActive(false);
    return obj;
}

GameObject* MakeImage(GameObject* parent, const ImageDef& def) {
    SpritePtr sprite = def.art;
    // Ready-made art wins; the name is looked up only when there is none.
    if (!sprite && !def.sprite.empty()) sprite = SceneParts::UiSprite(def.sprite);
    RectTransform::Def rect = def.rect;
    // The size follows the sprite: 200 x 100 pixels at a scale of 0.5 gives an element of 100 x
    // 50. This has to be settled before MakeElement, which takes the finished rect.
    if (def.spriteScale > 0) {
        // If no sprite was found the element keeps this zero size, and def.rect.size is not used
        // as a fallback.
        rect.size = {0, 0};
        if (sprite) {
            rect.size = {static_cast<float>(sprite->w) * def.spriteScale,
                         static_cast<float>(sprite->h) * def.spriteScale};
            rect.pivot = sprite->pivot;
        }
    }
    GameObject* obj = MakeElement(parent, def.name, rect, def.position);
    if (def.stretch) obj->GetComponent<RectTransform>()->StretchToParent();
    auto* image = obj->AddComponent<UIImage>(UIImage::Def{
        .sprite = std::move(sprite), .color = def.color, .raycastTarget = def.blocksTouches});
    image->preserveAspect = def.preserveAspect;
    if (!def.active) obj->SetActive(false);
    return obj;
}

GameObject* MakeGroup(GameObject* parent, const GroupDef& def) {
    // Equal minimum and maximum anchors pin the group to one point of its parent, so it has no
    // extent of its own and children are placed around that point.
    GameObject* obj = MakeElement(
        parent, def.name, {.size = {0, 0}, .anchorMin = def.anchor, .anchorMax = def.anchor},
        def.position);
    if (!def.active) obj->SetActive(false);
    return obj;
}

GameObject* MakeGroup(GameObject* parent, const char* name, Vector2 position, bool active) {
    return MakeGroup(parent, GroupDef{.name = name, .position = position, .active = active});
}

// Adds the parts in a fixed order: image, button, icon, caption. The icon must exist before the
// caption, whose default box is cut back by the icon's width.
MadeButton MakeButton(GameObject* parent, const ButtonDef& def) {
    MadeButton b;
    b.obj = MakeElement(parent, def.name, def.rect, def.position);
    if (!def.sprite.empty())
        b.obj->AddComponent<UIImage>(UIImage::Def{.sprite = SceneParts::UiSprite(def.sprite)});
    b.button = b.obj->AddComponent<Button>();
    // An empty std::function throws when called, so it is never registered as a listener.
    if (def.onClick) b.button->onClick.AddListener(def.onClick);
    if (!def.icon.empty())
        b.icon = MakeIcon(b.obj, "icon", def.icon, def.iconPosition, def.iconScale);
    if (!def.text.empty() || !def.label.empty()) {
        // By default the caption fills the button inside its edges, beside an icon that sits to
        // one side; a caller may give its box instead.
        Vector2 inner = def.labelSize, at = def.labelPosition;
        // One missing dimension is enough to replace the whole box, and labelPosition.x with it;
        // only labelPosition.y is kept.
        if (inner.x <= 0 || inner.y <= 0) {
            float left = -def.rect.size.x / 2 + kTextMargin;
            float right = def.rect.size.x / 2 - kTextMargin;
            // An icon within one pixel of the centre counts as centred, and the caption then
            // shares its space. Otherwise the edge on the icon's side moves in. On a 280 wide
            // button the edges start at -126 and 126; a 60 wide icon at x = -90 moves the left one
            // to -90 + 30 + 7 = -53, giving a caption 179 wide centred at 36.5.
            if (b.icon && std::abs(def.iconPosition.x) > 1) {
                const float half = b.icon->GetComponent<RectTransform>()->sizeDelta.x / 2;
                if (def.iconPosition.x < 0)
                    left = std::max(left, def.iconPosition.x + half + kTextMargin / 2);
                else
                    right = std::min(right, def.iconPosition.x - half - kTextMargin / 2);
            }
            // The width stops at zero when a large icon leaves no room, as the edges may then have
            // crossed.
            inner = {std::max(right - left, 0.f), def.rect.size.y - kTextMargin};
            at = {(left + right) / 2, def.labelPosition.y};
        }
        b.label = MakeLabel(b.obj, {.name = "label",
                                    .rect = {.size = inner},
                                    .position = at,
                                    .label = def.label,
                                    .text = def.text,
                                    .fontSize = def.fontSize});
    }
    if (!def.active) b.obj->SetActive(false);
    return b;
}

// The element's size is the sprite's pixels times `scale`, and MakeButton reads it back to keep
// captions clear. A sprite that is not found gives a zero-size element, not a null return.
GameObject* MakeIcon(GameObject* parent, const char* name, const std::string& sprite,
                     Vector2 position, float scale) {
    SpritePtr s = SceneParts::UiSprite(sprite);
    RectTransform::Def rect{.size = {0, 0}};
    if (s) rect.size = {static_cast<float>(s->w) * scale, static_cast<float>(s->h) * scale};
    GameObject* obj = MakeElement(parent, name, rect, position);
    obj->AddComponent<UIImage>(UIImage::Def{.sprite = std::move(s), .raycastTarget = false});
    return obj;
}

Vector2 GridCellPosition(const GridDef& def, int index) {
    // At least one column, so the divisions below never divide by zero.
    const int columns = std::max(def.columns, 1);
    // Rounds up, so a part-filled last row counts as a whole one: 18 cells in 6 columns make 3
    // rows, 19 make 4. With a pitch of 132, cell 0 of the 18 lies at (-330, 132) and cell 8,
    // column 2 of row 1, at (-66, 0).
    const int rows = (std::max(def.count, 0) + columns - 1) / columns;
    const Vector2 pitch{def.cell.x + def.spacing.x, def.cell.y + def.spacing.y};
    const int col = index % columns, row = index / columns;
    // Centred on the grid's middle; row 0 on top.
    return {(static_cast<float>(col) - (columns - 1) / 2.f) * pitch.x,
            ((rows - 1) / 2.f - static_cast<float>(row)) * pitch.y};
}

GameObject* MakeGrid(GameObject* parent, const GridDef& def,
                     const std::function<void(GameObject* cell, int index)>& fill) {
    GameObject* root = MakeGroup(parent, def.name, def.position);
    for (int i = 0; i < def.count; ++i) {
        GameObject* cell = MakeElement(root, "cell", {.size = def.cell}, GridCellPosition(def, i));
        // The cell is already placed under the root when `fill` gets it, so children can be added
        // straight away. A null `fill` leaves the cells empty.
        if (fill) fill(cell, i);
    }
    return root;
}

namespace {
// The popup frame's border and the text's own margin inside it, pixels from the box's edge.
constexpr float kPopupInset = 34 + kTextMargin;
}  // namespace

Popup MakePopup(GameObject* parent, const PopupDef& def) {
    Popup p;
    p.root = MakePanel(parent, {.name = def.name, .sprite = "", .color = kDim, .stretch = true});
    p.box = MakePanel(p.root, {.name = "box", .sprite = def.panel, .rect = {.size = def.size}});
    // Buttons are 84 high and centred 70 above the box's bottom edge, so their tops are at 112
    // above it. The title's box, 150 shorter than the popup and raised by 40, ends at 115 above
    // it, which keeps the two 3 pixels apart at any popup height.
    const float buttonsY = -def.size.y / 2 + 70;
    p.title = MakeLabel(p.box, {.name = "title",
                                .rect = {.size = {def.size.x - 2 * kPopupInset, def.size.y - 150}},
                                .position = {0, 40},
                                .label = def.title,
                                .fontSize = 32,
                                .color = kInk,
                                .outline = false});
    // A single button is centred. Two, each 220 wide, sit at -125 and 125, which leaves 30 pixels
    // between them.
    const bool both = !def.ok.empty() && !def.cancel.empty();
    // Without a key the MadeButton keeps its null pointers, so callers must check before using it.
    // A press runs the given callback; hiding the popup is left to that callback.
    if (!def.ok.empty())
        p.ok = MakeButton(p.box, {.name = "okButton",
                                  .rect = {.size = {220, 84}},
                                  .position = {both ? -125.f : 0.f, buttonsY},
                                  .label = def.ok,
                                  .onClick = def.onOk});
    if (!def.cancel.empty())
        p.cancel = MakeButton(p.box, {.name = "cancelButton",
                                      .sprite = "button_grey",
                                      .rect = {.size = {220, 84}},
                                      .position = {both ? 125.f : 0.f, buttonsY},
                                      .label = def.cancel,
                                      .onClick = def.onCancel});
    if (!def.active) p.root->SetActive(false);
    return p;
}

namespace {
constexpr float kIconRibbonWidth = 300;
}  // namespace

Screen MakeScreen(GameObject* parent, const ScreenDef& def) {
    Screen s;
    GameObject* holder = parent;
    if (def.modal) {
        s.root =
            MakePanel(parent, {.name = def.name, .sprite = "", .color = kDim, .stretch = true});
        holder = s.root;
    }
    // The outermost object carries def.name in both forms: the overlay when modal, otherwise the
    // box, which then also serves as the root.
    s.box = MakePanel(holder, {.name = def.modal ? "box" : def.name,
                               .sprite = def.panel,
                               .rect = {.size = def.size},
                               .position = def.position});
    if (!def.modal) s.root = s.box;
    // A ribbon that carries only an icon is short, so it stays clear of the top bar's counters.
    const float ribbonWidth = def.title.empty() ? kIconRibbonWidth : 600;
    // Centred 8 pixels below the box's top edge, the 96 high ribbon stands 40 pixels out above it.
    GameObject* ribbon = MakePanel(s.box, {.name = "banner",
                                           .sprite = "banner",
                                           .rect = {.size = {ribbonWidth, 96}},
                                           .position = {0, def.size.y / 2 - 8},
                                           .blocksTouches = false});
    // Made even for an empty title, so s.title is never null.
    s.title = MakeLabel(ribbon, {.name = "title",
                                 .rect = {.size = {540, 80}},
                                 .position = {0, 6},
                                 .label = def.title,
                                 .fontSize = 38});
    if (def.onClose)
        s.close = MakeButton(s.box, {.name = "closeButton",
                                     .sprite = "close",
                                     .rect = {.size = {72, 72}},
                                     .position = {def.size.x / 2 - 20, def.size.y / 2 - 20},
                                     .onClick = def.onClose});
    if (!def.active) s.root->SetActive(false);
    return s;
}

ScrollView MakeScrollView(GameObject* parent, const ScrollViewDef& def) {
    ScrollView v;
    // A clear colour keeps the window unseen while it can still be a touch target.
    v.window = MakePanel(parent, {.name = def.name,
                                  .sprite = "",
                                  .rect = def.rect,
                                  .position = def.position,
                                  .color = Color::Clear(),
                                  .blocksTouches = def.catchesTouches});
    if (def.clip) v.window->AddComponent<RectMask>();
    // Rows belong under this group, not the window: it is what the ScrollRect is given as its
    // content.
    v.content = MakeGroup(v.window, "content");
    v.scroll = v.window->AddComponent<ScrollRect>(
        ScrollRect::Def{.axis = def.axis, .step = def.step, .arrowKeys = def.arrowKeys});
    v.scroll->content = v.content->ref();
    // Taken from the definition, not measured from the rows: 7 rows of 106 in a window 430 high
    // need 742 - 430 = 312.
    v.scroll->length = def.length;
    if (!def.active) v.window->SetActive(false);
    return v;
}

}  // namespace rb::ui
