#pragma once
// A scene fixture that also draws: the SDL software renderer opened offscreen at 1280 x 720,
// drawing only when a test captures a frame, with helpers to compare two captures and to keep a
// screenshot for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/backend/SdlRenderer.h"

namespace rb::test {

template <class Base>
class Drawn : public Base {
protected:
    eng::SdlRenderer* renderer = nullptr;

    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        renderer = &this->engine->template Module<eng::SdlRenderer>();
        renderer->releaseUploadedPixels = false;  // the next test's renderer uploads them again
        ASSERT_TRUE(
            renderer->OpenOffscreen({.width = 1280, .height = 720, .drawEachFrame = false}));
    }

    /// Writes the last frame to $RB_PREVIEW_DIR/`name` when that variable names a folder.
    void Preview(const char* name) {
        if (const char* dir = std::getenv("RB_PREVIEW_DIR"))
            renderer->SaveScreenshot(std::string(dir) + "/" + name);
    }

    /// How many output pixels inside the box between two opposite corners (reference pixels)
    /// differ between two captures by more than `threshold` (summed over red, green and blue).
    int ChangedPixels(const eng::Image& base, const eng::Image& now, eng::Vector2 corner,
                      eng::Vector2 opposite, int threshold) const {
        const eng::Vector2 a = renderer->ReferenceToOutput(corner);
        const eng::Vector2 b = renderer->ReferenceToOutput(opposite);
        int n = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y));
             ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x));
                 x < static_cast<int>(std::max(a.x, b.x)); ++x) {
                const eng::Rgba8 p = base.at(x, y), q = now.at(x, y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > threshold;
            }
        return n;
    }
};

}  // namespace rb::test
