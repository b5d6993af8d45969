/*
 * Converts points between screen, viewport and world space, with the viewport as the middle step
 * and WorldView() supplying the world rectangle, while enabled cameras register with the
 * RenderWorld whose list main() searches.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace eng {

Camera::Camera(const Camera::Def& def)
    : orthographicSize(def.orthographicSize),
      backgroundColor(def.backgroundColor),
      depth(def.depth) {}

Rect Camera::WorldView() const {
    const Vector3 c = transform().position();
    // At size 18 and aspect 16:9, h is 36 and w is 64, so a camera at the origin sees x from -32
    // to 32.
    const float h = 2 * orthographicSize, w = h * aspect;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    RenderWorld* world = Engine::Current().FindModule<RenderWorld>();
    if (!world) return nullptr;
    Camera* any = nullptr;
    for (Camera* c : world->cameras()) {
        if (!c->isActiveAndEnabled() || c->gameObject().isPendingDestroy()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Kept only as the fallback, since a tagged camera later in the list still wins.
        if (!any) any = c;
    }
    return any;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Rect view = WorldView();
    return {view.x + v.x * view.w, view.y + v.y * view.h, transform().position().z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Rect view = WorldView();
    // A view of zero width or height maps to 0 on that axis instead of dividing by zero.
    return {view.w != 0 ? (w.x - view.x) / view.w : 0, view.h != 0 ? (w.y - view.y) / view.h : 0,
            w.z - transform().position().z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / Screen::width, s.y / Screen::height, s.z};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * Screen::width, v.y * Screen::height, v.z};
}
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

void Camera::OnEnable() {
    RenderWorld::Get().Add(this);
}
void Camera::OnDisable() {
    RenderWorld::Get().Remove(this);
}

}  // namespace eng
