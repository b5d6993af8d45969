#pragma once
// LoadinManager: the scene's holder of the twenty artifact levels that a run applies, and of the
// two costume options. Created anew with each scene that holds it, so a level bought in the lobby
// is in force from the next run on. Its scene adds it before the components that read the levels
// (the player's run start, the equipped swords' damage).
#include <cstdint>

#include "engine/Engine.h"

namespace rb {

class LoadinManager : public eng::Component {
public:
    /// The live holder of this scene; null when there is none.
    static LoadinManager* instance;

    // --- artifact levels: "SkillLevel" + n, read at Start, each within 0..its maximum ---
    int32_t e_AtkUp_Recv = 0;             ///< 0: equipped sword's attack
    int32_t e_CriPerUp_Recv = 0;          ///< 1: equipped sword's critical value
    int32_t e_CriDemUp_Recv = 0;          ///< 2: equipped sword's critical damage
    int32_t e_SpeedUp_Recv = 0;           ///< 3: double attack
    int32_t f_AtkUp_Recv = 0;             ///< 4: flying swords' attack
    int32_t f_CriPerUp_Recv = 0;          ///< 5: flying swords' critical value
    int32_t f_CriDemUp_Recv = 0;          ///< 6: flying swords' critical damage
    int32_t f_Respon_Recv = 0;            ///< 7: flying sword respawn time
    int32_t f_Durability_Recv = 0;        ///< 8: flying sword durability
    int32_t mon_Gold_Recv = 0;            ///< 9: monster gold
    int32_t treasure_Gold_Recv = 0;       ///< 10: treasure gold
    int32_t bonus_Gold_Recv = 0;          ///< 11: bonus-zone gold
    int32_t saleWeaponShop_Recv = 0;      ///< 12: sword shop discount (applied in the lobby)
    int32_t recoverSummon_Recv = 0;       ///< 13: summon refill (applied in the lobby)
    int32_t energyMaxSummon_Recv = 0;     ///< 14: summon maximum (applied in the lobby)
    int32_t hpMax_Recv = 0;               ///< 15: maximum health
    int32_t potion_Recv = 0;              ///< 16: potion heal
    int32_t magnet_Item_Recv = 0;         ///< 17: magnet duration
    int32_t prophecy_Item_Recv = 0;       ///< 18: prophecy chance
    int32_t invincibility_Item_Recv = 0;  ///< 19: invincibility duration

    // --- costume options: set by the player's run start from the worn costume ---
    int32_t clothOptionAtkdUp = 1;  ///< damage multiplier of the equipped sword: 1, or 2
    int32_t clothOptionGoldUp = 0;  ///< gold gain bonus in per cent: 0, or 50

    /// Number of artifacts, and the field of artifact n (0..19).
    static constexpr int kArtifactCount = 20;
    int32_t& ArtifactLevel(int n);

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void Start() override;      ///< reads the twenty levels from the save store
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- operations ---
    void LoadingLobby();  ///< loads "Lobby"
    void LoadingGame();   ///< loads "Game"

private:
    bool duplicate_ = false;
};

}  // namespace rb
