/*
 * Builds the wheel and runs its spins. Awake gives the pieces cumulative weights and creates their
 * views, and Pose places those views from the wheel's current angle. Spin charges the gems, draws
 * the winning piece and picks a stopping angle inside it; SpinRoutine then animates towards that
 * angle and hands the piece to the callback. The result is therefore fixed before the wheel moves,
 * and selectedIndex must not change while isSpinning is true.
 */
#include "rewards/Roulette.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/GoldManager.h"
#include "economy/ShopMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "rewards/RouletteManager.h"
#include "sound/SoundM.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kSpinGems = 10;
constexpr int kTextNotEnoughGems = 13;
constexpr float kTurnsPerSecond = 720;  // degrees of end angle per second of spin

// Places `obj` at `radius` pixels from the centre in the direction `deg` (counter-clockwise from
// up), turned by `turn` degrees.
void PlaceOnWheel(GameObject* obj, float deg, float radius, float turn) {
    if (!obj) return;
    const float a = deg * std::numbers::pi_v<float> / 180;
    Transform& t = obj->transform();
    // The minus makes positive angles run counter-clockwise: at 90 degrees the object lands at
    // (-radius, 0), left of the centre.
    t.SetLocalPosition({-radius * std::sin(a), radius * std::cos(a), 0});
    t.SetLocalRotation(turn);
}
}  // namespace

void Roulette::Awake() {
    // A repeated call would otherwise add a second set of views to the lists.
    if (built_) return;
    built_ = true;
    const int n = static_cast<int>(roulettePieceData.size());
    if (n == 0) return;
    pieceAngle = static_cast<float>(360 / n);
    halfPieceAngle = pieceAngle * 0.5f;
    // With 8 pieces a piece spans 45 degrees, its half is 22.5 and the padded half 16.875, which
    // keeps a stop more than 5 degrees away from the dividing lines.
    halfPieceAngleWithPaddings = 0.75f * halfPieceAngle;
    accumulatedWeight = 0;
    for (int i = 0; i < n; ++i) {
        RoulettePieceData& d = roulettePieceData[static_cast<size_t>(i)];
        d.index = i;
        // With at least 1 each, every piece can be drawn and the running weights keep rising, as
        // PieceFor needs.
        if (d.chance <= 0) d.chance = 1;
        accumulatedWeight += d.chance;
        // Chances of 5, 3 and 2 are stored as weights 5, 8 and 10.
        d.weight = accumulatedWeight;
        if (pieceTemplate) {
            Transform* parent = pieceParent ? &pieceParent->transform() : nullptr;
            RoulettePiece view = pieceTemplate(parent);
            if (view.imgIcon) view.imgIcon->sprite = d.icon;
            if (view.sector)
                if (auto* img = view.sector->GetComponent<UIImage>()) img->color = d.color;
            pieceList.push_back(view);
        }
        if (lineTemplate)
            lineList.push_back(lineTemplate(lineParent ? &lineParent->transform() : nullptr));
    }
    AD2xSet();
    Pose();
}

std::string Roulette::PieceLabel(const RoulettePieceData& piece) const {
    const GoldManager* gold = GoldManager::instance;
    if (piece.index == 1) return gold ? gold->spinGold01String : "0";
    if (piece.index == 2) return gold ? gold->spinGold02String : "0";
    // Widened to 64 bits before multiplying; a reward of 5 at a multiplier of 2 reads "10".
    return std::to_string(static_cast<int64_t>(piece.reward) * ShopMessages::RouletteMultiplier());
}

void Roulette::AD2xSet() {
    for (size_t i = 0; i < pieceList.size() && i < roulettePieceData.size(); ++i)
        if (Text* t = pieceList[i].textDescription) t->text = PieceLabel(roulettePieceData[i]);
}

float Roulette::angle() const {
    return spinningRoulette ? spinningRoulette->transform().localRotation() : 0;
}

void Roulette::Pose() {
    const float r = angle();
    for (size_t i = 0; i < pieceList.size(); ++i) {
        // Piece i sits i steps clockwise from the wheel's angle, so turning the wheel to
        // pieceAngle * i brings it to the top: with 45-degree pieces, an angle of 90 puts piece 2
        // at 0.
        const float deg = r - pieceAngle * static_cast<float>(i);
        PlaceOnWheel(pieceList[i].sector, deg, pieceRadius, deg);
        if (pieceList[i].imgIcon)
            PlaceOnWheel(&pieceList[i].imgIcon->gameObject(), deg, iconRadius, deg);
        // The label moves with its piece but gets no turn, so its text stays upright.
        if (pieceList[i].textDescription)
            PlaceOnWheel(&pieceList[i].textDescription->gameObject(), deg, labelRadius, 0);
    }
    for (size_t i = 0; i < lineList.size(); ++i) {
        // Half a piece further on than piece i, which puts line i on the border with the next
        // piece.
        const float deg = r - halfPieceAngle - pieceAngle * static_cast<float>(i);
        PlaceOnWheel(lineList[i], deg, pieceRadius, deg);
    }
}

int Roulette::PieceFor(int32_t r) const {
    // The first weight strictly above r wins: with weights 5, 8 and 10, r of 0 to 4 gives piece 0,
    // 5 to 7 gives piece 1, and 8 or 9 gives piece 2.
    for (size_t i = 0; i < roulettePieceData.size(); ++i)
        if (roulettePieceData[i].weight > r) return static_cast<int>(i);
    return 0;
}

int Roulette::GetRandomIndex() const {
    if (accumulatedWeight <= 0) return 0;
    return PieceFor(Random::Range(0, accumulatedWeight));
}

void Roulette::Spin(std::function<void(const RoulettePieceData&)> action) {
    if (SoundM* sound = SoundM::instance) sound->UISoundButton();
    // Leaves before any gems are taken, so pressing again during a spin costs nothing.
    if (isSpinning || roulettePieceData.empty()) return;
    GoldManager* gold = GoldManager::instance;
    if (!gold || gold->sapphire < kSpinGems) {
        ShopMessages::Show(ShopMessages::System(kTextNotEnoughGems));
        return;
    }
    RouletteManager* m = RouletteManager::instance;
    if (m) m->SpinStarted();
    gold->SubSapphire(kSpinGems);
    ++spins;

    selectedIndex = GetRandomIndex();
    const float a = pieceAngle * static_cast<float>(selectedIndex);
    // fmod keeps the sign, so with 45-degree pieces piece 0 gets the unbroken range -16.875 to
    // 16.875; piece 2 gets 73.125 to 106.875.
    const float left = std::fmod(a - halfPieceAngleWithPaddings, 360.0f);
    const float right = std::fmod(a + halfPieceAngleWithPaddings, 360.0f);
    const float stop = Random::Range(left, right);
    // A whole number of seconds adds only full turns: 3 seconds add 2160 degrees, six turns, and
    // the wheel still rests at stop.
    const float endAngle = stop + static_cast<float>(spinDuration) * kTurnsPerSecond;
    spdlog::info("LOBBY: SelectedIndex:{}, Angle:{}", selectedIndex, a);
    spdlog::info("LOBBY: left/right/random:{}/{}/{}", left, right, stop);
    spdlog::info("LOBBY: targetAngle:{}", endAngle);
    isSpinning = true;
    StartRoutine(SpinRoutine(endAngle, std::move(action)));
}

Routine Roulette::SpinRoutine(float endAngle,
                              std::function<void(const RoulettePieceData&)> action) {
    float elapsed = 0;
    // The lower bound keeps the division below from dividing by zero.
    const float duration = std::max<float>(static_cast<float>(spinDuration), 0.01f);
    for (;;) {
        const float p = elapsed / duration;
        if (p >= 1) break;
        float t = spinningCurve ? spinningCurve(p) : p;
        t = std::clamp(t, 0.0f, 1.0f);
        if (GameObject* wheel = spinningRoulette.Get())
            wheel->transform().SetLocalRotation(std::fmod(t * endAngle, 360.0f));
        Pose();
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    // The loop ends without drawing p = 1, so the exact end angle is set here, whatever the curve
    // returned last.
    if (GameObject* wheel = spinningRoulette.Get())
        wheel->transform().SetLocalRotation(std::fmod(endAngle, 360.0f));
    Pose();
    // Cleared before the callback, so that the callback can start another spin.
    isSpinning = false;
    if (action && static_cast<size_t>(selectedIndex) < roulettePieceData.size())
        action(roulettePieceData[static_cast<size_t>(selectedIndex)]);
}

}  // namespace rb
