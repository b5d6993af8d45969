#pragma once
// RowLayout: lays its active children out in one row from its left edge, `spacing` canvas units
// apart, after every frame (the run's sword bar grows as swords are added). Past `maxSpan` the
// children close up so that the row keeps to its strip, the newest drawn on top.
#include "engine/Engine.h"

namespace rb::game {

class RowLayout : public eng::Component {
public:
    float spacing = 64;  ///< canvas units from one child's centre to the next
    float maxSpan = 0;   ///< the most canvas units from the first centre to the last; 0: no limit
    void LateUpdate() override;
};

}  // namespace rb::game
