#pragma once
// GirlRig: how the girl's sprite parts hang together. Model space is world units with y up, the
// feet on y = 0, the girl facing +x (she runs to the right). Each part turns about its joint; the
// sprites of every look of a part share one canvas, so they share one pivot and swap cleanly.
//
// Hierarchy (object names = sprite categories for the fourteen costume parts):
//   <root>                         the animator's object, at the feet
//     body                         torso and skirt, joint at the hips
//       head1                      head and face, joint at the neck
//         head2                    back hair, ear_R, ear_L, hair (front hair and headwear)
//       Arm1_R -> Arm2_R -> sword  near arm (in front), the sword in the near hand; under the sword
//                                  "swordGlow" and "swordAura1".."swordAura4" (hidden), the
//                                  glow sprite and the four glow layers of the power levels
//       Arm1_L -> Arm2_L           far arm (behind the body)
//       leg1_R -> leg2_R, leg1_L -> leg2_L
//     slash                        the swing's trail, shown by the attack clip
// "_R" parts are on the near side and drawn in front, "_L" parts on the far side, a little darker.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Animator;
class GameObject;
class SpriteResolver;
class Transform;
}  // namespace eng

namespace art {

/// The fourteen costume parts in the order the game dresses them.
inline constexpr std::array<const char*, 14> kGirlParts = {
    "Arm2_R", "Arm1_R", "Arm2_L", "Arm1_L", "head2",  "ear_R",  "ear_L",
    "head1",  "body",   "leg2_R", "leg1_R", "leg2_L", "leg1_L", "hair"};

/// Named points of the rest pose, model space (world units).
struct GirlJoints {
    eng::Vector2 hip{0, 1.9f};        ///< body joint
    eng::Vector2 neck{0.05f, 3.02f};  ///< head1 joint
    eng::Vector2 headCentre{0.1f, 4.12f};
    eng::Vector2 headRadii{1.18f, 1.08f};
    eng::Vector2 backHair{-0.55f, 4.55f};  ///< head2 joint
    eng::Vector2 frontHair{0.15f, 5.0f};   ///< hair joint
    eng::Vector2 earR{0.32f, 5.05f}, earL{-0.42f, 5.08f};
    eng::Vector2 shoulderR{0.12f, 2.8f}, elbowR{0.14f, 2.2f}, handR{0.16f, 1.66f};
    eng::Vector2 shoulderL{-0.16f, 2.84f}, elbowL{-0.16f, 2.24f}, handL{-0.16f, 1.7f};
    eng::Vector2 hipR{0.16f, 1.74f}, kneeR{0.16f, 0.96f}, ankleR{0.16f, 0.26f};
    eng::Vector2 hipL{-0.2f, 1.74f}, kneeL{-0.2f, 0.96f}, ankleL{-0.2f, 0.26f};
    float height = 5.6f;  ///< feet to the top of the head, world units
};
const GirlJoints& Joints();

struct GirlPartLayout {
    std::string name;            ///< object name; for costume parts also the sprite category
    std::string parent;          ///< the parent part's name, "" for the rig's root
    eng::Vector2 joint;          ///< rest-pose joint, model space: where the sprite's pivot sits
    eng::Vector3 localPosition;  ///< joint relative to the parent's joint, world units
    float localRotation = 0;     ///< rest rotation, degrees
    int sortingOrder = 0;        ///< order within the figure, higher in front
    eng::Vector2 pivot{0.5f, 0.5f};  ///< the sprites' pivot (filled in by the art build)
    bool costumePart = true;         ///< one of kGirlParts (false: sword, glows, slash)
};

class GirlRig {
public:
    /// The layout: parents before children, costume parts first in hierarchy order.
    static const GirlRig& Get();

    const std::vector<GirlPartLayout>& parts() const { return parts_; }
    /// The part of that name, or null.
    const GirlPartLayout* Find(const std::string& name) const;
    /// Child path from the root ("body/Arm1_R/Arm2_R"), as animation tracks address parts.
    std::string PathOf(const std::string& name) const;

    // --- filled in by the art build (pivots depend on the painted canvases) ---
    void SetPivot(const std::string& name, eng::Vector2 pivot);

private:
    GirlRig();
    std::vector<GirlPartLayout> parts_;
    std::map<std::string, size_t> index_;
};

/// Options of a girl built into a scene.
struct GirlRigDef {
    std::string name = "girl";  ///< the root object's name
    std::string costumeSuffix;  ///< "" plain, "_k" costume k (labels "body_k" ...)
    int sortingLayer = 0;       ///< layer of the whole figure (one SortingGroup)
    int sortingOrder = 0;       ///< order of the whole figure within its layer
    int swordLabel = 1;         ///< "swList" label shown in her hand; 0: empty hand
    bool runClips = true;       ///< run, jump and attack states (default: the run)
    bool lobbyClips = false;    ///< lobby idle and tap states (default: idle, when no run)
};

/// What BuildGirlRig made, for the scene builder to wire.
struct GirlRigObjects {
    eng::GameObject* root = nullptr;  ///< animator, sprite library, sorting group
    eng::Animator* animator = nullptr;
    /// By name: the fourteen parts, "sword", "swordGlow", "swordAura1".."4" and "slash".
    std::map<std::string, eng::GameObject*> parts;
    std::array<eng::SpriteResolver*, 14> cloth{};  ///< resolvers in kGirlParts order
    eng::SpriteResolver* sword = nullptr;          ///< the hand sword ("swList")
};

/// Builds the girl under `parent` (null: a scene root) in the current engine: every part with a
/// SpriteRenderer and a SpriteResolver on the art book's library, an Animator with her clips.
GirlRigObjects BuildGirlRig(eng::Transform* parent, const GirlRigDef& def = {});

}  // namespace art
