// The artifact screen: the twenty artifacts in a grid of slots on the left (picture from level 1,
// a lock at level 0, "Lv n", the selection frame and the marker of an artifact not yet looked
// at), the detail panel on the right (picture, "lv n name", the description with its shown
// effect, the price and the enhance button).
#include <string>

#include "art/ArtBook.h"
#include "art/ArtifactArt.h"
#include "economy/SkillData.h"
#include "economy/SkillDatabase.h"
#include "economy/SkillMgr.h"
#include "economy/Skills.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/lobby/RewardScreens.h"

namespace rb {

using namespace eng;

namespace {

// The grid: 5 x 4 slots on the left of the 900 x 560 frame.
constexpr int kColumns = 5;
constexpr float kSlot = 100;   // slot size, pixels
// The step leaves 6 pixels between slots. Five columns run from x -382 to 42, so the last slot
// ends at 92, 10 pixels short of the detail panel's left edge at 262 - 160 = 102; a wider pitch or
// slot must move the panel too.
constexpr float kPitch = 106;  // slot to slot, pixels
constexpr Vector2 kFirstCell{-382, 150};
constexpr float kPicture = 76;  // the artifact's picture in a slot, pixels

// The detail panel on the right.
constexpr Vector2 kDetailAt{262, -18};
constexpr Vector2 kDetailSize{320, 460};

// The slot template: its parts become the slot's SkillData; its button shows the artifact.
GameObject* MakeSlot(Transform* panel) {
    // A null panel is passed on as a null parent.
    ui::MadeButton b =
        ui::MakeButton(panel ? &panel->gameObject() : nullptr,
                       {.name = "skillSlot", .sprite = "slot", .rect = {.size = {kSlot, kSlot}}});
    auto* data = b.obj->AddComponent<SkillData>();
    data->thisButton = b.button;
    // The frame stands out 4 pixels on each side of the slot, inside the 6-pixel gap to its
    // neighbour. It takes no touches, so the slot's button still gets them, and it starts hidden.
    data->selectOnOff = ui::MakePanel(b.obj, {.name = "selectOnOff",
                                              .sprite = "slot_equipped",
                                              .rect = {.size = {kSlot + 8, kSlot + 8}},
                                              .blocksTouches = false,
                                              .active = false});
    // The picture sits 8 pixels above the slot's centre, which leaves the lower edge to the level
    // line. The lock shares that centre because it stands in the picture's place.
    data->iconObj = ui::MakePanel(b.obj, {.name = "icon",
                                          .sprite = "",
                                          .rect = {.size = {kPicture, kPicture}},
                                          .position = {0, 8},
                                          .blocksTouches = false});
    data->icon = data->iconObj->GetComponent<UIImage>();
    data->icon->preserveAspect = true;
    data->lockOnOff = ui::MakeIcon(b.obj, "lockOnOff", "lock", {0, 8}, 0.75f);
    data->level = ui::MakeLabel(
        b.obj,
        {.name = "level", .rect = {.size = {kSlot - 8, 28}}, .position = {0, -34}, .fontSize = 22});
    data->enchantOnOff = ui::MakeIcon(b.obj, "enchantOnOff", "star", {36, 36}, 0.4f);
    // The listener outlives this function, so it keeps a Ref and looks the slot up on every click;
    // once the slot is gone a click does nothing.
    const Ref<SkillData> self = data->ref<SkillData>();
    b.button->onClick.AddListener([self] {
        if (SkillData* d = self.Get()) d->CheckOnSkill();
    });
    return b.obj;
}

}  // namespace

// Sets up the data first and the widgets after it, because the manager must exist before the
// panel's references can be stored in it. No slot is made here: the manager gets MakeSlot, the
// grid measures and the empty group for the slots.
ArtifactScreen BuildArtifactScreen(const ui::Screen& frame) {
    ArtifactScreen out;
    // Table, database and manager share this one object, which is given no parent in the frame.
    GameObject* obj = CreateGameObject("SkillMgr");
    auto* table = obj->AddComponent<Skills>();
    const art::ArtBook& book = art::ArtBook::Get();
    // Icons are appended in number order, so skillIcon[i] is the picture artifact_i; a skipped or
    // reordered picture would shift those after it.
    for (int i = 0; i < art::kArtifactPictureCount; ++i)
        table->skillIcon.push_back(book.Sprite("ui", "artifact_" + std::to_string(i)));
    auto* database = obj->AddComponent<SkillDatabase>();
    database->skillList = table;
    SkillMgr& m = *obj->AddComponent<SkillMgr>();
    m.database = database;
    // The y step is negative because rows go down: the second row lies at 150 - 106 = 44 and the
    // fourth at -168.
    m.def = {.columns = kColumns, .firstCell = kFirstCell, .cellStep = {kPitch, -kPitch}};
    out.manager = &m;

    GameObject* box = frame.box;
    out.grid = ui::MakeGroup(box, "SkillslotPanel");
    m.SkillslotPanel = out.grid->ref();
    m.SkillinventorySlot = MakeSlot;

    // The parts stack inside the panel's 460 pixels, counted from its centre: well 224 to 112,
    // title 104 to 28, description 26 to -114, button -124 to -220. The gaps are 2 to 10 pixels,
    // so a taller part needs its neighbours moved.
    GameObject* detail = ui::MakePanel(box, {.name = "skillTextScreen",
                                             .sprite = "panel_dark",
                                             .rect = {.size = kDetailSize},
                                             .position = kDetailAt});
    out.detail = detail;
    m.skillTextScreen = detail->ref();
    GameObject* well = ui::MakePanel(detail, {.name = "iconWell",
                                              .sprite = "slot",
                                              .rect = {.size = {112, 112}},
                                              .position = {0, 168},
                                              .blocksTouches = false});
    GameObject* icon = ui::MakePanel(well, {.name = "skillTextIcon",
                                            .sprite = "",
                                            .rect = {.size = {96, 96}},
                                            .blocksTouches = false});
    icon->GetComponent<UIImage>()->preserveAspect = true;
    m.skillTextIcon = icon->GetComponent<UIImage>()->ref<UIImage>();
    m.skillTitelText = ui::MakeLabel(detail, {.name = "skillTitelText",
                                              .rect = {.size = {300, 76}},
                                              .position = {0, 66},
                                              .fontSize = 26,
                                              .color = Color::Rgb(255, 226, 92)})
                           ->ref<Text>();
    m.skillScriptText = ui::MakeLabel(detail, {.name = "skillScriptText",
                                               .rect = {.size = {288, 140}},
                                               .position = {0, -44},
                                               .fontSize = 21,
                                               .alignment = TextAnchor::UpperCenter,
                                               .outline = false})
                            ->ref<Text>();
    out.enhance = ui::MakeButton(detail, {.name = "enchantButton",
                                          .sprite = "button_orange",
                                          .rect = {.size = {270, 96}},
                                          .position = {0, -172},
                                          .icon = "coin",
                                          .iconPosition = {-100, -14},
                                          .iconScale = 0.5f});
    ui::MakeLabel(out.enhance.obj, {.name = "caption",
                                    .rect = {.size = {250, 40}},
                                    .position = {0, 20},
                                    .label = "artifactEnhanceText",
                                    .fontSize = 28});
    // The price sits beside the coin: 190 pixels wide around x 20, it starts at -75, right of the
    // coin centred at -100. It is a text of its own, so a new price leaves the caption alone.
    m.skillBuyGoldText = ui::MakeLabel(out.enhance.obj, {.name = "skillBuyGoldText",
                                                         .rect = {.size = {190, 40}},
                                                         .position = {20, -16},
                                                         .fontSize = 28})
                             ->ref<Text>();
    const Ref<SkillMgr> self = m.ref<SkillMgr>();
    out.enhance.button->onClick.AddListener([self] {
        if (SkillMgr* s = self.Get()) s->EnchantSkillUp();
    });
    return out;
}

}  // namespace rb
