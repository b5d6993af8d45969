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

    // --- measuring (benchmarks) ---
    /// Keeps the wall time spent in OnAnimate (off by default: a clock read costs).
    void SetTiming(bool on) { timing_ = on; }
    double animateSeconds() const { return animateSeconds_; }  ///< seconds inside OnAnimate

private:
    void AnimateAll();

    std::vector<Animator*> animators_;
    bool timing_ = false;
    double animateSeconds_ = 0;
};

}  // namespace eng
