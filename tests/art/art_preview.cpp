// PNG output through SDL2_image; contact sheets with nearest/box scaling.
#include "art_preview.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace art_preview {

// Saves pictures as PNG files and lays many of them out on one sheet. SpritePixels cuts a sprite
// out of its page into an image, ContactSheet scales and blends such images into a grid, and
// SavePng writes the result. The functions share no state beyond the images passed along. An unset
// variable and an empty one both give an empty path, which the caller takes as a sign to write
// nothing.
std::string PreviewDir() {
    const char* dir = std::getenv("ART_PREVIEW_DIR");
    return dir && *dir ? std::string(dir) : std::string();
}

bool SavePng(const eng::Image& image, const std::string& path) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it, and freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<eng::Rgba8*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "ART: cannot make a surface: %s\n", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "ART: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

eng::Image SpritePixels(const eng::Sprite& s) {
    eng::Image out(s.w, s.h);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) out.at(x, y) = s.texture->image.at(s.x + x, s.y + y);
    return out;
}

eng::Image ContactSheet(const std::vector<eng::Image>& images, int columns, int cell,
                        bool upscale) {
    // Rounds up: 11 pictures in 6 columns make (11 + 5) / 6 = 2 rows. The column count must be
    // above zero.
    int rows = int((images.size() + size_t(columns) - 1) / size_t(columns));
    eng::Image sheet(columns * cell, std::max(rows, 1) * cell);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            bool edge = x % cell == 0 || y % cell == 0;
            uint8_t v = edge ? 150 : (dark ? 205 : 225);
            sheet.at(x, y) = {v, v, uint8_t(v + (edge ? 0 : 8)), 255};
        }
    for (size_t i = 0; i < images.size(); ++i) {
        const eng::Image& img = images[i];
        // An empty image still uses up its cell, which lets callers pad a row.
        if (img.empty()) continue;
        // The 4 spare pixels keep pictures off the cell lines: with cell 200, a 392 by 98 image
        // gets scale 0.5 and sits 2 pixels in.
        float scale = std::min(float(cell - 4) / img.width, float(cell - 4) / img.height);
        if (!upscale) scale = std::min(scale, 1.0f);
        int w = std::max(1, int(img.width * scale)), h = std::max(1, int(img.height * scale));
        int ox = int(i % size_t(columns)) * cell + (cell - w) / 2;
        int oy = int(i / size_t(columns)) * cell + (cell - h) / 2;
        // At scale 0.5, x = 3 averages source columns 6 and 7; at scale 2 it takes column 1 alone.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // box filter over the source pixels this cell pixel covers
                int sx0 = int(x / scale), sx1 = std::max(sx0 + 1, int((x + 1) / scale));
                int sy0 = int(y / scale), sy1 = std::max(sy0 + 1, int((y + 1) / scale));
                float r = 0, g = 0, b = 0, a = 0;
                int n = 0;
                for (int sy = sy0; sy < std::min(sy1, img.height); ++sy)
                    for (int sx = sx0; sx < std::min(sx1, img.width); ++sx) {
                        const eng::Rgba8& p = img.at(sx, sy);
                        // Weighting by alpha keeps the hidden colour of transparent pixels out of
                        // the average.
                        float pa = p.a / 255.0f;
                        r += p.r * pa, g += p.g * pa, b += p.b * pa, a += pa;
                        ++n;
                    }
                if (n == 0 || a <= 0) continue;
                eng::Rgba8& d = sheet.at(ox + x, oy + y);
                // One opaque pixel of 200 and one clear pixel give alpha 0.5; over 225 that is 100
                // + 112.5, stored as 212.
                float alpha = a / n;
                auto mixc = [&](uint8_t dst, float src) {
                    return uint8_t(std::clamp(src / a * alpha + dst * (1 - alpha), 0.0f, 255.0f));
                };
                d = {mixc(d.r, r), mixc(d.g, g), mixc(d.b, b), 255};
            }
    }
    return sheet;
}

}  // namespace art_preview
