#include "stage/EnemyFeedback.h"

#include <algorithm>

#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "lobby/SoundM.h"
#include "run/InputMgr.h"

namespace rb::EnemyFeedback {

using namespace eng;

namespace {
constexpr float kNumberLife = 0.6f;
constexpr Color kCriticalColor{1, 0.47843137f, 0.35686275f, 1};

int GroupCount(const BigInt& value) {
    int groups = 1;
    for (BigInt v = value / 1000; v >= 1; v /= 1000) ++groups;
    return groups;
}
}  // namespace

std::string NumberText(const BigInt& value) {
    return value.get_str();
}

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

void ShowNumber(ObjectPooler* pool, Vector3 at, const std::string& text, bool cri) {
    if (!pool) return;
    GameObject* label = pool->GetPooledObject();
    if (!label) return;
    label->transform().localPosition = at;
    label->SetActive(true);
    if (auto* t = label->GetComponentInChildren<Text>()) {
        t->text = text;
        t->color = cri ? kCriticalColor : Color::White();
    }
    if (auto* self = label->GetComponent<DestroySelf>()) self->DestroyWaitSec(kNumberLife);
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

void ThrowCoin(bool, Vector3, bool) {}

void MagnetItem() {
    if (InputMgr* input = InputMgr::instance) input->MagnetEventSet();
}

void StarItem() {
    if (InputMgr* input = InputMgr::instance) input->StarEventSet();
}

}  // namespace rb::EnemyFeedback
