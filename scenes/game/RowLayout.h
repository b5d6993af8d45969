#pragma once
// RowLayout: lays its active children out in a row from its left edge, `spacing` canvas units
// apart, after every frame (the run's sword bar grows as swords are added).
#include "engine/Engine.h"

namespace rb::game {

class RowLayout : public eng::Component {
public:
    float spacing = 64;  ///< canvas units from one child's centre to the next
    int perRow = 12;     ///< children per row before the next row starts above
    void LateUpdate() override;
};

}  // namespace rb::game
