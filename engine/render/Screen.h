#pragma once
// The reference screen every screen-space value is measured on: 1280 x 720 pixels, origin at the
// lower-left corner, y up (the same space as Input's pointer). The host letterboxes it into the
// window, so game code never sees the window's own size.
namespace eng {

struct Screen {
    static constexpr float width = 1280;  ///< reference pixels
    static constexpr float height = 720;  ///< reference pixels
    static constexpr float aspect = width / height;
};

}  // namespace eng
