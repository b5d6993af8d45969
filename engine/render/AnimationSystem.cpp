#include "engine/render/AnimationSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderWorld.h"

namespace eng {

AnimationSystem& AnimationSystem::Get() {
    Engine& e = Engine::Current();
    if (AnimationSystem* s = e.FindModule<AnimationSystem>()) return *s;
    RenderWorld::Get();  // makes the render and UI modules together
    return e.Module<AnimationSystem>();
}

void AnimationSystem::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end())
        animators_.push_back(a);
}

void AnimationSystem::Remove(Animator* a) {
    // Nulled, not erased: an event handler may disable an animator while the frame walks the list.
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it != animators_.end()) *it = nullptr;
}

void AnimationSystem::OnAnimate() {
    if (!timing_) return AnimateAll();
    const auto start = std::chrono::steady_clock::now();
    AnimateAll();
    animateSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AnimationSystem::AnimateAll() {
    const TimeState& time = Engine::Current().time();
    const size_t n = animators_.size();  // animators enabled during the walk start next frame
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        // An animator is listed while enabled on an active object; one switched off during the
        // walk is nulled or, when its object went inactive, skipped here.
        if (!a || !a->enabled() || !a->gameObject().activeInHierarchy()) continue;
        const float dt = a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
        a->Advance(dt * a->speed);
    }
    std::erase(animators_, nullptr);
}

}  // namespace eng
