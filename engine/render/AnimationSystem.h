#pragma once
// AnimationSystem: advances every active-and-enabled Animator once per frame, after every
// LateUpdate and before render, in the order the animators were enabled (see Animator.h).
#include <vector>

#include "engine/core/EngineModule.h"

namespace eng {

class Animator;

class AnimationSystem : public EngineModule {
public:
    static AnimationSystem& Get();  ///< the module of the current engine

    // --- registration (Animator's OnEnable/OnDisable) ---
    void Add(Animator* a);
    void Remove(Animator* a);

    // --- the frame ---
    void OnAnimate() override;  ///< advance by scaled (or unscaled) delta time x speed

private:
    std::vector<Animator*> animators_;
};

}  // namespace eng
