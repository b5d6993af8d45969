// The costume shop: the wardrobe's ten costumes on the left (a picture to open its details, a
// buy button with its price or offer under it) and the offers on the right (two ad rewards with
// their cooldown covers, the gem packs, the ad removal and the merge button). The detail panel
// shows the large picture, the name and description and the wear button; the waiting cover
// keeps the shop from touches while an offer completes.
#include <string>

#include "art/ArtBook.h"
#include "economy/CashMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "scenes/lobby/ShopScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
// Five columns of 104 with four gaps of 8 make the grid 552 pixels wide. A cell reaches 98 pixels
// up and down from its centre; the picture spans y 96 to -40 and the buy button -50 to -98, so the
// height is used down to the lower edge.
constexpr ui::GridDef kWardrobe{.name = "wardrobe",
                                .columns = 5,
                                .count = CashMgr::kCostumes,
                                .cell = {104, 196},
                                .spacing = {8, 14},
                                .position = {-185, -20}};
constexpr Vector2 kPicture{100, 136};
constexpr Vector2 kBuy{104, 48};
// The tag's caption takes the tag right of its gem, a few pixels inside the edge: "Sold out." in
// every language fits there on one line, which the kit's wider margins would break in two.
constexpr float kTagIconX = -38;
constexpr Vector2 kTagCaption{72, 40};
// Works out to x 12: half the tag, 52, less the 4-pixel margin and half the caption. The caption
// then runs from -24 to 48, right of the gem's centre at -38.
constexpr Vector2 kTagCaptionAt{kBuy.x / 2 - 4 - kTagCaption.x / 2, 0};
constexpr float kOffersX = 300;
constexpr Vector2 kOffer{250, 56};
// Row r is centred at 200 - 64r, which leaves 8 pixels between the 56-pixel buttons; the last row
// used, 6, lies at -184.
constexpr float kOfferTop = 200, kOfferStep = 64;

// Gems on each costume's button: the price of 1 and 3, what the others' offers grant with them.
std::string PriceText(int k) {
    // These amounts are for the button's text: the click passes none of them to the manager, so a
    // change here alters what is shown and not what is paid or granted. k must be a valid costume
    // index. Costume 0 reads "+200", costume 1 reads "500".
    constexpr int kGems[CashMgr::kCostumes] = {200,  500,  200,  100,  1000,
                                               1000, 1000, 1000, 2000, 2000};
    const std::string n = std::to_string(kGems[k]);
    return k == 1 || k == 3 ? n : "+" + n;
}

// Rows count down from the top. The label is a text key and may be empty, in which case the
// returned button's label has to be checked before use.
ui::MadeButton Offer(GameObject* box, const char* name, int row, const std::string& label,
                     const std::string& icon, const char* sprite, std::function<void()> onClick) {
    return ui::MakeButton(box, {.name = name,
                                .sprite = sprite,
                                .rect = {.size = kOffer},
                                .position = {kOffersX, kOfferTop - kOfferStep * row},
                                .label = label,
                                .fontSize = 20,
                                .icon = icon,
                                .iconPosition = {-100, 0},
                                .iconScale = 0.5f,
                                .onClick = std::move(onClick)});
}

// A grey cover over an ad button while it waits out its hour.
GameObject* Cover(GameObject* button) {
    // Stretched over its parent, the cover takes on the button's size. The lock is its child, so
    // showing or hiding the returned object takes the lock along.
    GameObject* c = ui::MakePanel(
        button,
        {.name = "cover", .sprite = "", .color = Color::Rgb(40, 40, 48, 170), .stretch = true});
    ui::MakeIcon(c, "lock", "lock", {0, 0}, 0.5f);
    return c;
}
}  // namespace

// The wardrobe and offers go into box, while the detail panel and waiting cover hang on canvas and
// so are not bound to the box. Costume buttons, texts and sprites are appended to the manager's
// lists, so building twice for one manager would leave a second set behind the first.
void BuildCashScreen(GameObject* box, GameObject* canvas, CashMgr& m) {
    Ref<CashMgr> self = m.ref<CashMgr>();
    // Wraps an operation without arguments as a button action. The inner lambda copies self and
    // op, since it runs after this function has returned, and does nothing once the manager is
    // gone.
    auto call = [self](void (CashMgr::*op)()) {
        return [self, op] {
            if (CashMgr* c = self.Get()) (c->*op)();
        };
    };
    const art::ArtBook& art = art::ArtBook::Get();

    ui::MakeGrid(box, kWardrobe, [&](GameObject* cell, int k) {
        SpritePtr picture = art.Sprite("costume", std::to_string(k));
        // The lists are filled by appending, so entry k belongs to costume k just as long as the
        // grid calls back in index order.
        m.clothSprites.push_back(picture);
        ui::MadeButton pic = ui::MakeButton(cell, {.name = "costume",
                                                   .sprite = "slot",
                                                   .rect = {.size = kPicture},
                                                   .position = {0, 28},
                                                   .onClick = [self, k] {
                                                       if (CashMgr* c = self.Get())
                                                           c->CostumeTouch(k);
                                                   }});
        GameObject* img = ui::MakePanel(pic.obj, {.name = "picture",
                                                  .sprite = "",
                                                  .rect = {.size = kPicture - Vector2{8, 8}},
                                                  .blocksTouches = false});
        auto* image = img->GetComponent<UIImage>();
        image->sprite = picture;
        image->preserveAspect = true;
        // Costumes 1 and 3 are the ones bought with gems. The same pair is named in PriceText, in
        // the click below and at the two gem icons, so a change must reach all four places.
        const bool gems = k == 1 || k == 3;
        ui::MadeButton buy = ui::MakeButton(cell, {.name = "buyCostumeSet",
                                                   .sprite = gems ? "button_blue" : "button_orange",
                                                   .rect = {.size = kBuy},
                                                   .position = {0, -74},
                                                   .text = PriceText(k),
                                                   .fontSize = 17,
                                                   .labelSize = kTagCaption,
                                                   .labelPosition = kTagCaptionAt,
                                                   .icon = "gem",
                                                   .iconPosition = {kTagIconX, 0},
                                                   .iconScale = 0.34f,
                                                   .onClick = [self, k] {
                                                       CashMgr* c = self.Get();
                                                       if (!c) return;
                                                       if (k == 1)
                                                           c->BuyCostumeSet01();
                                                       else if (k == 3)
                                                           c->BuyCostumeSet03();
                                                       else
                                                           c->BuyCostumeOffer(k);
                                                   }});
        m.buyCostumeSetButton.push_back(buy.button->ref<Button>());
        // An empty Ref still takes up a place when there is no label, which keeps this list in
        // step with the buttons.
        m.buyCostumeSetText.push_back(buy.label ? buy.label->ref<Text>() : Ref<Text>());
        // The member numbers do not follow the costume numbers: icon 01 is costume 3's and icon 02
        // is costume 1's.
        if (k == 3) m.clothDiaIcon01 = buy.icon->ref();
        if (k == 1) m.clothDiaIcon02 = buy.icon->ref();
    });

    ui::MadeButton adGems = Offer(box, "adButton02", 0, "adDiaText", "gem", "button_purple",
                                  call(&CashMgr::AdButton02On));
    m.adButtonImg02 = Cover(adGems.obj)->ref();
    ui::MadeButton adGold =
        Offer(box, "adButton03", 1, "", "coin", "button_purple", call(&CashMgr::AdButton03On));
    m.adGold03Text = adGold.label ? adGold.label->ref<Text>() : Ref<Text>();
    // With no text key the button may come without a label. This one then stands in, 190 pixels
    // wide around x 22, so it runs from -73 to 117, right of the coin's centre at -100 and inside
    // the button's edge at 125.
    if (!adGold.label) {
        Text* t = ui::MakeLabel(adGold.obj, {.name = "adGold03Text",
                                             .rect = {.size = kOffer - Vector2{60, 0}},
                                             .position = {22, 0},
                                             .fontSize = 20});
        m.adGold03Text = t->ref<Text>();
    }
    m.adButtonImg03 = Cover(adGold.obj)->ref();
    Offer(box, "dia800", 2, "dia800Text", "gem", "button_green", [self] {
        if (CashMgr* c = self.Get()) c->BuyDia(800);
    });
    Offer(box, "dia4000", 3, "dia4000Text", "gem", "button_green", [self] {
        if (CashMgr* c = self.Get()) c->BuyDia(4000);
    });
    Offer(box, "dia150000", 4, "dia15000Text", "gem", "button_green", [self] {
        if (CashMgr* c = self.Get()) c->BuyDia(150000);
    });
    ui::MadeButton remove = Offer(box, "adRemoveButton", 5, "adRemoveText", "", "button_orange",
                                  call(&CashMgr::BuyAdRemove));
    m.adRemoveButton = remove.button->ref<Button>();
    // The label is used without a null check, here and for the merge button, so both must keep a
    // non-empty text key.
    m.adRemoveScript = remove.label->ref<Text>();
    ui::MadeButton merge = Offer(box, "mergeButton", 6, "autoMergeText", "", "button_orange",
                                 call(&CashMgr::BuyMergeButton));
    m.mergeButton = merge.button->ref<Button>();
    m.mergeButtonText = merge.label->ref<Text>();

    // The detail panel: large picture, name, description, wear button.
    ui::Popup detail = ui::MakePopup(
        canvas,
        {.name = "costumePanel", .panel = "panel", .size = {760, 480}, .cancel = "systemText.3"});
    m.costumePanel = detail.root->ref();
    // The close action holds the panel itself, so it works without the manager.
    Ref<GameObject> panel = m.costumePanel;
    if (detail.cancel.button)
        detail.cancel.button->onClick.AddListener([panel] { ui::SetShown(panel, false); });
    // Puts the button in the right column, under the wear button, whose lower edge is at -90 - 40
    // = -130.
    if (detail.cancel.obj) detail.cancel.obj->transform().SetLocalPosition({150, -170, 0});
    // The picture spans x -350 to -90 and the 400-pixel texts begin at 150 - 200 = -50, so the two
    // columns stay 40 pixels apart.
    GameObject* big = ui::MakePanel(detail.box, {.name = "costumeIconL",
                                                 .sprite = "",
                                                 .rect = {.size = {260, 360}},
                                                 .position = {-220, 10},
                                                 .blocksTouches = false});
    m.costumeIconL = big->GetComponent<UIImage>()->ref<UIImage>();
    big->GetComponent<UIImage>()->preserveAspect = true;
    m.costumeTitle = ui::MakeLabel(detail.box, {.name = "costumeTitle",
                                                .rect = {.size = {400, 56}},
                                                .position = {150, 130},
                                                .fontSize = 36,
                                                .color = ui::kInk,
                                                .outline = false})
                         ->ref<Text>();
    m.costumeTitle01 = ui::MakeLabel(detail.box, {.name = "costumeTitle01",
                                                  .rect = {.size = {400, 200}},
                                                  .position = {150, 30},
                                                  .fontSize = 26,
                                                  .color = ui::kInk,
                                                  .outline = false})
                           ->ref<Text>();
    // The text is a single space and not empty, because the label is dereferenced below to hand it
    // to the manager.
    ui::MadeButton wear = ui::MakeButton(detail.box, {.name = "clothWear",
                                                      .rect = {.size = {220, 80}},
                                                      .position = {150, -90},
                                                      .text = " ",
                                                      .onClick = call(&CashMgr::Getcloth)});
    m.clothWearText = wear.label->ref<Text>();

    // The waiting cover.
    GameObject* cover = ui::MakePanel(
        canvas,
        {.name = "loadingImg", .sprite = "", .color = ui::kDim, .stretch = true, .active = false});
    ui::MakeIcon(cover, "spinner", "loading_spinner", {0, 0});
    // The cover was made inactive on the canvas; switching this root on or off takes the spinner
    // along.
    m.loadingImg = cover->ref();
}

}  // namespace rb::lobby
