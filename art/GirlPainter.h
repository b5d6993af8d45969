#pragma once
// GirlPainter: sketches the girl's fourteen parts for one look, in model space (see GirlRig.h):
// a chibi girl of about 5.6 units seen three-quarters from the front, facing right.
#include <array>

#include "art/CostumeLook.h"
#include "art/Sketch.h"

namespace art {

/// The fourteen part sketches of a look, in kGirlParts order.
std::array<Sketch, 14> SketchGirlParts(const CostumeLook& look);

}  // namespace art
