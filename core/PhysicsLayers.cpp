#include "core/PhysicsLayers.h"

#include <initializer_list>
#include <utility>

#include "engine/physics/Physics2D.h"

namespace rb::PhysicsLayers {

namespace {
// The game's layers and the pairs among them that meet; every other pair of these passes through.
constexpr int kGameLayers[] = {kDefault, kGround,  kPlayer, kLanding, kPlayerFeet, kMonster,
                               kHitBox,  kItemBox, kCoin,   kBomb,    kJumpPad,    kFlyingSword};
constexpr std::pair<int, int> kMeeting[] = {
    {kDefault, kDefault}, {kDefault, kGround},  {kDefault, kMonster},     {kDefault, kCoin},
    {kDefault, kBomb},    {kGround, kGround},   {kGround, kPlayer},       {kGround, kMonster},
    {kGround, kCoin},     {kGround, kBomb},     {kLanding, kPlayerFeet},  {kPlayerFeet, kJumpPad},
    {kMonster, kHitBox},  {kMonster, kItemBox}, {kMonster, kJumpPad},     {kBomb, kItemBox},
    {kBomb, kJumpPad},    {kCoin, kItemBox},    {kMonster, kFlyingSword},
};

bool Meet(int a, int b) {
    for (auto [x, y] : kMeeting)
        if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
}
}  // namespace

void ConfigureCollisionMatrix() {
    using eng::Physics2D;
    for (int a : kGameLayers)
        for (int b = 0; b < Physics2D::kLayerCount; ++b) {
            bool game = false;
            for (int g : kGameLayers) game |= g == b;
            // Layers the game does not use keep meeting the default layer only.
            Physics2D::IgnoreLayerCollision(a, b, game ? !Meet(a, b) : a != kDefault);
        }
}

}  // namespace rb::PhysicsLayers
