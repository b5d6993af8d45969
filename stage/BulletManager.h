#pragma once
// BulletManager: the flying-sword manager of the game scene, reached through `instance`. The girl
// hands it every sword of hers that is due to fly (BulletStart).
//
// Flying swords themselves (their pool, their arcs around the girl, their hits) are not built yet:
// BulletStart records each request and launches nothing, so for now a run is fought with the sword
// in hand alone. The records stay marked as launched, as for a launch refused at the limit.
#include <cstdint>
#include <vector>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace rb {

class BulletManager : public eng::Component {
public:
    /// The live manager; null when there is none.
    static BulletManager* instance;

    /// One launch as it was asked for.
    struct LaunchRequest {
        int slot = 0;       ///< entry of the girl's weaponList
        int bulletNum = 0;  ///< sword id (its picture)
        BigInt damage = 0;
        BigInt criDem = 0;
        int criPer = 0;
        int addBullet = 0;  ///< horizontal offset from the girl, world units
    };

    // --- state ---
    int32_t bulletListCount = 0;  ///< most flying swords at once ("itemSlotsLength")
    std::vector<eng::Ref<eng::GameObject>> bulletList;  ///< flying swords in the air (none yet)
    std::vector<LaunchRequest> launchRequests;          ///< every request of this stage

    // --- lifecycle ---
    void Awake() override;
    void OnDestroy() override;

    // --- operations ---
    /// Launches one flying sword from `unit` circling `Enemy` (`speed` is unused). Records the
    /// request; launches nothing yet.
    void BulletStart(eng::Transform& unit, int slot, int bulletNum, const BigInt& damage,
                     const BigInt& criDem, int criPer, eng::GameObject* Enemy, float speed,
                     int addBullet);

private:
    bool duplicate_ = false;
};

}  // namespace rb
