#pragma once
// Scenes are built by functions registered under a name. Loading is deferred to the end of the
// frame: every object that is not persistent is destroyed, then the builder runs, then Awake and
// OnEnable reach every active component in the order the components were added.
#include <functional>
#include <map>
#include <string>

namespace eng {

class GameObject;
class Transform;

/// Builds one object hierarchy and returns its root (a template, "prefab").
using Prefab = std::function<GameObject*(Transform* parent)>;

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    /// Registers (or replaces) the builder of a scene.
    static void Register(const std::string& name, SceneBuilder builder);
    /// Loads the scene at the end of this frame (the last call in a frame wins); asked for while
    /// a scene is unloaded or built, at the end of the next frame.
    static void LoadScene(const std::string& name);
    /// Name of the scene built last ("" before any).
    static const std::string& GetActiveSceneName();
    static bool IsRegistered(const std::string& name);
};

}  // namespace eng
