// The fight's and the lobby's pictures: every monster, effect, run-screen and lobby label that
// other code names resolves to a sprite, frames of one kind share a canvas, loops really move,
// and the clips step through them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "art/ArtBook.h"
#include "art/EffectArt.h"
#include "art/MonsterArt.h"
#include "art/PowerArt.h"
#include "art_preview.h"
#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using art::ArtBook;

uint64_t HashPixels(const eng::Sprite& s) {
    eng::Image img = art_preview::SpritePixels(s);
    uint64_t h = 1469598103934665603ull;
    for (const eng::Rgba8& p : img.pixels) {
        uint32_t v = uint32_t(p.r) | uint32_t(p.g) << 8 | uint32_t(p.b) << 16 | uint32_t(p.a) << 24;
        h = (h ^ v) * 1099511628211ull;
    }
    return h;
}

int VisiblePixels(const eng::Sprite& s) {
    int n = 0;
    for (const eng::Rgba8& p : art_preview::SpritePixels(s).pixels) n += p.a > 60 ? 1 : 0;
    return n;
}

TEST(FightArt, EveryMonsterFrameExistsOnOneCanvasAndTheLoopMoves) {
    const auto& lib = *ArtBook::Get().library();
    for (const art::MonsterKind& kind : art::kMonsterKinds) {
        SCOPED_TRACE(kind.name);
        eng::SpritePtr first = lib.Get("monster", art::MonsterFrameLabel(kind, 0));
        ASSERT_TRUE(first);
        std::set<uint64_t> looks;
        for (int f = 0; f < kind.frames; ++f) {
            eng::SpritePtr s = lib.Get("monster", art::MonsterFrameLabel(kind, f));
            ASSERT_TRUE(s) << f;
            // swapping frames must not make the monster jump or change size
            EXPECT_EQ(s->w, first->w);
            EXPECT_EQ(s->h, first->h);
            EXPECT_FLOAT_EQ(s->pivot.x, first->pivot.x);
            EXPECT_FLOAT_EQ(s->pivot.y, first->pivot.y);
            looks.insert(HashPixels(*s));
        }
        eng::SpritePtr hit = lib.Get("monster", art::MonsterHitLabel(kind));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->w, first->w);
        looks.insert(HashPixels(*hit));
        EXPECT_EQ(int(looks.size()), kind.frames + 1) << "frames that look the same";
        // the body box is covered: a monster is not a sliver inside a large canvas
        float area = kind.width * kind.height * first->pixelsPerUnit * first->pixelsPerUnit;
        EXPECT_GT(VisiblePixels(*first), area * 0.2f);
        EXPECT_GE(first->pixelsPerUnit, 40);  // a boss at 3-4x stays crisp
    }
    EXPECT_TRUE(lib.Get("monster", "bonus_pop"));
}

TEST(FightArt, TheItemMonstersBombsAndSpikeAreInTheTable) {
    for (const char* name :
         {art::kGoldBoxMonster, art::kPotionMonster, art::kThunderMonster, art::kBonusMonster,
          art::kMagnetMonster, art::kStarMonster, art::kSwordMonster, art::kPowerMonster})
        EXPECT_EQ(art::FindMonsterKind(name)->role, art::MonsterRole::Item) << name;
    EXPECT_EQ(art::FindMonsterKind(art::kFlyingBomb)->role, art::MonsterRole::Bomb);
    EXPECT_EQ(art::FindMonsterKind(art::kWalkingBomb)->role, art::MonsterRole::Bomb);
    EXPECT_EQ(art::FindMonsterKind(art::kSpike)->role, art::MonsterRole::Spike);
    EXPECT_EQ(art::FindMonsterKind("no such monster"), nullptr);
    // the maps' lists index the flyers and walkers by role
    int flyers = art::MonsterRoleCount(art::MonsterRole::Flying);
    EXPECT_EQ(art::MonsterOfRole(art::MonsterRole::Flying, flyers - 1)->role,
              art::MonsterRole::Flying);
    EXPECT_EQ(art::MonsterOfRole(art::MonsterRole::Flying, flyers), nullptr);
    EXPECT_STREQ(art::MonsterOfRole(art::MonsterRole::Walking, 0)->name, "slime");
}

TEST(FightArt, EffectStripsAndRunScreenPiecesExist) {
    const auto& lib = *ArtBook::Get().library();
    for (const art::FrameStrip& strip : art::kEffectStrips)
        for (int i = 0; i < strip.frames; ++i)
            EXPECT_TRUE(lib.Get("fx", art::EffectFrameLabel(strip, i))) << strip.name << i;
    for (const char* label : {"hud_hp_frame",       "hud_hp_fill",
                              "hud_hp_fill_blue",   "hud_heart",
                              "hud_quota_frame",    "hud_quota_fill",
                              "hud_quota_icon",     "hud_exp_frame",
                              "hud_exp_fill",       "hud_sword_slot",
                              "hud_sword_slot_lit", "hud_stage_banner",
                              "clear_stars",        "clear_reward_frame",
                              "clear_next_button",  "clear_next_button_pressed",
                              "fail_heart",         "hint_balloon",
                              "hint_finger",        "screen_flash_red"})
        EXPECT_TRUE(lib.Get("ui", label)) << label;
    // bar fills empty towards their left end
    EXPECT_FLOAT_EQ(lib.Get("ui", "hud_hp_fill")->pivot.x, 0);
    EXPECT_FLOAT_EQ(lib.Get("ui", "hud_exp_fill")->pivot.x, 0);
    // the lightning stands on its pivot
    EXPECT_LT(lib.Get("fx", "lightning_0")->pivot.y, 0.1f);
}

TEST(FightArt, FrameClipsStepThroughTheirPictures) {
    const ArtBook& book = ArtBook::Get();
    const art::MonsterKind& bat = *art::FindMonsterKind("bat");
    eng::AnimationClipPtr move = book.Clip("bat_move");
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->loop);
    EXPECT_NEAR(move->length, float(bat.frames) / bat.fps, 1e-4f);
    ASSERT_EQ(move->tracks.size(), 1u);
    ASSERT_EQ(int(move->tracks[0].sprite.size()), bat.frames);
    for (int f = 0; f < bat.frames; ++f)
        EXPECT_EQ(move->tracks[0].sprite[size_t(f)].value,
                  book.library()->Get("monster", art::MonsterFrameLabel(bat, f)));

    // the flinch shows first, then the move frames until the second is up
    eng::AnimationClipPtr hit = book.Clip("bat_hit");
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->loop);
    EXPECT_FLOAT_EQ(hit->length, 1);
    const auto& keys = hit->tracks[0].sprite;
    EXPECT_EQ(keys.front().value, book.library()->Get("monster", "bat_hit"));
    EXPECT_EQ(keys.back().value->pixelsPerUnit, keys.front().value->pixelsPerUnit);
    EXPECT_NE(keys.back().value, keys.front().value);
    for (size_t i = 1; i < keys.size(); ++i) EXPECT_GT(keys[i].time, keys[i - 1].time);

    for (const art::FrameStrip& strip : art::kEffectStrips) {
        eng::AnimationClipPtr c = book.Clip(strip.name);
        ASSERT_TRUE(c) << strip.name;
        EXPECT_EQ(c->loop, strip.loop);
        EXPECT_EQ(int(c->tracks[0].sprite.size()), strip.frames);
        for (const auto& k : c->tracks[0].sprite) EXPECT_TRUE(k.value) << strip.name;
    }
    // re-aimed at a child, the original stays as it was
    eng::AnimationClipPtr onChild = book.Clip("explosion", "art");
    ASSERT_TRUE(onChild);
    EXPECT_EQ(onChild->tracks[0].path, "art");
    EXPECT_EQ(book.Clip("explosion")->tracks[0].path, "");
    EXPECT_EQ(book.Clip("bonus_pop")->tracks[0].alpha.back().value, 0);
}

}  // namespace

namespace {

// A monster as a scene builds one: the animator on the root, the tinted sprite on a child "art".
struct MonsterObject {
    eng::GameObject* root = nullptr;
    eng::SpriteRenderer* art = nullptr;
    eng::Animator* animator = nullptr;
};

MonsterObject MakeMonster(const std::string& kind, eng::Color tint) {
    const ArtBook& book = ArtBook::Get();
    MonsterObject m;
    m.root = eng::CreateGameObject(kind, nullptr);
    eng::GameObject* child = eng::CreateGameObject("art", &m.root->transform());
    m.art = child->AddComponent<eng::SpriteRenderer>();
    m.art->color = tint;
    m.animator = m.root->AddComponent<eng::Animator>();
    m.animator->AddState({.name = "groundMonAni00", .clip = book.Clip(kind + "_move", "art")});
    m.animator->AddState({.name = "groundMonHitAni00", .clip = book.Clip(kind + "_hit", "art")});
    m.animator->AddState({.name = "eventAni01", .clip = book.Clip("bonus_pop", "art")});
    return m;
}

}  // namespace

TEST(FightArtScene, AMonsterWalksFlinchesAndWalksOnKeepingItsMapTint) {
    eng::Engine engine;
    const auto& lib = *ArtBook::Get().library();
    const art::MonsterKind& slime = *art::FindMonsterKind("slime");
    const eng::Color tint = art::kMonsterTints[3];
    MonsterObject m = MakeMonster("slime", tint);
    engine.Frame(1.0 / 60);

    // the move loop shows every frame in turn within one loop
    std::set<eng::SpritePtr> seen;
    for (int i = 0; i < 60; ++i) {
        engine.Frame(1.0 / 60);
        seen.insert(m.art->sprite);
    }
    for (int f = 0; f < slime.frames; ++f)
        EXPECT_TRUE(seen.count(lib.Get("monster", art::MonsterFrameLabel(slime, f)))) << f;
    EXPECT_EQ(m.art->color.r, tint.r);  // the clip never overrides the scene's tint
    EXPECT_EQ(m.art->color.b, tint.b);

    m.animator->Play("groundMonHitAni00");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(m.art->sprite, lib.Get("monster", "slime_hit"));
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);  // half a second: moving again
    EXPECT_NE(m.art->sprite, lib.Get("monster", "slime_hit"));
    EXPECT_EQ(m.art->sprite->pixelsPerUnit, lib.Get("monster", "slime_0")->pixelsPerUnit);
}

TEST(FightArtScene, ABurstBonusMonsterFadesAndComesBackWholeFromThePool) {
    eng::Engine engine;
    MonsterObject m = MakeMonster("bonus", eng::Color::White());
    engine.Frame(1.0 / 60);
    m.animator->Play("eventAni01");
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(m.art->sprite, ArtBook::Get().library()->Get("monster", "bonus_pop"));
    EXPECT_LT(m.art->color.a, 0.01f);
    // put away and handed out again: the move loop shows it opaque
    m.root->SetActive(false);
    m.root->SetActive(true);
    engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(m.art->color.a, 1);
    EXPECT_EQ(m.animator->currentStateName(), "groundMonAni00");
}
