#pragma once
// Graphic: what UIImage and Text share: a colour and whether the pointer can hit it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic : public Component {
public:
    Color color = Color::White();  ///< multiplies what is drawn
    bool raycastTarget = true;     ///< the pointer hits it (and it blocks what lies below)
};

}  // namespace eng
