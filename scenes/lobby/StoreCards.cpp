// The local stores' cards, over every screen: the ad card (a full-screen promotion of one of the
// game's own features, its countdown and a close button) and the purchase confirmation card (the
// offer, what it grants, that nothing is charged, confirm and cancel).
#include "engine/ui/Button.h"
#include "rewards/AdCard.h"
#include "rewards/PurchaseCard.h"
#include "scenes/lobby/ShopScreens.h"

namespace rb::lobby {

using namespace eng;

// Builds two card trees under the canvas and hands their changing parts to components that already
// exist: an AdCard and a PurchaseCard, passed in by reference. Each builder stores the root object
// in the component's `card` field and the labels without a fixed text in its other fields, so the
// component works on this tree without searching for it. Control comes back through the buttons,
// whose handlers only forward the click to the component. The fixed parts, such as pictures and
// headings, are not kept.
void BuildAdCard(GameObject* canvas, AdCard& card) {
    GameObject* root = ui::MakePanel(canvas, {.name = "adCard",
                                              .sprite = "",
                                              .color = Color::Rgb(20, 14, 34),
                                              .stretch = true,
                                              .active = false});
    GameObject* banner = ui::MakePanel(root, {.name = "banner",
                                              .sprite = "banner",
                                              .rect = {.size = {600, 96}},
                                              .position = {0, 270},
                                              .blocksTouches = false});
    ui::MakeLabel(banner,
                  {.name = "adCardTitle", .rect = {.size = {560, 70}}, .label = "adCardTitle"});
    // The wheel and the shop icon mirror each other at x -260 and 260. The swords are made after
    // the rays, on the same vertical axis but 20 higher.
    ui::MakeIcon(root, "rays", "rays", {0, 40}, 1.2f);
    ui::MakeIcon(root, "wheel", "roulette_wheel", {-260, 40}, 0.55f);
    ui::MakeIcon(root, "shop", "icon_shop", {260, 40}, 1.6f);
    ui::MakeIcon(root, "swords", "icon_swords", {0, 60}, 2.2f);
    // No text is given here, so the label has nothing to say until it is filled through
    // `card.promo`. The countdown below works the same way.
    card.promo =
        ui::MakeLabel(
            root,
            {.name = "promo", .rect = {.size = {1000, 100}}, .position = {0, -150}, .fontSize = 44})
            ->ref<Text>();
    card.countdown = ui::MakeLabel(root, {.name = "countdown",
                                          .rect = {.size = {600, 60}},
                                          .position = {0, -240},
                                          .fontSize = 32,
                                          .color = Color::Rgb(255, 210, 58)})
                         ->ref<Text>();
    // The click handler outlives this function, so it holds a Ref and looks the component up on
    // each click. Once the component is gone, Get() gives null and the click does nothing.
    Ref<AdCard> self = card.ref<AdCard>();
    ui::MakeButton(root, {.name = "close",
                          .sprite = "button_round_red",
                          .rect = {.size = {88, 88}},
                          .position = {560, 290},
                          .icon = "close",
                          .iconScale = 0.8f,
                          .onClick = [self] {
                              if (AdCard* c = self.Get()) c->Close();
                          }});
    card.card = root->ref();
    // Keys for the promo line, not the wording itself. Their indexes run from 0 to 2.
    card.promoKeys = {"adPromo0", "adPromo1", "adPromo2"};
}

// Lets MakePopup supply the box, title and two buttons, then adds three lines of text to the box.
// Confirm and cancel both go to the PurchaseCard, so neither handler hides the card or grants
// anything itself.
void BuildPurchaseCard(GameObject* canvas, PurchaseCard& card) {
    Ref<PurchaseCard> self = card.ref<PurchaseCard>();
    ui::Popup p = ui::MakePopup(canvas, {.name = "purchaseCard",
                                         .size = {680, 420},
                                         .title = "purchaseTitle",
                                         .ok = "purchaseConfirm",
                                         .cancel = "purchaseCancel",
                                         .onOk =
                                             [self] {
                                                 if (PurchaseCard* c = self.Get()) c->Confirm();
                                             },
                                         .onCancel =
                                             [self] {
                                                 if (PurchaseCard* c = self.Get()) c->Cancel();
                                             }});
    // A popup can come without a title, hence the check. Raising it to y 150 leaves room for the
    // offer, which is 56 high around y 80 and so reaches up to 108.
    if (p.title) p.title->transform().SetLocalPosition({0, 150, 0});
    card.title = ui::MakeLabel(p.box, {.name = "offer",
                                       .rect = {.size = {600, 56}},
                                       .position = {0, 80},
                                       .fontSize = 36,
                                       .color = ui::kInk,
                                       .outline = false})
                     ->ref<Text>();
    // With centred pivots this label spans y -30 to 50, just under the offer's lower edge at 52
    // and touching the top of the no-charge line at -30. A taller font or a third line needs all
    // three moved.
    card.grants = ui::MakeLabel(p.box, {.name = "grants",
                                        .rect = {.size = {600, 80}},
                                        .position = {0, 10},
                                        .fontSize = 26,
                                        .color = ui::kInk,
                                        .outline = false})
                      ->ref<Text>();
    ui::MakeLabel(p.box, {.name = "noCharge",
                          .rect = {.size = {600, 40}},
                          .position = {0, -50},
                          .label = "purchaseNoCharge",
                          .fontSize = 22,
                          .color = Color::Rgb(150, 60, 60),
                          .outline = false});
    // The popup's root is kept, not its box, so switching `card` on or off takes the whole popup
    // with it.
    card.card = p.root->ref();
}

}  // namespace rb::lobby
