#pragma once
// Camera: one orthographic view of the world. It looks toward +z from its transform's position
// (rotation is not applied); the visible rectangle is 2 x orthographicSize high and aspect times
// that wide, centred on the camera. Screen points are pixels of the 1280 x 720 reference screen
// (origin lower-left, y up; see Screen.h), viewport points run 0..1 over the same area.
// A screen or viewport point's z is the distance in front of the camera, as a world z offset.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"

namespace eng {

class Camera : public Component {
public:
    struct Def {
        float orthographicSize = 18;  ///< half the visible height, world units
        Color backgroundColor = Color::Rgb(49, 77, 121);
        int depth = 0;  ///< cameras draw in increasing depth
    };

    Camera() = default;
    explicit Camera(const Def& def);

    // --- view ---
    float orthographicSize = 18;                      ///< half the visible height, world units
    float aspect = Screen::aspect;                    ///< width / height of the view (16:9)
    Color backgroundColor = Color::Rgb(49, 77, 121);  ///< cleared behind everything
    int depth = 0;                                    ///< order among several cameras (lower first)
    Rect WorldView() const;                           ///< the visible world rectangle

    /// The first active-and-enabled camera on an object tagged "MainCamera", else the first
    /// active-and-enabled camera; null when there is none.
    static Camera* main();

    // --- conversions ---
    Vector3 ScreenToWorldPoint(Vector3 screen) const;      ///< reference pixels -> world
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;  ///< 0..1 -> world
    Vector3 WorldToScreenPoint(Vector3 world) const;       ///< world -> reference pixels
    Vector3 WorldToViewportPoint(Vector3 world) const;     ///< world -> 0..1
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
