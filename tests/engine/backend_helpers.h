#pragma once
// Shared pieces of the renderer tests: a scene camera, test textures and pixel reads.
#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlRenderer.h"

namespace eng {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng

namespace backend_test {

inline constexpr eng::Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
inline constexpr eng::Color kBackground{0.2f, 0.2f, 0.2f, 1};
inline constexpr eng::Rgba8 kBackground8{51, 51, 51, 255};

/// A camera tagged "MainCamera" at (x, y); orthographic size 18 puts 20 reference pixels in a unit.
inline eng::Camera* MakeCamera(float x = 0, float y = 0, float orthographicSize = 18) {
    eng::GameObject* obj = eng::CreateGameObject("Main Camera");
    obj->tag = "MainCamera";
    obj->transform().SetLocalPosition({x, y, -10});
    auto* cam =
        obj->AddComponent<eng::Camera>(eng::Camera::Def{.orthographicSize = orthographicSize});
    cam->backgroundColor = kBackground;
    return cam;
}

/// A w x h texture: quadrants red (upper left), green (upper right), blue (lower left), yellow.
inline std::shared_ptr<eng::Texture> QuadrantTexture(int size = 32) {
    auto tex = std::make_shared<eng::Texture>();
    tex->name = "quadrants";
    tex->image = eng::Image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool left = x < size / 2, top = y < size / 2;
            tex->image.at(x, y) = top ? (left ? kRed : kGreen) : (left ? kBlue : kYellow);
        }
    return tex;
}

inline std::shared_ptr<eng::Texture> SolidTexture(int w, int h, eng::Rgba8 c) {
    auto tex = std::make_shared<eng::Texture>();
    tex->image = eng::Image(w, h, c);
    return tex;
}

/// The whole texture as a sprite of 1 x 1 world unit per 32 pixels, pivot in the centre.
inline eng::SpritePtr WholeSprite(const std::shared_ptr<eng::Texture>& tex,
                                  float pixelsPerUnit = 32) {
    auto s = std::make_shared<eng::Sprite>();
    s->texture = tex;
    s->w = tex->image.width;
    s->h = tex->image.height;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

inline bool Near(eng::Rgba8 a, eng::Rgba8 b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// Pixel of a captured picture at output coordinates (y down).
inline eng::Rgba8 At(const eng::Image& img, float x, float y) {
    return img.at(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace backend_test
