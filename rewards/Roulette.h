#pragma once
// Roulette: the prize wheel. Its pieces (scene data, in wheel order, clockwise from the top) each
// have a picture, a base reward and a chance; the piece's index decides the kind of prize
// (0 gems, 1 and 2 gold of one and two reference prices, 3 and 4 bonus summon points, 5 and up
// nothing). A spin costs 10 gems, draws a piece by weighted chance and turns the wheel for
// `spinDuration` seconds along `spinningCurve` so that the drawn piece stops under the pointer.
//
// The wheel turns as a whole (`spinningRoulette`); because the screen's layout does not turn
// children with their parent, Pose() places every piece, line and label around the centre.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace rb {

/// One piece of the wheel.
struct RoulettePieceData {
    eng::SpritePtr icon;   ///< the prize's picture
    int32_t reward = 0;    ///< base amount of gem and summon-point pieces
    int32_t chance = 100;  ///< weight of the draw; 0 or below counts as 1
    eng::Color color;      ///< the piece's colour on the wheel
    int32_t index = 0;     ///< position, set at start-up
    int32_t weight = 0;    ///< running sum of chances up to this piece, set at start-up
};

/// A piece as drawn: its coloured sector, its picture and its label.
struct RoulettePiece {
    eng::GameObject* sector = nullptr;
    eng::UIImage* imgIcon = nullptr;
    eng::Text* textDescription = nullptr;
};

class Roulette : public eng::Component {
public:
    // --- scene data ---
    std::function<RoulettePiece(eng::Transform* parent)> pieceTemplate;
    eng::Prefab lineTemplate;
    eng::Ref<eng::GameObject> pieceParent, lineParent;
    std::vector<RoulettePieceData> roulettePieceData;
    int32_t spinDuration = 4;                    ///< seconds of a spin
    eng::Ref<eng::GameObject> spinningRoulette;  ///< the part that turns
    std::function<float(float)> spinningCurve;   ///< easing over 0..1 (null: linear)
    float pieceRadius = 95;                      ///< pixels from the centre to a sector's centre
    float iconRadius = 128;                      ///< and to its picture
    float labelRadius = 72;                      ///< and to its label

    // --- worked out at start-up ---
    float pieceAngle = 0, halfPieceAngle = 0, halfPieceAngleWithPaddings = 0;  ///< degrees
    int32_t accumulatedWeight = 0;
    bool isSpinning = false;
    int32_t selectedIndex = 0;
    std::vector<RoulettePiece> pieceList;
    std::vector<eng::GameObject*> lineList;

    // --- lifecycle ---
    void Awake() override;  ///< builds the pieces and the weights

    // --- operations ---
    /// Starts a spin; `action` gets the won piece when the wheel stops.
    void Spin(std::function<void(const RoulettePieceData&)> action);
    /// Redraws every piece's label (the roulette multiplier changed).
    void AD2xSet();
    /// The piece a draw of `r` (0 .. accumulatedWeight - 1) gives: the first whose weight > r.
    int PieceFor(int32_t r) const;
    /// A weighted draw.
    int GetRandomIndex() const;
    /// Places pieces, lines and labels for the wheel's current rotation.
    void Pose();
    /// The wheel's rotation in degrees (counter-clockwise).
    float angle() const;
    /// The label a piece shows (multiplier applied).
    std::string PieceLabel(const RoulettePieceData& piece) const;

    /// How many spins this lobby has run (for the bot's report).
    int spins = 0;

private:
    eng::Routine SpinRoutine(float endAngle, std::function<void(const RoulettePieceData&)> action);
    bool built_ = false;
};

}  // namespace rb
