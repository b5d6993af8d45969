/*
 * Makes, finds and frees textures that hold a sprite rectangle already scaled, flipped and tinted.
 * Both Get overloads run Find, Admit, Bake and Keep in that order and differ only in where Bake's
 * rows come from: a locked texture or a pixel source. A null result means the caller must draw
 * another way. frame_, advanced by EndFrame after each frame, tells bakes in use now from older
 * ones, and pixels_ must stay the sum over all entries, since Admit and EvictUntil decide by it.
 */
#include "engine/render/backend/SpriteBakeCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

size_t SpriteBakeCache::Hash::operator()(const SpriteBake& k) const {
    size_t h = std::hash<uint64_t>{}(k.source);
    auto mix = [&h](uint64_t v) {
        h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    // Casting through uint32_t first keeps a negative coordinate from sign-extending over the
    // other half of the word.
    mix((uint64_t(uint32_t(k.x)) << 32) | uint32_t(k.y));
    mix((uint64_t(uint32_t(k.w)) << 32) | uint32_t(k.h));
    mix((uint64_t(uint32_t(k.drawW)) << 32) | uint32_t(k.drawH));
    // Tint fills bits 0 to 31 and the flips bits 32 and 33, so no two fields overlap.
    mix((uint64_t(k.r) << 24) | (uint64_t(k.g) << 16) | (uint64_t(k.b) << 8) | k.a |
        (uint64_t(k.flipX) << 32) | (uint64_t(k.flipY) << 33));
    return h;
}

SpriteBakeCache::~SpriteBakeCache() {
    Clear();
}

namespace {

// Nearest sampling from pixel centres, tint multiplied in, written straight into a streaming
// ARGB8888 texture for the software blitter. `rowAt(sy)` gives row `sy` of the bake's source
// rectangle, `k.w` pixels.
template <class RowAt>
SDL_Texture* Bake(SDL_Renderer* renderer, const SpriteBake& k, RowAt&& rowAt) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, k.drawW, k.drawH);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    std::vector<int> columns(static_cast<size_t>(k.drawW));
    for (int x = 0; x < k.drawW; ++x) {
        // Halving 4 columns to 2 gives 0.5 * 4 / 2 = 1 and 1.5 * 4 / 2 = 3; flipped, these become
        // columns 2 and 0.
        int sx = static_cast<int>((x + 0.5) * k.w / k.drawW);
        sx = std::min(sx, k.w - 1);
        columns[size_t(x)] = k.flipX ? k.w - 1 - sx : sx;
    }
    const unsigned mr = k.r, mg = k.g, mb = k.b, ma = k.a;
    for (int y = 0; y < k.drawH; ++y) {
        int sy = std::min(static_cast<int>((y + 0.5) * k.h / k.drawH), k.h - 1);
        sy = k.flipY ? k.h - 1 - sy : sy;
        const Uint32* row = rowAt(sy);
        // The pitch counts bytes and may exceed drawW * 4, so rows are stepped as bytes before the
        // cast.
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + size_t(y) * pitch);
        for (int x = 0; x < k.drawW; ++x) {
            const Uint32 p = row[columns[size_t(x)]];
            // A tint of 255 leaves a channel as it is; 200 under a tint of 128 becomes 100,
            // rounded down. Colour is not multiplied by alpha, as SDL_BLENDMODE_BLEND expects.
            const unsigned a = (p >> 24) * ma / 255, r = ((p >> 16) & 255) * mr / 255,
                           g = ((p >> 8) & 255) * mg / 255, b = (p & 255) * mb / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

SDL_Texture* SpriteBakeCache::Find(const SpriteBake& k) {
    auto it = entries_.find(k);
    if (it == entries_.end()) return nullptr;
    // Must precede the lastUsed update: several draws within one frame do not count as reuse.
    it->second.reused |= it->second.lastUsed != frame_;
    it->second.lastUsed = frame_;
    return it->second.texture;
}

// The size and bounds checks come before any eviction, and they also keep Bake from indexing
// outside the source.
bool SpriteBakeCache::Admit(const SpriteBake& k, int width, int height) {
    const int64_t area = int64_t(k.drawW) * int64_t(k.drawH);
    if (k.drawW <= 0 || k.drawH <= 0 || area > options_.maxBakePixels || k.w <= 0 || k.h <= 0)
        return false;
    if (k.x < 0 || k.y < 0 || k.x + k.w > width || k.y + k.h > height) return false;
    const uint64_t px = static_cast<uint64_t>(area);
    if (pixels_ + px > options_.maxPixels) {
        // The condition keeps the unsigned subtraction from wrapping when the bake alone exceeds
        // the budget.
        EvictUntil(options_.maxPixels > px ? options_.maxPixels - px : 0);
        // What is left is all drawn in this frame: beyond the budget, draw the slow way.
        if (pixels_ + px > options_.maxPixels) return false;
    }
    return true;
}

// Reached only after Find missed, so the key is new. A failed bake is not remembered, and the next
// Get tries again.
SDL_Texture* SpriteBakeCache::Keep(const SpriteBake& k, SDL_Texture* t) {
    if (!t) return nullptr;
    const uint64_t px = uint64_t(k.drawW) * uint64_t(k.drawH);
    entries_.emplace(k, Entry{t, frame_, px});
    pixels_ += px;
    ++bakes_;
    return t;
}

SDL_Texture* SpriteBakeCache::Get(SDL_Renderer* renderer, const SpriteBake& k,
                                  SDL_Texture* source) {
    if (SDL_Texture* made = Find(k)) return made;
    int width = 0, height = 0;
    Uint32 format = 0;
    if (!source || SDL_QueryTexture(source, &format, nullptr, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || !Admit(k, width, height))
        return nullptr;
    // The software renderer's lock hands out the texture's own pixels (no copy, no upload).
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect part{k.x, k.y, k.w, k.h};
    if (SDL_LockTexture(source, &part, &locked, &pitch) != 0) return nullptr;
    // The lock starts at the rectangle's corner, so rows are offset by sy alone, without k.x or
    // k.y.
    SDL_Texture* t = Bake(renderer, k, [&](int sy) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(locked) +
                                               size_t(sy) * size_t(pitch));
    });
    SDL_UnlockTexture(source);
    return Keep(k, t);
}

SDL_Texture* SpriteBakeCache::Get(SDL_Renderer* renderer, const SpriteBake& k,
                                  const TexturePixelSource& source, int width, int height) {
    if (SDL_Texture* made = Find(k)) return made;
    if (!Admit(k, width, height)) return nullptr;
    std::vector<Uint32> row(static_cast<size_t>(k.w));
    int decoded = -1;  // the source row in `row`: a stretched bake reads each row many times
    // Bake walks rows in one direction, so a single row buffer is enough: 2 rows stretched to 6
    // are decoded twice, not six times.
    return Keep(k, Bake(renderer, k, [&](int sy) {
                    if (sy != decoded) source.FillArgbSpan(k.y + sy, k.x, k.w, row.data());
                    decoded = sy;
                    return row.data();
                }));
}

void SpriteBakeCache::EvictUntil(uint64_t budget) {
    // Oldest first; bakes of the current frame stay (they are being drawn).
    std::vector<std::pair<uint64_t, const SpriteBake*>> order;
    for (auto& [k, e] : entries_)
        if (e.lastUsed != frame_) order.emplace_back(e.lastUsed, &k);
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Erasing from an unordered_map leaves pointers to the other keys valid, so the sorted list
    // holds up during the loop.
    for (auto& [age, key] : order) {
        if (pixels_ <= budget) break;
        auto it = entries_.find(*key);
        pixels_ -= it->second.pixels;
        SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
}

void SpriteBakeCache::EndFrame() {
    ++frame_;
    // Sweeping every fifth frame makes the limits approximate: with onceFrames at 4, a bake drawn
    // once goes 5 to 9 frames later.
    if (frame_ % 5 != 0) return;
    // At least 1, so a bake drawn in the frame just ended, whose unused count is 1, survives.
    const uint64_t keep = static_cast<uint64_t>(std::max(1, options_.keepFrames));
    const uint64_t once = static_cast<uint64_t>(std::max(1, options_.onceFrames));
    for (auto it = entries_.begin(); it != entries_.end();) {
        const uint64_t unused = frame_ - it->second.lastUsed;
        if (unused > keep || (!it->second.reused && unused > once)) {
            pixels_ -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteBakeCache::Clear() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    pixels_ = 0;
}

}  // namespace eng
