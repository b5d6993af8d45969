// The girl's part layout and its assembly into scene objects.
#include "art/GirlRig.h"

#include <cassert>

#include "art/ArtBook.h"
#include "art/EffectArt.h"
#include "art/GirlAnimations.h"
#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"

namespace art {

// Lays out the girl as a tree of named parts and turns that tree into scene objects. The GirlRig
// constructor converts model-space joints into parent-relative offsets and indexes the parts by
// name; the lookup methods read through that index. BuildGirlRig walks the layout held by the art
// book, creating one object per part, then attaches sprite resolvers, hidden effect holders and
// animation clips. Both passes rely on a parent coming before its children in the part list.
const GirlJoints& Joints() {
    static const GirlJoints joints;
    return joints;
}

GirlRig::GirlRig() {
    const GirlJoints& j = Joints();
    // Joints are given in model space, not relative to the parent. The sorting order is absolute
    // too: the sword hangs from Arm2_R (140) but keeps its own 85.
    struct Row {
        const char* name;
        const char* parent;
        eng::Vector2 joint;
        int order;
        bool costume;
        float rotation;
    };
    // Sorting, back to front: far arm, far leg, back hair, near leg, body, far ear, sword, head,
    // near ear, front hair, near arm, slash. The sword passes behind the head and in front of the
    // body; the fist that holds it is in front of it.
    const Row rows[] = {
        {"body", "", j.hip, 70, true, 0},
        {"head1", "body", j.neck, 90, true, 0},
        {"head2", "head1", j.backHair, 40, true, 0},
        {"ear_L", "head1", j.earL, 80, true, 0},
        {"ear_R", "head1", j.earR, 100, true, 0},
        {"hair", "head1", j.frontHair, 110, true, 0},
        {"Arm1_L", "body", j.shoulderL, 10, true, 0},
        {"Arm2_L", "Arm1_L", j.elbowL, 5, true, 0},
        {"Arm1_R", "body", j.shoulderR, 130, true, 0},
        {"Arm2_R", "Arm1_R", j.elbowR, 140, true, 0},
        {"sword", "Arm2_R", j.handR, 85, false, -60},
        {"swordGlow", "sword", j.handR, 84, false, 0},
        {"swordAura1", "sword", j.handR, 81, false, 0},
        {"swordAura2", "sword", j.handR, 82, false, 0},
        {"swordAura3", "sword", j.handR, 83, false, 0},
        {"swordAura4", "sword", j.handR, 84, false, 0},
        {"leg1_L", "body", j.hipL, 30, true, 0},
        {"leg2_L", "leg1_L", j.kneeL, 20, true, 0},
        {"leg1_R", "body", j.hipR, 60, true, 0},
        {"leg2_R", "leg1_R", j.kneeR, 50, true, 0},
        {"slash", "", kSlashCentre, 150, false, 0},
    };
    // Row order matters: a parent's joint is looked up among the parts already stored, so a child
    // listed above its parent makes index_.at throw.
    for (const Row& r : rows) {
        GirlPartLayout p;
        p.name = r.name;
        p.parent = r.parent;
        p.joint = r.joint;
        p.sortingOrder = r.order;
        p.costumePart = r.costume;
        p.localRotation = r.rotation;
        eng::Vector2 parentJoint{0, 0};
        if (!p.parent.empty()) parentJoint = parts_[index_.at(p.parent)].joint;
        // A part without a parent keeps its model-space joint as its offset. swordGlow shares
        // handR with sword, so its offset is zero and it turns with the sword's -60 about the same
        // point.
        p.localPosition = eng::Vector3(p.joint - parentJoint);
        // Must run before the push: the current size is the slot this part is about to take, and
        // the move empties p.
        index_[p.name] = parts_.size();
        parts_.push_back(std::move(p));
    }
}

// Built on first use and shared as const, so SetPivot can't be called through it.
const GirlRig& GirlRig::Get() {
    static const GirlRig rig;
    return rig;
}

const GirlPartLayout* GirlRig::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &parts_[it->second];
}

// Climbs from the part to its topmost ancestor, prepending each name: "leg2_L" gives
// "body/leg1_L/leg2_L". A parentless part such as "slash" yields just its own name. The name must
// exist.
std::string GirlRig::PathOf(const std::string& name) const {
    const GirlPartLayout* p = Find(name);
    assert(p);
    std::string path = p->name;
    while (p && !p->parent.empty()) {
        p = Find(p->parent);
        path = p->name + "/" + path;
    }
    return path;
}

void GirlRig::SetPivot(const std::string& name, eng::Vector2 pivot) {
    auto it = index_.find(name);
    assert(it != index_.end());
    parts_[it->second].pivot = pivot;
}

GirlRigObjects BuildGirlRig(eng::Transform* parent, const GirlRigDef& def) {
    const ArtBook& book = ArtBook::Get();
    GirlRigObjects out;
    out.root = eng::CreateGameObject(def.name, parent);
    auto* group = out.root->AddComponent<eng::SortingGroup>();
    group->sortingLayer = def.sortingLayer;
    group->sortingOrder = def.sortingOrder;
    out.root->AddComponent<eng::SpriteLibrary>(book.library());

    for (const GirlPartLayout& p : book.girlRig().parts()) {
        // The parent's object must already be in out.parts, which holds because the layout lists
        // parents first.
        eng::Transform* under =
            p.parent.empty() ? &out.root->transform() : &out.parts.at(p.parent)->transform();
        eng::GameObject* obj = eng::CreateGameObject(p.name, under);
        obj->transform().SetLocalPosition(p.localPosition);
        obj->transform().SetLocalRotation(p.localRotation);
        auto* renderer = obj->AddComponent<eng::SpriteRenderer>();
        renderer->sortingLayer = def.sortingLayer;
        renderer->sortingOrder = p.sortingOrder;
        out.parts[p.name] = obj;
        // The part name serves as category, and the name plus the costume suffix as label.
        if (p.costumePart) {
            auto* resolver = obj->AddComponent<eng::SpriteResolver>(
                eng::SpriteResolver::Def{p.name, p.name + def.costumeSuffix});
            // Files the resolver under the part's kGirlParts index, so cloth follows that order
            // rather than the layout's.
            for (size_t i = 0; i < kGirlParts.size(); ++i)
                if (p.name == kGirlParts[i]) out.cloth[i] = resolver;
        } else if (p.name == "sword") {
            // With a label of zero or below the sword object still exists, but gets no resolver
            // here.
            if (def.swordLabel > 0)
                out.sword = obj->AddComponent<eng::SpriteResolver>(
                    eng::SpriteResolver::Def{"swList", std::to_string(def.swordLabel)});
        } else if (p.name == "slash" || p.name.rfind("swordAura", 0) == 0 ||
                   p.name == "swordGlow") {
            // effect holders start hidden: the attack clip shows the trail, the power level the
            // glows
            renderer->sprite = book.Sprite("fx", p.name);
            obj->SetActive(false);
        }
    }

    out.animator = out.root->AddComponent<eng::Animator>();
    // The two clip sets are independent: a def may ask for both, or for neither and get an
    // animator with no clips added.
    if (def.runClips)
        for (const char* state : {kRunState, kJumpUpState, kJumpDownState, kAttackState})
            out.animator->AddClip(book.Clip(state));
    if (def.lobbyClips)
        for (const char* state : {kIdleState, kLobbyAttackState})
            out.animator->AddClip(book.Clip(state));
    return out;
}

}  // namespace art
