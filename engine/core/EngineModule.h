#pragma once
// A subsystem that takes part in the frame (physics, pointer events, audio, rendering). Modules
// are made on first use by Engine::Module<T>() and called in the order they were made.
namespace eng {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnInput() {}  ///< after input state is built, before fixed steps
    virtual void OnBeforeFixedStep(float dt) {
    }                                      ///< before FixedUpdate hooks (bodies follow transforms)
    virtual void OnFixedStep(float dt) {}  ///< after FixedUpdate hooks: simulate and dispatch
    virtual void OnAnimate() {}            ///< after Update and due routines, before LateUpdate
    virtual void OnFrameEnd() {}           ///< after Update and LateUpdate, before render
    virtual void OnRender() {}             ///< draw
    virtual void OnSceneUnloaded() {}      ///< every non-persistent object is gone
};

}  // namespace eng
