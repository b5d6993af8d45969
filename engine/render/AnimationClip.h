#pragma once
// Keyframed animation data played by the Animator. A clip animates objects below the animator's
// object, addressed by a path of child names ("" is the animator's own object, "body/Arm2_R" a
// grandchild). Sprite keys step; position, scale, rotation and colour keys are interpolated
// linearly. Keys and events are listed in increasing time. Events call handlers registered on
// the Animator by name.
// (Key frames are `Keyframe<T>`: `Key` is the keyboard enum of engine/core/Input.h.)
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

template <class T>
struct Keyframe {
    float time = 0;  ///< seconds from the clip's start
    T value{};
};

struct AnimationTrack {
    std::string path{};                         ///< child path from the animator's object
    std::vector<Keyframe<SpritePtr>> sprite{};  ///< stepped: the last key at or before t
    std::vector<Keyframe<Vector3>> position{};  ///< local position
    std::vector<Keyframe<Vector3>> scale{};     ///< local scale
    std::vector<Keyframe<float>> rotation{};    ///< local rotation, degrees
    std::vector<Keyframe<Color>> color{};  ///< colour of the SpriteRenderer (else UIImage, Text)
    std::vector<Keyframe<float>> alpha{};  ///< colour alpha only: r, g, b stay as code set them
    std::vector<Keyframe<bool>> active{};  ///< stepped: object active flag
};

struct AnimationEvent {
    float time = 0;        ///< seconds from the clip's start
    std::string function;  ///< handler name, e.g. "HitBoxOn"
};

struct AnimationClip {
    std::string name;  ///< also the state's name when the Animator adds it as a state
    float length = 1;  ///< seconds
    bool loop = true;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
