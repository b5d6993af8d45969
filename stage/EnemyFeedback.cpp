#include "stage/EnemyFeedback.h"

#include <algorithm>

#include "core/ObjectPooler.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "lobby/SoundM.h"
#include "stage/CoinControll.h"
#include "stage/DemageRecv.h"

namespace rb::EnemyFeedback {

using namespace eng;

std::string NumberText(const BigInt& value) { return GoldManager::GetGoldText(value); }

float BarFill(const BigInt& hp, const BigInt& maxHp) {
    BigInt h = hp, m = maxHp;
    const int g = GoldManager::GetNumCount(maxHp) - 3;
    if (g > 0) {
        BigInt div;
        mpz_ui_pow_ui(div.get_mpz_t(), 1000, static_cast<unsigned long>(g));
        div *= 10;
        m /= div;
        h /= div;
        if (h < 0) h = 0;
    }
    if (m <= 0) return 0;
    const float fill = static_cast<float>(h.get_d()) / static_cast<float>(m.get_d());
    return std::clamp(fill, 0.0f, 1.0f);
}

// Damage numbers are DemageRecv labels on the gold manager's world-space canvas.
void ShowNumber(ObjectPooler* pool, Vector3 at, const std::string& text, bool cri) {
    GoldManager* gold = GoldManager::instance;
    GameObject* canvas = gold ? gold->TextCanvas.Get() : nullptr;
    GameObject* label = pool && canvas ? pool->GetPooledObject() : nullptr;
    auto* number = label ? label->GetComponent<DemageRecv>() : nullptr;
    if (!number) return;
    label->transform().SetParent(&canvas->transform(), false);
    label->transform().SetPosition({at.x, at.y, 0});
    label->SetActive(true);
    number->cri = cri;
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
    ObjectPooler* pool = gold ? (bigCoin ? gold->coin02 : gold->coin01).Get() : nullptr;
    GameObject* obj = pool ? pool->GetPooledObject() : nullptr;
    auto* coin = obj ? obj->GetComponent<CoinControll>() : nullptr;
    if (!coin) return;
    obj->transform().SetPosition(at);
    obj->SetActive(true);
    coin->monGold = !treasure;
    coin->treasureGold = treasure;
    coin->bonusGold = false;
    coin->ThrowCoin();
}

void MagnetItem() {}

void StarItem() {}

}  // namespace rb::EnemyFeedback
