/*
 * Carries out a monster's feedback through the gold, sound and input singletons, keeping no state
 * of its own. A missing singleton, pool or pooled object makes a request end quietly, so the
 * monsters' rules need no checks. Labels and coins follow one path: taken from a pool, parented,
 * placed, activated, then given their flags before their own motion starts.
 */
#include "stage/EnemyFeedback.h"

#include <algorithm>

#include "core/ObjectPooler.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/InputMgr.h"
#include "sound/SoundM.h"
#include "stage/CoinControll.h"
#include "stage/DemageRecv.h"

namespace rb::EnemyFeedback {

using namespace eng;

std::string NumberText(const BigInt& value) {
    return GoldManager::GetGoldText(value);
}

float BarFill(const BigInt& hp, const BigInt& maxHp) {
    BigInt h = hp, m = maxHp;
    // Both values lose the same divisor, which keeps their ratio apart from dropped remainders. If
    // GetNumCount gives 5, g is 2 and the divisor 10,000,000: 5 trillion of 20 trillion becomes
    // 500,000 of 2,000,000, a fill of 0.25.
    const int g = GoldManager::GetNumCount(maxHp) - 3;
    if (g > 0) {
        BigInt div;
        mpz_ui_pow_ui(div.get_mpz_t(), 1000, static_cast<unsigned long>(g));
        div *= 10;
        m /= div;
        h /= div;
        if (h < 0) h = 0;
    }
    // Avoids dividing by zero for an empty or negative maximum. The clamp below handles hit points
    // under 0 or above the maximum.
    if (m <= 0) return 0;
    const float fill = static_cast<float>(h.get_d()) / static_cast<float>(m.get_d());
    return std::clamp(fill, 0.0f, 1.0f);
}

// Damage numbers are DemageRecv labels (their colours, pop and timed removal are its own) on the
// gold manager's world-space canvas.
void ShowNumber(ObjectPooler* pool, Vector3 at, const std::string& text, bool cri) {
    GameObject* label = pool ? pool->GetPooledObject() : nullptr;
    auto* number = label ? label->GetComponent<DemageRecv>() : nullptr;
    if (!number) return;
    GameObject* canvas = GoldManager::instance ? GoldManager::instance->TextCanvas.Get() : nullptr;
    label->transform().SetParent(canvas ? &canvas->transform() : nullptr, false);
    label->transform().SetPosition({at.x, at.y, 0});
    label->SetActive(true);
    // Both flags are written on every use, as a pooled label keeps those of its last showing.
    number->cri = cri;
    number->gold = false;
    number->SetText(text);
    number->DestroyWaitSec();
    number->CoinEffecCoButton();
}

void PlaySound(Sound sound) {
    SoundM* s = SoundM::instance;
    if (!s) return;
    switch (sound) {
        case Sound::Att:
            s->AttSound();
            break;
        case Sound::Att01:
            s->AttSound01();
            break;
        case Sound::ItemEat:
            s->ItemEat();
            break;
        case Sound::SuJump:
            s->SuJump();
            break;
    }
}

void ThrowCoin(bool bigCoin, Vector3 at, bool treasure) {
    GoldManager* gold = GoldManager::instance;
    if (!gold) return;
    ObjectPooler* pool = bigCoin ? gold->coin02.Get() : gold->coin01.Get();
    GameObject* coin = pool ? pool->GetPooledObject() : nullptr;
    if (!coin) return;
    coin->transform().SetParent(nullptr, false);
    coin->transform().SetLocalPosition({at.x, at.y, 0});
    coin->SetActive(true);
    // The body is placed as well as the transform, so physics starts from the new spot and not
    // from where the coin last was.
    if (auto* rb = coin->GetComponent<Rigidbody2D>()) rb->SetPosition(at.xy());
    if (auto* c = coin->GetComponent<CoinControll>()) {
        // Exactly one of monGold and treasureGold is set, and all three flags are in place before
        // the throw. The pool chosen by bigCoin doesn't affect them.
        c->monGold = !treasure;
        c->treasureGold = treasure;
        c->bonusGold = false;
        c->ThrowCoin();
    }
}

void MagnetItem() {
    if (InputMgr* input = InputMgr::instance) input->MagnetEventSet();
}

void StarItem() {
    if (InputMgr* input = InputMgr::instance) input->StarEventSet();
}

}  // namespace rb::EnemyFeedback
