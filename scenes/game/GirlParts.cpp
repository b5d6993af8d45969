/*
 * Gives the girl her fighting parts as child objects, so that they move with her, and stores
 * handles to them in the PlayerController. Two triggers on separate layers split the work: one for
 * the sword's strikes, one for pickups. The rig supplies the sword, cloth and glow parts that
 * already exist, and parts it lacks are skipped. ArmGirl has to run before BuildFlyingSwords,
 * which reads the player.target set at its end.
 */
#include "scenes/game/GirlParts.h"

#include <memory>
#include <string>

#include "art/ArtBook.h"
#include "core/PhysicsLayers.h"
#include "core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "run/ItemHitBox.h"
#include "run/PlayerAniRecv.h"
#include "run/PlayerController.h"
#include "scenes/SortingLayers.h"
#include "scenes/game/MonsterTemplates.h"

namespace rb::game {

using namespace eng;

namespace {
// Works on a copy because the art book's sprite may be in use elsewhere, and moving its pivot
// would shift it there too. With the pivot at the left edge, a narrower bar loses length on its
// right side.
SpritePtr LeftPivot(SpritePtr sprite) {
    if (!sprite) return nullptr;
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->pivot = {0, 0.5f};
    return copy;
}
}  // namespace

void ArmGirl(GameObject& girl, PlayerController& player, const art::GirlRigObjects& rig,
             const GirlCombatValues& values) {
    // The sword: a trigger in front of her that only monsters meet.
    GameObject* box = CreateGameObject("hitBox", &girl.transform());
    box->layer = PhysicsLayers::kHitBox;
    box->AddComponent<BoxCollider2D>(BoxCollider2D::Def{
        .size = values.hitBoxSize, .offset = values.hitBoxOffset, .isTrigger = true});
    auto* hit = box->AddComponent<HitBox>();
    hit->def = values.hitBox;
    hit->player = player.ref<PlayerController>();
    player.hitBox = box->ref();

    // The item box: items, bombs and coins.
    GameObject* items = CreateGameObject("itemHitbox", &girl.transform());
    items->tag = Tags::ItemHitbox;
    items->layer = PhysicsLayers::kItemBox;
    items->AddComponent<BoxCollider2D>(BoxCollider2D::Def{
        .size = values.itemBoxSize, .offset = values.itemBoxOffset, .isTrigger = true});
    items->AddComponent<ItemHitBox>()->player = player.ref<PlayerController>();

    // The strike's animation events.
    if (rig.root) {
        // The strike's events are received on the rig's root, so this component goes there and not
        // on the girl. It gets the same box as player.hitBox.
        auto* recv = rig.root->AddComponent<PlayerAniRecv>();
        recv->player = player.ref<PlayerController>();
        recv->hitBox = box->ref();
    }

    // The health bar over her head: a frame and a fill that shrinks towards its left end.
    const art::ArtBook& book = art::ArtBook::Get();
    GameObject* frame = CreateGameObject("hpFrame", &girl.transform());
    frame->transform().SetLocalPosition({0, values.healthBarHeight, 0});
    auto* fr = frame->AddComponent<SpriteRenderer>();
    fr->sprite = book.Sprite("ui", "hp_frame");
    fr->sortingLayer = SortingLayers::kEffects;
    GameObject* fill = CreateGameObject("hpbar", &frame->transform());
    auto* fillArt = fill->AddComponent<SpriteRenderer>();
    // Both colours are prepared here with the same pivot, so swapping the sprite later does not
    // move the bar.
    player.blueBar = LeftPivot(book.Sprite("ui", "hp_blue"));
    player.redBar = LeftPivot(book.Sprite("ui", "hp_red"));
    fillArt->sprite = player.blueBar;
    fillArt->sortingLayer = SortingLayers::kEffects;
    fillArt->sortingOrder = 1;
    const float width = player.blueBar ? player.blueBar->worldSize().x : 3.5f;
    // The fill's origin is its left edge, so it moves left by half its width to sit centred in the
    // frame: a width of 3.5 puts it at -1.75.
    fill->transform().SetLocalPosition({-width / 2, 0, 0});
    player.hpbar = fill->ref();
    player.barImg = fillArt;

    // The death effect.
    GameObject* dead = MakeEffect(&girl.transform(), {.frames = {{"fx", "hit"}, {"fx", "spark"}},
                                                      .size = 8,
                                                      .life = 0,
                                                      .tint = {1, 0.9f, 0.9f, 1}});
    dead->transform().SetLocalPosition({0, 3, 0});
    // Its life of 0 makes MakeEffect loop it without a removal event, so the object stays under
    // her, hidden until it is switched on.
    dead->SetActive(false);
    player.deadEff = dead->ref();

    // The sword in hand, its glow, the costume parts.
    player.sprReSword = rig.sword;
    player.sprReCloth = rig.cloth;
    if (auto it = rig.parts.find("swordGlow"); it != rig.parts.end() && it->second)
        player.swPlayerSpr = it->second->GetComponent<SpriteRenderer>();
    // Parts swordAura1 to swordAura4 fill slots 0 to 3. A missing part leaves its slot as it was,
    // and the later ones keep their places.
    for (int i = 0; i < 4; ++i)
        if (auto it = rig.parts.find("swordAura" + std::to_string(i + 1));
            it != rig.parts.end() && it->second)
            player.swPlayerSprLayers[static_cast<size_t>(i)] = it->second->ref();

    GameObject* target = CreateGameObject("swordTarget", &girl.transform());
    target->transform().SetLocalPosition({values.swordTarget.x, values.swordTarget.y, 0});
    player.target = target->ref();
}

}  // namespace rb::game
