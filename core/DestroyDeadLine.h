#pragma once
// DestroyDeadLine: for objects that must vanish some time after they passed the removal line.
// Each trigger contact with a collider tagged "deadzone" starts its own 12 s routine (game time)
// that then deactivates the carrying object; a routine still waiting when the object is
// deactivated first (killed, collected) is dropped with it.
#include "engine/Engine.h"

namespace rb {

class DestroyDeadLine : public eng::Component {
public:
    // --- lifecycle ---
    void OnTriggerEnter2D(eng::Collider2D& other) override;  ///< "deadzone": start the removal

private:
    eng::Routine DeactivateLater();
};

}  // namespace rb
