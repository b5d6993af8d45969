/*
 * Shows all coins again when the group is enabled, then checks them in LateUpdate and deactivates
 * the group once none is active.
 */
#include "stage/GoldBounsControll.h"

namespace rb {

void GoldBounsControll::OnEnable() {
    for (const eng::Ref<eng::GameObject>& coin : golds)
        if (eng::GameObject* c = coin.Get()) c->SetActive(true);
}

void GoldBounsControll::LateUpdate() {
    for (const eng::Ref<eng::GameObject>& coin : golds)
        if (eng::GameObject* c = coin.Get(); c && c->activeSelf()) return;
    // A group without listed coins stays active.
    if (!golds.empty()) gameObject().SetActive(false);
}

}  // namespace rb
