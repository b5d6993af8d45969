/*
 * Serves baked sprites by key. Get returns a stored bake at once; on a miss it checks the request,
 * makes room in the pixel budget, samples the source into memory and uploads the result. The frame
 * counter that EndFrame advances drives both ways of dropping entries: EvictUntil under budget
 * pressure and the periodic sweep by age. Wherever an entry is added or removed, pixels_ must
 * change by the same amount, or the budget drifts.
 */
#include "engine/render/backend/SpriteBakeCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace eng {

size_t SpriteBakeCache::Hash::operator()(const SpriteBake& k) const {
    size_t h = std::hash<uint64_t>{}(k.source);
    auto mix = [&h](uint64_t v) {
        h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    // The cast through uint32_t stops a negative value's sign bits from spilling into the other
    // half.
    mix((uint64_t(uint32_t(k.x)) << 32) | uint32_t(k.y));
    mix((uint64_t(uint32_t(k.w)) << 32) | uint32_t(k.h));
    mix((uint64_t(uint32_t(k.drawW)) << 32) | uint32_t(k.drawH));
    // The tint fills bits 0 to 31, so the flips at bits 32 and 33 cannot collide with it.
    mix((uint64_t(k.r) << 24) | (uint64_t(k.g) << 16) | (uint64_t(k.b) << 8) | k.a |
        (uint64_t(k.flipX) << 32) | (uint64_t(k.flipY) << 33));
    return h;
}

SpriteBakeCache::~SpriteBakeCache() {
    Clear();
}

SDL_Texture* SpriteBakeCache::Get(SDL_Renderer* renderer, const SpriteBake& k,
                                  SDL_Texture* source) {
    if (auto it = entries_.find(k); it != entries_.end()) {
        // Must run before lastUsed is overwritten: a second hit within the same frame does not
        // count as reuse.
        it->second.reused |= it->second.lastUsed != frame_;
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const int64_t area = int64_t(k.drawW) * int64_t(k.drawH);
    if (k.drawW <= 0 || k.drawH <= 0 || area > options_.maxBakePixels || k.w <= 0 || k.h <= 0)
        return nullptr;
    int width = 0, height = 0;
    Uint32 format = 0;
    if (!source || SDL_QueryTexture(source, &format, nullptr, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return nullptr;
    if (k.x < 0 || k.y < 0 || k.x + k.w > width || k.y + k.h > height) return nullptr;
    const uint64_t px = static_cast<uint64_t>(area);
    if (pixels_ + px > options_.maxPixels) {
        // The test avoids unsigned wrap-around when one bake exceeds the whole budget.
        EvictUntil(options_.maxPixels > px ? options_.maxPixels - px : 0);
        // What is left is all drawn in this frame: beyond the budget, draw the slow way.
        if (pixels_ + px > options_.maxPixels) return nullptr;
    }
    // The software renderer's lock hands out the texture's own pixels (no copy, no upload).
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect part{k.x, k.y, k.w, k.h};
    // The locked pointer starts at the rectangle's corner, so the row and column indices below are
    // relative to k.x and k.y.
    if (SDL_LockTexture(source, &part, &locked, &pitch) != 0) return nullptr;

    // Nearest sampling from pixel centres, tint multiplied in, ARGB8888 for the software blitter.
    std::vector<Uint32> out(static_cast<size_t>(area));
    std::vector<int> columns(static_cast<size_t>(k.drawW));
    for (int x = 0; x < k.drawW; ++x) {
        // For w = 2 and drawW = 4 the positions 0.25, 0.75, 1.25, 1.75 give columns 0, 0, 1, 1;
        // flipX turns them into 1, 1, 0, 0.
        int sx = static_cast<int>((x + 0.5) * k.w / k.drawW);
        sx = std::min(sx, k.w - 1);
        columns[size_t(x)] = k.flipX ? k.w - 1 - sx : sx;
    }
    const unsigned mr = k.r, mg = k.g, mb = k.b, ma = k.a;
    for (int y = 0; y < k.drawH; ++y) {
        int sy = std::min(static_cast<int>((y + 0.5) * k.h / k.drawH), k.h - 1);
        sy = k.flipY ? k.h - 1 - sy : sy;
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(locked) + size_t(sy) * pitch);
        Uint32* dst = &out[size_t(y) * size_t(k.drawW)];
        for (int x = 0; x < k.drawW; ++x) {
            const Uint32 p = row[columns[size_t(x)]];
            // A tint of 255 leaves a channel as it was; 200 with tint 128 becomes 100.
            const unsigned a = (p >> 24) * ma / 255, r = ((p >> 16) & 255) * mr / 255,
                           g = ((p >> 8) & 255) * mg / 255, b = (p & 255) * mb / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockTexture(source);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       k.drawW, k.drawH);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, out.data(), k.drawW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);

    entries_.emplace(k, Entry{t, frame_, px});
    pixels_ += px;
    ++bakes_;
    return t;
}

void SpriteBakeCache::EvictUntil(uint64_t budget) {
    // Oldest first; bakes of the current frame stay (they are being drawn).
    std::vector<std::pair<uint64_t, const SpriteBake*>> order;
    // Pointers to the keys stay valid because erasing other elements of an unordered_map does not
    // move them.
    for (auto& [k, e] : entries_)
        if (e.lastUsed != frame_) order.emplace_back(e.lastUsed, &k);
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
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
    // Sweeps every fifth frame, so entries can outlive their limit a little. With onceFrames = 4,
    // a bake drawn only in frame 3 survives frame 5 (unused 2) and goes at frame 10 (unused 7).
    if (frame_ % 5 != 0) return;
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
