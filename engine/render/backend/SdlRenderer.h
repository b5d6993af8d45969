#pragma once
// SdlRenderer: the draw stage, on SDL2's 2D renderer. It is an EngineModule: the engine calls its
// OnRender in the render phase of every frame (after LateUpdate), where it draws and, into a
// window, presents. Hosts give it a target first (WindowHost: AttachWindow; headless runs and
// tests: OpenOffscreen); without a target OnRender does nothing.
//
// What one frame draws, back to front:
//   1. black over the whole output (the letterbox bars), the main camera's background colour over
//      the 16:9 picture (1280 x 720 reference pixels scaled to fit, centred);
//   2. RenderWorld's world draw list through the main camera: sprite renderers (position,
//      rotation, scale, flips, colour with alpha, drawn size) and world-space canvases;
//   3. the screen-space canvases (UIWorld::ScreenDrawList): images with colour, alpha and fill,
//      texts, buttons' tinted images, in sibling order.
// Textures (engine/render/Sprite.h) are uploaded on first use and again when their `version`
// changes; those made from a pixel source (atlas pages held packed) are filled straight from it,
// dropped when the scene is unloaded or they go undrawn for a while, and made again when drawn;
// the software renderer bakes its drawings from the source itself (a 1:1 drawing of a small part
// as a plain cut), so such a page is uploaded only for what bakes cannot take (most of the page
// drawn 1:1, a hover's glow, a full budget).
// Texts are rasterised once per distinct string (TextCache). A failed draw is logged and the frame
// goes on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/backend/Letterbox.h"
#include "engine/render/backend/SpriteBakeCache.h"
#include "engine/render/backend/TextCache.h"
#include "engine/ui/UIWorld.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class Camera;
class SpriteRenderer;
struct Sprite;
struct GpuTexture;
struct Texture;
struct UIDrawItem;

struct OffscreenOptions {
    int width = 1280;  ///< output pixels
    int height = 720;  ///< output pixels
    bool drawEachFrame =
        true;  ///< false: draw only for Capture / SaveScreenshot (fast headless runs)
};

struct WindowRenderOptions {
    bool vsync = true;      ///< present in step with the display
    bool software = false;  ///< force SDL's software renderer
};

/// Counts of the last drawn frame.
struct RenderStats {
    int sprites = 0;  ///< sprites drawn (culled ones not counted)
    int images = 0;   ///< UI images and rectangles drawn
    int texts = 0;    ///< texts drawn
    int uploads = 0;  ///< textures uploaded or re-uploaded
};

class SdlRenderer : public EngineModule {
public:
    SdlRenderer();
    ~SdlRenderer() override;

    // --- targets ---
    /// Draws into an offscreen picture with SDL's software renderer. Needs no window and no video
    /// driver. False (logged) when SDL cannot make it.
    bool OpenOffscreen(const OffscreenOptions& options = {});
    /// Draws into `window` (accelerated when available, else software) and presents every frame.
    /// The window stays the caller's; call Detach before destroying it.
    bool AttachWindow(SDL_Window* window, const WindowRenderOptions& options = {});
    /// Frees the target, every uploaded texture and every rasterised text.
    void Detach();
    bool isOpen() const { return renderer_ != nullptr; }
    bool isSoftware() const { return software_; }
    bool enabled = true;  ///< off: OnRender draws nothing
    /// Software renderer only: draw scaled, tinted or flipped sprites from baked copies
    /// (SpriteBakeCache). Off: SDL scales and tints at every draw (slower, same picture).
    bool bakeSprites = true;
    /// Textures made from a pixel source (Texture::source) that no frame drew for this many
    /// frames are dropped, and made again when drawn; they also go when a scene is unloaded.
    /// 0: kept until the scene changes.
    uint64_t textureKeepFrames = 120;
    /// Frees a texture's CPU pixels once uploaded when the texture asks for it
    /// (Texture::releaseAfterUpload). Off where several renderers draw the same textures one
    /// after another in a process (tests), which each need the pixels again.
    bool releaseUploadedPixels = true;

    // --- the frame ---
    /// Draws and presents (window) or draws (offscreen, when drawing each frame).
    void OnRender() override;
    /// Drops the textures that can be made again (see textureKeepFrames) and every bake.
    void OnSceneUnloaded() override;
    /// Draws the current state of the scene into the target, without presenting.
    void DrawFrame();
    /// Draws the current state and reads the whole output back (bars included), top row first.
    Image Capture();
    /// Capture() encoded as a PNG file's bytes; empty (logged) on failure.
    std::optional<std::string> ScreenshotPng();
    /// Writes ScreenshotPng() to `path` as it stands (tests and tools; the game writes its
    /// screenshot through its guarded writer); false (logged) on failure.
    bool SaveScreenshot(const std::string& path);

    // --- output ---
    int outputWidth() const { return outputW_; }   ///< pixels
    int outputHeight() const { return outputH_; }  ///< pixels
    const Letterbox& letterbox() const { return letterbox_; }
    /// Reference-screen point (y up) -> output pixel (y down), as drawn last.
    Vector2 ReferenceToOutput(Vector2 reference) const {
        return letterbox_.ReferenceToWindow(reference);
    }

    // --- texts and statistics ---
    /// Draws texts with this font from now on instead of the one fontconfig finds (an empty
    /// choice: texts are skipped). Needs a target.
    void UseFont(const FontChoice& font);
    TextCache& texts() { return texts_; }
    const SpriteBakeCache& bakes() const { return bakes_; }
    const RenderStats& stats() const { return stats_; }
    /// Pixel bytes of the textures this target holds now (4 per texel; bakes and texts apart).
    size_t textureBytes() const;

private:
    // Canvas or world units -> output pixels: out.x = ox + sx * x, out.y = oy - sy * y.
    struct ViewMap {
        float ox = 0, oy = 0, sx = 1, sy = 1;
        Vector2 Apply(Vector2 p) const { return {ox + sx * p.x, oy - sy * p.y}; }
    };

    void UpdateOutputSize();
    ViewMap ScreenMap() const;
    ViewMap WorldMap(const Camera& camera) const;
    /// This target's handle of the texture, made (with nothing uploaded) when it has none.
    GpuTexture* HandleFor(Texture& texture);
    /// Identifies the texture's current pixels, whether uploaded or not (bakes from a source).
    uint64_t PixelsSerialOf(Texture& texture);
    /// The uploaded texture (and its upload's serial number), uploading when needed.
    SDL_Texture* TextureFor(Texture& texture, uint64_t* serial = nullptr);
    /// Writes the texture's pixels (its image or its source) into `target`; false on failure.
    bool FillTexture(const Texture& texture, SDL_Texture* target);
    /// Drops the source-made textures that no frame drew for `unusedFrames` frames.
    void DropRemakeableTextures(uint64_t unusedFrames);
    /// Draws a rectangle of a texture at `dst` rotated by `angle` degrees clockwise about its
    /// centre, with flips and a tint; baked first on the software renderer.
    void Blit(Texture& texture, const SDL_Rect& src, float dstX, float dstY, float dstW, float dstH,
              double angle, int flip, const Color& tint, const char* what);
    /// Draws `w` x `h` output pixels at (x, y) as a stack of copies of `band`, a baked band of
    /// a one-row picture (`rows`) or of a one-column one.
    void DrawBands(SDL_Texture* band, float x, float y, int w, int h, bool rows, const char* what);
    void DrawSprite(const SpriteRenderer& renderer, const ViewMap& map);
    void DrawUI(const UIDrawItem& item, const ViewMap& map);
    /// Sets SDL's clip to the picture cut by the item's masks; false when nothing of it shows.
    bool ClipTo(const UIDrawItem& item, const ViewMap& map);
    /// Back to the whole picture (sprites are never masked).
    void RestorePictureClip();
    void DrawUIImage(const UIDrawItem& item, const ViewMap& map);
    /// A nine-sliced image into the output rectangle (x, y, w, h).
    void DrawSlicedImage(const UIDrawItem& item, const Sprite& sprite, float x, float y, float w,
                         float h, const ViewMap& map);
    struct GlowCopy;  // a part of a picture and where it is drawn
    /// A hovered button lights up in its shape: the parts of its picture drawn once more, added.
    void Glow(Texture& texture, float glow, float alpha, const GlowCopy* copies, int count);
    void DrawUIText(const UIDrawItem& item, const ViewMap& map);
    bool EnsureFont();
    void Fail(const char* what);
    void ReleaseTextures();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Window* window_ = nullptr;
    bool software_ = false;
    bool drawEachFrame_ = true;
    uint64_t generation_ = 0;  // identifies this target in uploaded textures
    uint64_t frame_ = 0;       // frames rendered, for the age of source-made textures
    int outputW_ = 0, outputH_ = 0;
    Letterbox letterbox_;
    float clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0,
          clipBottom_ = 0;  // the picture, output pixels
    struct PixelBox {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelBox&) const = default;
    };
    PixelBox clip_;  // SDL's clip rectangle as last set, output pixels
    bool clipSet_ = false;
    /// Sets SDL's clip rectangle unless it is set so already.
    void SetClip(const PixelBox& box);
    TextCache texts_;
    SpriteBakeCache bakes_;
    bool fontTried_ = false;
    bool textSkipWarned_ = false;
    int failures_ = 0;
    RenderStats stats_;
    // The frame's draw lists, kept so that a steady frame allocates nothing.
    std::vector<WorldDrawItem> worldItems_;
    std::vector<UIDrawItem> uiItems_;
    std::vector<std::weak_ptr<void>> uploaded_;  // textures this target made (freed on Detach)
};

}  // namespace eng
