#pragma once
// SpriteBakeCache: for SDL's software renderer only. Blitting a sprite that is scaled, tinted or
// flipped takes SDL's slow general paths, several times the cost of a plain alpha blit. Sprites
// keep their drawn size and tint from frame to frame, so each (sprite rectangle, drawn size, flip,
// tint) is baked once into a texture of exactly the drawn size and then blitted plainly.
// Entries unused for `keepFrames` frames are dropped, those drawn only once (a fade, a growing
// effect makes a new drawing every frame) after `onceFrames`, and the least recently used ones go
// when the baked pixels would exceed `maxPixels`; a frame that needs more draws the rest the slow
// way. GPU renderers scale and tint for free and skip this. A page held as a pixel source is baked
// from its rows directly: a page drawn only baked then needs no texture at all.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TexturePixelSource;

struct SpriteBakeOptions {
    int keepFrames = 120;  ///< frames an unused bake survives
    int onceFrames = 4;    ///< frames a bake drawn only once survives
    /// All bakes together (4 bytes each: 9 MB); a run's frame at 1280 x 720 draws about 2 M
    /// baked pixels, 2.7 M at its busiest.
    uint64_t maxPixels = 9u << 18;
    int64_t maxBakePixels = 2048 * 2048;  ///< larger drawings are not baked
};

/// What to bake: a rectangle of a texture's pixels, drawn at a size with flips and a tint.
struct SpriteBake {
    uint64_t source = 0;             ///< identifies the texture upload (changes on re-upload)
    int x = 0, y = 0, w = 0, h = 0;  ///< source rectangle, pixels (y from the top)
    int drawW = 0, drawH = 0;        ///< output pixels
    bool flipX = false, flipY = false;
    uint8_t r = 255, g = 255, b = 255, a = 255;  ///< tint
    bool operator==(const SpriteBake&) const = default;
};

class SpriteBakeCache {
public:
    explicit SpriteBakeCache(SpriteBakeOptions options = {}) : options_(options) {}
    ~SpriteBakeCache();
    SpriteBakeCache(const SpriteBakeCache&) = delete;
    SpriteBakeCache& operator=(const SpriteBakeCache&) = delete;

    /// The baked texture (blend mode set, no modulation needed), made on first use from the pixels
    /// of `source`, a streaming ARGB8888 texture of the software renderer (read in place, so the
    /// picture needs no CPU copy of its own); null when the drawing is too large to bake, the
    /// budget is spent or SDL fails.
    SDL_Texture* Get(SDL_Renderer* renderer, const SpriteBake& bake, SDL_Texture* source);
    /// The same, made from the rows of `source`, a picture of `width` x `height` pixels, when
    /// not made yet; `bake.source` then identifies the source's current pixels.
    SDL_Texture* Get(SDL_Renderer* renderer, const SpriteBake& bake,
                     const TexturePixelSource& source, int width, int height);
    /// Ages entries; drops the stale ones.
    void EndFrame();
    /// Frees every bake (before the renderer goes away).
    void Clear();

    size_t size() const { return entries_.size(); }
    uint64_t bakeCount() const { return bakes_; }  ///< bakes made so far
    uint64_t pixels() const { return pixels_; }    ///< pixels held now

private:
    struct Hash {
        size_t operator()(const SpriteBake& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
        uint64_t pixels = 0;
        bool reused = false;  // drawn in more than one frame
    };
    void EvictUntil(uint64_t pixelBudget);
    /// The bake made before, or null.
    SDL_Texture* Find(const SpriteBake& bake);
    /// True when a new bake of a `width` x `height` picture fits (older bakes evicted for it).
    bool Admit(const SpriteBake& bake, int width, int height);
    /// Keeps a new bake.
    SDL_Texture* Keep(const SpriteBake& bake, SDL_Texture* texture);

    SpriteBakeOptions options_;
    std::unordered_map<SpriteBake, Entry, Hash> entries_;
    uint64_t frame_ = 0;
    uint64_t pixels_ = 0;
    uint64_t bakes_ = 0;
};

}  // namespace eng
