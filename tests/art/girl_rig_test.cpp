// The girl's rig and clips: the state names and events the game plays, complete poses, seamless
// loops, and the rig built into a scene with its costume, sword and animator.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "art/ArtBook.h"
#include "art/GirlAnimations.h"
#include "art/GirlRig.h"
#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"

namespace {

using art::ArtBook;

// Scans the clip's tracks for an exact path match and gives null when there is none. The pointer
// leads into the clip's own list, so the caller must keep the clip alive while using it.
const eng::AnimationTrack* TrackOf(const eng::AnimationClip& clip, const std::string& path) {
    for (const auto& t : clip.tracks)
        if (t.path == path) return &t;
    return nullptr;
}

}  // namespace

TEST(GirlRig, PathsFollowTheHierarchy) {
    const art::GirlRig& rig = art::GirlRig::Get();
    EXPECT_EQ(rig.PathOf("body"), "body");
    EXPECT_EQ(rig.PathOf("Arm2_R"), "body/Arm1_R/Arm2_R");
    EXPECT_EQ(rig.PathOf("sword"), "body/Arm1_R/Arm2_R/sword");
    EXPECT_EQ(rig.PathOf("hair"), "body/head1/hair");
    EXPECT_EQ(rig.PathOf("slash"), "slash");
    // Parents come before their children, and local positions add up to the joints.
    std::set<std::string> seen;
    for (const art::GirlPartLayout& p : rig.parts()) {
        if (!p.parent.empty()) {
            // A parent must already be in the seen set, so a part listed ahead of its parent fails
            // here even if its joint is right.
            EXPECT_TRUE(seen.count(p.parent)) << p.name;
            eng::Vector2 parentJoint = rig.Find(p.parent)->joint;
            // The joint is measured in the rig's space and localPosition from the parent's joint,
            // so moving a parent's joint alone breaks this sum for its children.
            EXPECT_NEAR(parentJoint.x + p.localPosition.x, p.joint.x, 1e-5f) << p.name;
            EXPECT_NEAR(parentJoint.y + p.localPosition.y, p.joint.y, 1e-5f) << p.name;
        }
        seen.insert(p.name);
    }
    for (const char* part : art::kGirlParts) EXPECT_TRUE(rig.Find(part)) << part;
}

TEST(GirlClips, StatesCarryTheNamesAndEventsTheGameExpects) {
    const ArtBook& book = ArtBook::Get();
    struct Expect {
        const char* state;
        bool loop;
        std::vector<std::string> events;  // in time order
    };
    const Expect expects[] = {
        {"player00_run01", true, {"StepSound", "StepSound"}},
        {"player001_jump01", false, {}},
        {"player001_jump02", true, {}},
        {"player001_Att01", false, {"HitBoxOn", "HitBoxOff", "AttckAfterAniRecv"}},
        {"player001_Idle01", true, {}},
        {"player001_Att02", false, {"IdleAni"}},
    };
    for (const Expect& e : expects) {
        eng::AnimationClipPtr clip = book.Clip(e.state);
        ASSERT_TRUE(clip) << e.state;
        EXPECT_EQ(clip->name, e.state);
        EXPECT_EQ(clip->loop, e.loop) << e.state;
        // This must stop the test on a mismatch, because the loop below indexes the clip's events
        // by the expected count.
        ASSERT_EQ(clip->events.size(), e.events.size()) << e.state;
        float last = 0;
        for (size_t i = 0; i < e.events.size(); ++i) {
            EXPECT_EQ(clip->events[i].function, e.events[i]) << e.state;
            // The comparison is strict and starts from 0, so an event at time 0 fails, and so do
            // two events that share one time.
            EXPECT_GT(clip->events[i].time, last) << e.state << " events out of order";
            EXPECT_LE(clip->events[i].time, clip->length) << e.state;
            last = clip->events[i].time;
        }
    }
    // The swing's trail shows only while the hit box is on.
    eng::AnimationClipPtr att = book.Clip("player001_Att01");
    const eng::AnimationTrack* slash = TrackOf(*att, "slash");
    ASSERT_TRUE(slash);
    // In these three checks the last argument is the opposite of the expected answer, so a result
    // that merely echoed it would fail. The trail is off at 0, on at 0.15 and off again by 0.3.
    EXPECT_FALSE(art::SampleActive(*slash, 0.0f, true));
    EXPECT_TRUE(art::SampleActive(*slash, 0.15f, false));
    EXPECT_FALSE(art::SampleActive(*slash, 0.3f, true));
}

TEST(GirlClips, EveryClipKeysEveryPartSoNoPoseLeaksBetweenStates) {
    const ArtBook& book = ArtBook::Get();
    const art::GirlRig& rig = book.girlRig();
    for (const auto& clip : book.clips()) {
        for (const art::GirlPartLayout& p : rig.parts()) {
            if (!p.costumePart && p.name != "sword") continue;  // effect holders are not posed
            const eng::AnimationTrack* t = TrackOf(*clip, rig.PathOf(p.name));
            ASSERT_TRUE(t) << clip->name << " has no track for " << p.name;
            EXPECT_FALSE(t->rotation.empty()) << clip->name << " " << p.name;
            // A first key at time 0 gives the part a defined angle from the clip's first moment,
            // with no stretch before it where the last state's pose could remain.
            EXPECT_FLOAT_EQ(t->rotation.front().time, 0) << clip->name << " " << p.name;
        }
        const eng::AnimationTrack* body = TrackOf(*clip, "body");
        EXPECT_FALSE(body->position.empty()) << clip->name;
        const eng::AnimationTrack* slash = TrackOf(*clip, "slash");
        // Both conditions are needed before the next line reads the first key: the track must
        // exist and must hold keys that switch the object on or off.
        ASSERT_TRUE(slash && !slash->active.empty()) << clip->name;
        EXPECT_FLOAT_EQ(slash->active.front().time, 0) << clip->name;
        // Every track names an object of the rig.
        for (const auto& t : clip->tracks) {
            // For a path without a slash, rfind gives npos, and adding 1 wraps it to 0, so "slash"
            // stays whole. "body/head1/hair" gives "hair".
            std::string leaf = t.path.substr(t.path.rfind('/') + 1);
            ASSERT_TRUE(rig.Find(leaf)) << clip->name << " " << t.path;
            // Finding the leaf is not enough: a track at "body/hair" has a known leaf, but its
            // path differs from "body/head1/hair".
            EXPECT_EQ(rig.PathOf(leaf), t.path);
        }
    }
}

TEST(GirlClips, LoopsCloseOnThemselvesAndTheSwingEndsInTheRunPose) {
    const ArtBook& book = ArtBook::Get();
    for (const auto& clip : book.clips()) {
        if (!clip->loop) continue;
        for (const auto& t : clip->tracks) {
            // Tracks without rotation keys are skipped, since front and back need at least one
            // key.
            if (t.rotation.empty()) continue;
            // The raw values are compared, not angles modulo a full turn, so a loop going from 0
            // to 360 would fail here.
            EXPECT_NEAR(t.rotation.front().value, t.rotation.back().value, 0.01f)
                << clip->name << " " << t.path;
            // The last key must lie on the clip's end, or the pose would stand still for the rest
            // of the loop before it wraps.
            EXPECT_FLOAT_EQ(t.rotation.back().time, clip->length) << clip->name;
        }
    }
    // After the swing the run takes over from its first pose: no jump in the arm.
    eng::AnimationClipPtr att = book.Clip("player001_Att01"), run = book.Clip("player00_run01");
    for (const char* part : {"Arm1_R", "Arm2_R", "sword"}) {
        std::string path = book.girlRig().PathOf(part);
        // The last key of the swing is held against the first key of the run. The tolerance of 3.0
        // is far wider than the 0.01 inside a loop, so a small step at the change of state is
        // allowed.
        EXPECT_NEAR(TrackOf(*att, path)->rotation.back().value,
                    TrackOf(*run, path)->rotation.front().value, 3.0f)
            << part;
    }
}

TEST(GirlRig, BuiltIntoASceneShowsTheCostumeAndSwordAndPlaysItsStates) {
    eng::Engine engine;
    art::GirlRigDef def;
    def.costumeSuffix = "_3";
    def.swordLabel = 12;
    art::GirlRigObjects girl = art::BuildGirlRig(nullptr, def);
    const ArtBook& book = ArtBook::Get();
    engine.Frame(1.0 / 60);

    for (size_t i = 0; i < art::kGirlParts.size(); ++i) {
        std::string part = art::kGirlParts[i];
        // The cloth entries run parallel to kGirlParts, so reordering that list also changes which
        // part the fixed index 8 below dresses.
        ASSERT_TRUE(girl.cloth[i]) << part;
        auto* renderer = girl.parts.at(part)->GetComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(renderer) << part;
        // The label is the part's name plus the suffix from the definition, so "body" must show
        // the sprite labelled "body_3".
        EXPECT_EQ(renderer->sprite, book.library()->Get(part, part + "_3")) << part;
    }
    auto* sword = girl.parts.at("sword")->GetComponent<eng::SpriteRenderer>();
    // Sword labels count from one and SwordSprite from zero, so label 12 is sprite 11.
    EXPECT_EQ(sword->sprite, book.SwordSprite(11));
    // The glow layers of the power levels wait hidden under the sword, with their sprites.
    for (const char* glow : {"swordGlow", "swordAura1", "swordAura4"}) {
        eng::GameObject* g = girl.parts.at(glow);
        EXPECT_FALSE(g->activeSelf()) << glow;
        EXPECT_EQ(&g->transform().parent()->gameObject(), girl.parts.at("sword")) << glow;
        EXPECT_EQ(g->GetComponent<eng::SpriteRenderer>()->sprite, book.library()->Get("fx", glow))
            << glow;
    }
    // Dressing again by label swaps the look in place (the game's costume change).
    girl.cloth[8]->SetCategoryAndLabel("body", "body");
    // No frame runs between the new label and this check, so the sprite must change within the
    // call itself.
    EXPECT_EQ(girl.parts.at("body")->GetComponent<eng::SpriteRenderer>()->sprite,
              book.library()->Get("body", "body"));

    ASSERT_TRUE(girl.animator);
    // Nothing has called Play yet, so the run must be the state the rig starts in.
    EXPECT_EQ(girl.animator->currentStateName(), "player00_run01");
    for (const char* s :
         {"player00_run01", "player001_jump01", "player001_jump02", "player001_Att01"})
        EXPECT_TRUE(girl.animator->HasState(s)) << s;
    std::vector<std::string> fired;
    for (const char* e : {"HitBoxOn", "HitBoxOff", "AttckAfterAniRecv"})
        girl.animator->SetEventHandler(e, [&fired, e] { fired.push_back(e); });
    girl.animator->Play("player001_Att01");
    // Thirty frames of 1/60 s play half a second, which must be enough for all three events of the
    // swing.
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    // Comparing whole vectors checks order and count together, so an event fired twice fails as
    // surely as a missing one.
    EXPECT_EQ(fired, (std::vector<std::string>{"HitBoxOn", "HitBoxOff", "AttckAfterAniRecv"}));
    // The pose moved the sword arm away from its rest angle.
    EXPECT_GT(std::fabs(girl.parts.at("Arm1_R")->transform().localRotation()), 1.0f);
}
