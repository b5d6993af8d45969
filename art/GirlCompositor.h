#pragma once
// GirlCompositor: draws the assembled girl into one picture, in any pose of her clips. The
// wardrobe's costume pictures are made this way, and so are the previews of her animations.
#include <map>
#include <string>

#include "art/GirlRig.h"
#include "art/Shape.h"
#include "art/Sketch.h"
#include "engine/render/AnimationClip.h"

namespace art {

struct GirlComposeDef {
    const eng::AnimationClip* clip = nullptr;  ///< pose source; null: the rest pose
    float time = 0;                            ///< seconds into the clip
    float pixelsPerUnit = 40;
    Bounds frame{-3.2f, -0.3f, 3.4f, 7.3f};  ///< world area drawn (model space)
};

/// Composes the part pictures (by part name: the fourteen parts, optionally "sword" and
/// "slash") in sorting order at the pose's transforms. Missing pictures are skipped.
Picture ComposeGirl(const GirlRig& rig, const std::map<std::string, const Picture*>& pictures,
                    const GirlComposeDef& def = {});

}  // namespace art
