#pragma once
// BulletManager: the flying-sword manager of the game scene, reached through `instance`. The girl
// hands it every sword of hers that is due to fly (BulletStart): it takes a sword from its pool,
// sets it up beside her and keeps it in `bulletList` until the sword vanishes (Bullet::Dead).
// Requests beyond `bulletListCount` swords in the air are ignored.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace rb {

class Bullet;
class ObjectPooler;
class Weapons;

class BulletManager : public eng::Component {
public:
    /// The live manager; null when there is none.
    static BulletManager* instance;

    // --- scene data ---
    Weapons* weapons = nullptr;         ///< the sword pictures by id (weaponIcon)
    ObjectPooler* bulletObj = nullptr;  ///< pool of flying swords (each with a Bullet)
    float launchHeight = 17;            ///< a sword starts this far above the girl, world units

    // --- state ---
    int32_t bulletListCount = 0;  ///< most flying swords at once ("itemSlotsLength")
    std::vector<eng::Ref<eng::GameObject>> bulletList;  ///< flying swords in the air, launch order

    // --- lifecycle ---
    void Awake() override;
    void OnDestroy() override;

    // --- operations ---
    /// Launches one flying sword from `unit` (the girl) for entry `slot` of her sword list, with
    /// the picture of sword id `bulletNum`, its damages and critical chance (per cent), circling
    /// `Enemy`, `addBullet` world units beside her. `speed` is not used.
    void BulletStart(eng::Transform& unit, int slot, int bulletNum, const BigInt& damage,
                     const BigInt& criDem, int criPer, eng::GameObject* Enemy, float speed,
                     int addBullet);
    /// Takes a vanished sword out of the list.
    void Remove(eng::GameObject& sword);
    /// The flying swords now in the air (live ones, in launch order).
    std::vector<Bullet*> Flying() const;
    /// Calls `each` for every flying sword, as Flying lists them, without a list.
    void ForEachFlying(const std::function<void(Bullet&)>& each) const;

private:
    bool duplicate_ = false;
};

}  // namespace rb
