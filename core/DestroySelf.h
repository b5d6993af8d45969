#pragma once
// DestroySelf: gives a pooled object back by deactivating it, at once or after a delay. Called by
// the effects' animation events and, for the timed form, by code.
#include "engine/Engine.h"

namespace rb {

class DestroySelf : public eng::Component {
public:
    // --- settings ---
    eng::Ref<eng::GameObject> targetObj;  ///< the object TargetDestroyObj deactivates

    // --- operations ---
    void DestroyThisObj();    ///< deactivates the carrying object
    void TargetDestroyObj();  ///< deactivates targetObj (nothing when it is gone)
    /// Deactivates the carrying object after `waitSec` seconds of game time. Each call starts its
    /// own routine; a routine still waiting when the object is deactivated is dropped with it.
    void DestroyWaitSec(float waitSec);

private:
    eng::Routine DeactivateAfter(float waitSec);
};

}  // namespace rb
