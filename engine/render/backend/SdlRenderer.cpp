/*
 * Draws the engine's picture through SDL: the world list first, sprites and world canvases mixed
 * in its order, then the screen UI over it, inside a letterboxed area. A target, window or
 * offscreen surface, has to be opened before anything can be drawn, and opening one detaches the
 * last. Texture pages are uploaded when a draw first needs them; their handles live in
 * Texture::gpu and carry the generation of the target they were made for. The software renderer
 * mostly draws from baked copies made at the drawn size instead of scaling pages on each draw.
 * DrawFrame sets the letterbox, clip edges and counters that the later draw steps read.
 */
#include "engine/render/backend/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIWorld.h"

namespace eng {

// The renderer's handle kept in Texture::gpu. `texture` is cleared when its target goes away, so
// a handle that outlives the renderer never frees a dead texture.
struct GpuTexture {
    SDL_Texture* texture = nullptr;
    // The target this handle was made for. Targets are numbered from 1, so the default 0 matches
    // no open target.
    uint64_t generation = 0;
    uint64_t serial =
        0;  // changes with every upload: baked copies made from older pixels are stale
    int width = 0, height = 0;
    bool remakeable = false;  // filled from a pixel source, so it can be dropped and made again
    bool listed = false;      // in the renderer's list of the textures it made
    uint64_t lastDrawn = 0;   // the renderer's frame count when it was last asked for
    // Identifies the pixels of the texture's version `pixelsVersion`, uploaded or not: bakes
    // made straight from a pixel source stay good while the texture comes and goes.
    uint64_t pixelsSerial = 0;
    // Tells whether pixelsSerial still describes the texture's present pixels.
    uint64_t pixelsVersion = 0;
    // Runs when the Texture lets go of its handle; the renderer's list holds weak pointers and
    // keeps nothing alive. SDL destroys a renderer's textures along with it, so ReleaseTextures
    // has to clear `texture` before that happens.
    ~GpuTexture() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

namespace {

// A draw that fails once tends to fail in each frame, so the log needs a limit.
constexpr int kMaxLoggedFailures = 20;
constexpr int kBandPixels = 64;  // rows (or columns) of a baked band of a one-row picture

// Both counters are shared by the renderers of the process and raised before use, so 0 can stand
// for "none".
std::atomic<uint64_t> g_generation{0};
// Upload serials and pixel serials come from this one counter. A bake made from a pixel source can
// therefore never carry the same source number as one made from an uploaded texture.
std::atomic<uint64_t> g_uploadSerial{0};

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Maps a horizontal alignment factor to the nearest of 0, 0.5 and 1; exactly 0.25 or 0.75 still
// counts as centred.
TextLineAlign LineAlignOf(float fx) {
    if (fx < 0.25f) return TextLineAlign::Left;
    if (fx > 0.75f) return TextLineAlign::Right;
    return TextLineAlign::Center;
}

}  // namespace

SdlRenderer::SdlRenderer() = default;

SdlRenderer::~SdlRenderer() {
    Detach();
}

// ---------------------------------------------------------------------------------------------
// Targets

bool SdlRenderer::OpenOffscreen(const OffscreenOptions& options) {
    // The old target goes first, so a failure below leaves the renderer with no target rather than
    // with the previous one.
    Detach();
    // A width or height of zero or less becomes one pixel.
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, options.width), std::max(1, options.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!offscreen_) {
        spdlog::error("RENDER: cannot make an offscreen picture: {}", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!renderer_) {
        spdlog::error("RENDER: cannot make the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(offscreen_);
        offscreen_ = nullptr;
        return false;
    }
    software_ = true;
    // When this is false OnRender draws nothing for an offscreen target; Capture draws its own
    // frame regardless.
    drawEachFrame_ = options.drawEachFrame;
    // A new number makes handles from the previous target fail the comparison in HandleFor, so
    // their pages are uploaded again for this renderer.
    generation_ = ++g_generation;
    UpdateOutputSize();
    return true;
}

bool SdlRenderer::AttachWindow(SDL_Window* window, const WindowRenderOptions& options) {
    Detach();
    if (!window) return false;
    // The software renderer draws into the window's own surface. Without this hint SDL backs
    // that surface with an OpenGL texture where it can, which loads a whole GL driver (tens of
    // megabytes, a CPU rasteriser on machines without a GPU) to show a picture drawn on the CPU.
    auto plainSurface = [] { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); };
    // SDL_GetHint also sees the environment variable of the same name. A driver asked for in
    // either way switches off the device check below.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // With no graphics device an accelerated renderer would draw on the CPU all the same.
    const bool noDevice = !options.software && !driver && !HasGraphicsDevice();
    if (noDevice) spdlog::info("RENDER: no graphics device; the software renderer draws");
    const bool software = options.software || noDevice;
    // A hint naming the software driver needs the plain surface too, though `software` stays false
    // and the flags still say accelerated: SDL takes the driver named by the hint before it
    // matches flags.
    const bool wantSoftware = software || (driver && SDL_strcasecmp(driver, "software") == 0);
    // The hint has to be in place before the renderer is created, because the software renderer
    // then asks for the window's surface.
    if (wantSoftware) plainSurface();
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window, -1, flags);
    // The second attempt is made only when the first was not already a software one.
    if (!renderer_ && !software) {
        spdlog::warn("RENDER: no accelerated renderer ({}); using the software renderer",
                     SDL_GetError());
        plainSurface();
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        spdlog::error("RENDER: cannot make a renderer for the window: {}", SDL_GetError());
        return false;
    }
    SDL_RenderSetVSync(renderer_, options.vsync ? 1 : 0);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read from the renderer SDL really made, since a driver hint can turn an accelerated request
    // into a software one. This flag then decides texture access, sampling and whether sprites are
    // baked.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    spdlog::info("RENDER: {} renderer, vsync {}", info.name ? info.name : "?",
                 options.vsync ? "on" : "off");
    window_ = window;
    drawEachFrame_ = true;
    generation_ = ++g_generation;
    UpdateOutputSize();
    return true;
}

// Must run while renderer_ is still alive. Handles stay with their Textures but lose their SDL
// texture, so their destructors have nothing left to free. An entry that no longer locks belongs
// to a handle whose destructor has already done so.
void SdlRenderer::ReleaseTextures() {
    for (auto& weak : uploaded_)
        if (auto handle = weak.lock()) {
            auto* g = static_cast<GpuTexture*>(handle.get());
            if (g->texture) SDL_DestroyTexture(g->texture);
            g->texture = nullptr;
            g->listed = false;
        }
    uploaded_.clear();
}

// The order matters. Texts, bakes and pages hold textures of the renderer and go before it; the
// offscreen surface is what the software renderer draws into and goes after it. The window is only
// forgotten, not destroyed. It may be called with nothing attached, as both openers do.
void SdlRenderer::Detach() {
    texts_.Close();
    bakes_.Clear();
    // Fonts are opened against a renderer, so the next target has to be allowed its own attempt.
    fontTried_ = false;
    ReleaseTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (offscreen_) SDL_FreeSurface(offscreen_);
    offscreen_ = nullptr;
    window_ = nullptr;
    generation_ = 0;
}

// Runs at the start of each frame, so a resized window is picked up without an event. With no
// renderer or a failed query the size becomes 0 x 0, which Capture checks before it reads pixels.
void SdlRenderer::UpdateOutputSize() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    outputW_ = w;
    outputH_ = h;
    letterbox_ = Letterbox::Fit(w, h);
}

// Neither a new frame nor Detach resets the count. Failures 1 to 19 are logged plainly, the 20th
// adds the closing note, and later ones are only counted.
void SdlRenderer::Fail(const char* what) {
    if (++failures_ <= kMaxLoggedFailures)
        spdlog::error(
            "RENDER: {} failed: {}{}", what, SDL_GetError(),
            failures_ == kMaxLoggedFailures ? " (further render errors are not logged)" : "");
}

// ---------------------------------------------------------------------------------------------
// Textures

GpuTexture* SdlRenderer::HandleFor(Texture& texture) {
    // Gives the Texture a handle belonging to the present target. Replacing texture.gpu drops the
    // old handle, whose destructor frees its SDL texture if it still has one. A new handle holds
    // no SDL texture until TextureFor makes it, and the raw pointer returned is good only while
    // texture.gpu keeps that handle.
    auto* g = static_cast<GpuTexture*>(texture.gpu.get());
    if (g && g->generation == generation_) return g;
    auto handle = std::make_shared<GpuTexture>();
    handle->generation = generation_;
    texture.gpu = handle;
    return handle.get();
}

// Numbers the pixels without uploading them. Repeated calls at version 3 return one serial; once
// the version becomes 4 the next call takes a new one, and bakes of the old pixels no longer
// match. The test for 0 covers a new handle whose pixelsVersion happens to equal the texture's
// version.
uint64_t SdlRenderer::PixelsSerialOf(Texture& texture) {
    GpuTexture* g = HandleFor(texture);
    if (!g->pixelsSerial || g->pixelsVersion != texture.version) {
        g->pixelsSerial = ++g_uploadSerial;
        g->pixelsVersion = texture.version;
    }
    return g->pixelsSerial;
}

// Returns the page's SDL texture, uploading it first if it is absent or its version has moved on.
// Returns null when the image has no usable pixels or SDL fails; `serial` is written only on
// success.
SDL_Texture* SdlRenderer::TextureFor(Texture& texture, uint64_t* serial) {
    auto* g = static_cast<GpuTexture*>(texture.gpu.get());
    // The version alone is not enough: dropping a texture clears the handle but leaves gpuVersion
    // as it was.
    const bool ours = g && g->generation == generation_ && g->texture;
    if (ours && texture.gpuVersion == texture.version) {
        if (serial) *serial = g->serial;
        // Marks the page as in use, which keeps DropRemakeableTextures from taking it while it is
        // being drawn.
        g->lastDrawn = frame_;
        return g->texture;
    }
    const Image& img = texture.image;
    // With a source, the image supplies only the size and FillTexture asks the source for the
    // rows. Without one, pixels must cover the whole image: a 64 x 32 page needs 2048 of them.
    // Pages released after their upload hold none, so uploading them anew needs the pixels put
    // back first.
    const bool fromSource = img.pixels.empty() && texture.source;
    if (img.empty() || (!fromSource && img.pixels.size() != size_t(img.width) * size_t(img.height)))
        return nullptr;

    g = HandleFor(texture);
    // New pixels of the same size refill the existing texture; only a first upload or a changed
    // size makes a new one.
    if (!g->texture || g->width != img.width || g->height != img.height) {
        // The software renderer's textures stream: sprite bakes read their pixels in place, so
        // the texture is the picture's only copy.
        if (g->texture) SDL_DestroyTexture(g->texture);
        g->texture = nullptr;
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                              software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                              img.width, img.height);
        if (!t) {
            Fail("creating a texture");
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // The software renderer blends fastest with nearest sampling; GPUs filter for free.
        SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        g->texture = t;
        g->width = img.width;
        g->height = img.height;
        // A handle is listed once however often its texture is remade, otherwise textureBytes
        // would count the page twice. Entries of Textures that are gone are swept when an addition
        // brings the list to a multiple of 256, so the sweep stays rare.
        if (!g->listed) {
            g->listed = true;
            uploaded_.push_back(texture.gpu);
            if (uploaded_.size() % 256 == 0)
                std::erase_if(uploaded_, [](const std::weak_ptr<void>& w) { return w.expired(); });
        }
    }
    if (!FillTexture(texture, g->texture)) {
        Fail("uploading a texture");
        return nullptr;
    }
    g->remakeable = fromSource;
    texture.gpuVersion = texture.version;
    // Nothing reads the CPU pixels again: bakes read the texture itself.
    if (texture.releaseAfterUpload && releaseUploadedPixels)
        std::vector<Rgba8>().swap(texture.image.pixels);
    g->serial = ++g_uploadSerial;
    g->lastDrawn = frame_;
    if (serial) *serial = g->serial;
    ++stats_.uploads;
    return g->texture;
}

// Expects `target` to be ARGB8888 and exactly the image's size. On false the reason is left in
// SDL_GetError, and bands before the failing one are already written.
bool SdlRenderer::FillTexture(const Texture& texture, SDL_Texture* target) {
    const Image& img = texture.image;
    const int pitch = img.width * 4;
    if (img.pixels.empty() && software_) {
        // The software renderer's streaming texture is a plain surface: the source writes
        // straight into it, so the page never exists twice.
        void* pixels = nullptr;
        int lockedPitch = 0;
        if (SDL_LockTexture(target, nullptr, &pixels, &lockedPitch) != 0) return false;
        // The locked rows may be longer than width * 4 bytes, so the source is given SDL's own
        // pitch.
        texture.source->FillArgb(0, img.height, static_cast<uint32_t*>(pixels), lockedPitch);
        SDL_UnlockTexture(target);
        return true;
    }
    // A band of rows at a time, so a big page needs no second full copy on the way. Image rows
    // hold R, G, B, A bytes: SDL's RGBA32 in memory order.
    constexpr int kBandRows = 64;
    // A 1024 x 1000 page takes a band of 65536 pixels, 256 KB, against about 4 MB for a full copy.
    // It goes up in 16 passes, the last one of 40 rows. An image lower than 64 rows gets a band of
    // just its own height.
    std::vector<Uint32> band(size_t(img.width) * size_t(std::min(kBandRows, img.height)));
    for (int y = 0; y < img.height; y += kBandRows) {
        const int rows = std::min(kBandRows, img.height - y);
        const SDL_Rect area{0, y, img.width, rows};
        // A pixel source already writes ARGB; stored pixels have to be converted.
        if (img.pixels.empty()) {
            texture.source->FillArgb(y, rows, band.data(), pitch);
        } else if (SDL_ConvertPixels(img.width, rows, SDL_PIXELFORMAT_RGBA32,
                                     &img.pixels[size_t(y) * size_t(img.width)], pitch,
                                     SDL_PIXELFORMAT_ARGB8888, band.data(), pitch) != 0) {
            return false;
        }
        if (SDL_UpdateTexture(target, &area, band.data(), pitch) != 0) return false;
    }
    return true;
}

// Frees pages that have a pixel source and were not asked for during the last `unusedFrames`
// frames; 0 takes them regardless of age. With 300, a page last drawn in frame 100 can go from
// frame 400 on. The handle stays with its Texture and keeps its pixels serial, so bakes made from
// the source still match afterwards.
void SdlRenderer::DropRemakeableTextures(uint64_t unusedFrames) {
    bool dropped = false;
    for (auto& weak : uploaded_)
        if (auto handle = weak.lock()) {
            auto* g = static_cast<GpuTexture*>(handle.get());
            if (g->texture && g->remakeable && frame_ - g->lastDrawn >= unusedFrames) {
                SDL_DestroyTexture(g->texture);
                g->texture = nullptr;
                dropped = true;
            }
        }
    if (dropped)
        std::erase_if(uploaded_, [](const std::weak_ptr<void>& w) {
            // Clearing `listed` together with the entry lets TextureFor list the handle again when
            // it remakes the texture.
            auto handle = w.lock();
            if (!handle) return true;
            auto* g = static_cast<GpuTexture*>(handle.get());
            g->listed = g->texture != nullptr;
            return !g->listed;
        });
}

// Counts uploaded pages at four bytes a pixel, so 1024 x 1024 is 4 MB. Baked copies and text
// textures are not included.
size_t SdlRenderer::textureBytes() const {
    size_t bytes = 0;
    for (const auto& weak : uploaded_)
        if (auto handle = weak.lock()) {
            const auto* g = static_cast<const GpuTexture*>(handle.get());
            if (g->texture) bytes += size_t(g->width) * size_t(g->height) * 4;
        }
    return bytes;
}

void SdlRenderer::OnSceneUnloaded() {
    // The next scene draws other pictures: pages that can be made again go now, and come back
    // as the new scene first draws them (bakes of the old uploads are stale then).
    if (!renderer_) return;
    bakes_.Clear();
    DropRemakeableTextures(0);
#if defined(__GLIBC__)
    malloc_trim(0);  // what the old scene freed goes back before the new one draws
#endif
}

// ---------------------------------------------------------------------------------------------
// Mappings

SdlRenderer::ViewMap SdlRenderer::ScreenMap() const {
    // Reference y runs up and output y runs down, so oy is the output row of the picture's lower
    // edge. In a 1920 x 1200 window the scale is 1.5 and the picture starts at row 60, which gives
    // oy = 60 + 720 * 1.5 = 1140.
    ViewMap m;
    m.ox = letterbox_.offsetX;
    m.oy = letterbox_.offsetY + Letterbox::kReferenceHeight * letterbox_.scale;
    m.sx = m.sy = letterbox_.scale;
    return m;
}

SdlRenderer::ViewMap SdlRenderer::WorldMap(const Camera& camera) const {
    const Rect view = camera.WorldView();
    ViewMap m;
    // A view with no area would divide by zero below. The zero map shrinks each sprite quad to a
    // point, which DrawSprite then skips.
    if (view.w <= 0 || view.h <= 0) return {0, 0, 0, 0};
    // Each axis is scaled on its own so the view fills the picture exactly; a view that is not
    // 16:9 is stretched. A view 640 units wide at a letterbox scale of 1.5 has kx = 2 and sx = 3
    // output pixels per unit. The offsets put view.x on the picture's left edge and view.y on its
    // lower edge.
    const float kx = Letterbox::kReferenceWidth / view.w, ky = Letterbox::kReferenceHeight / view.h;
    m.sx = letterbox_.scale * kx;
    m.sy = letterbox_.scale * ky;
    m.ox = letterbox_.offsetX - m.sx * view.x;
    m.oy = letterbox_.offsetY + letterbox_.scale * Letterbox::kReferenceHeight + m.sy * view.y;
    return m;
}

// ---------------------------------------------------------------------------------------------
// The frame

void SdlRenderer::OnRender() {
    // Disabled or detached, the frame count stands still as well, so pages do not age.
    if (!enabled || !renderer_) return;
    if (window_ || drawEachFrame_) {
        DrawFrame();
        // An offscreen surface has no screen to be shown on.
        if (window_) SDL_RenderPresent(renderer_);
    }
    // These steps run even when nothing was drawn, so an idle offscreen target still ages its
    // caches and pages. The age check comes once in 60 frames, so a page can outstay
    // textureKeepFrames by up to 59.
    texts_.EndFrame();
    bakes_.EndFrame();
    // Pages left undrawn for a while (a closed screen's pictures) are dropped until drawn again.
    if (++frame_ % 60 == 0 && textureKeepFrames > 0) DropRemakeableTextures(textureKeepFrames);
}

// Leaves the finished picture unpresented: OnRender presents it, while Capture reads it back.
void SdlRenderer::DrawFrame() {
    if (!renderer_) return;
    stats_ = {};
    UpdateOutputSize();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Black over the whole output makes the bars; the fill further down then covers only the
    // picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (SDL_RenderClear(renderer_) != 0) Fail("clearing");
    if (letterbox_.scale <= 0) return;  // minimised: nothing to see

    // Modules are looked up, never made here: the engine is walking its module list.
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    RenderWorld* world = engine ? engine->FindModule<RenderWorld>() : nullptr;
    UIWorld* ui = engine ? engine->FindModule<UIWorld>() : nullptr;
    // Without a render world or a main camera the background is black and only the screen UI is
    // drawn.
    Camera* camera = world ? Camera::main() : nullptr;

    // The edges are cut to whole pixels here and kept as floats for the overlap tests. Being whole
    // numbers, they lose nothing when ClipTo and RestorePictureClip cast them back.
    SDL_Rect picture{static_cast<int>(letterbox_.offsetX), static_cast<int>(letterbox_.offsetY),
                     static_cast<int>(std::lround(letterbox_.width)),
                     static_cast<int>(std::lround(letterbox_.height))};
    clipLeft_ = static_cast<float>(picture.x);
    clipTop_ = static_cast<float>(picture.y);
    clipRight_ = static_cast<float>(picture.x + picture.w);
    clipBottom_ = static_cast<float>(picture.y + picture.h);
    const Color bg = camera ? camera->backgroundColor : Color::Black();
    // The background is painted opaque whatever alpha the camera's colour has.
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderFillRect(renderer_, &picture);
    // The clip was lifted directly through SDL above, so SetClip's memory of it must go too.
    // Otherwise an equal box would be taken as already set and the picture would stay unclipped.
    clipSet_ = false;
    SetClip({picture.x, picture.y, picture.w, picture.h});

    if (camera) {
        const ViewMap map = WorldMap(*camera);
        world->WorldDrawListInto(worldItems_);
        // List order is paint order, so a later sprite can cover an earlier world canvas.
        for (const WorldDrawItem& item : worldItems_) {
            if (item.sprite) {
                // A canvas drawn just before may have left the clip narrowed to one of its masks.
                RestorePictureClip();
                DrawSprite(*item.sprite, map);
            } else if (item.canvas && ui) {
                // The list is a reused member and the call appends to it, so it has to be emptied
                // first.
                uiItems_.clear();
                ui->AppendDrawList(*item.canvas, uiItems_);
                for (const UIDrawItem& d : uiItems_) DrawUI(d, map);
            }
        }
    }
    // The screen UI comes last to lie over the world, and it needs no camera.
    if (ui) {
        const ViewMap map = ScreenMap();
        uiItems_.clear();
        ui->AppendScreenDrawList(uiItems_);
        for (const UIDrawItem& d : uiItems_) DrawUI(d, map);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
}

void SdlRenderer::RestorePictureClip() {
    SetClip({static_cast<int>(clipLeft_), static_cast<int>(clipTop_),
             static_cast<int>(clipRight_ - clipLeft_), static_cast<int>(clipBottom_ - clipTop_)});
}

// ---------------------------------------------------------------------------------------------
// Sprites

void SdlRenderer::DrawSprite(const SpriteRenderer& r, const ViewMap& map) {
    // SDL copies take an upright rectangle, an angle and flips, so the four world corners are
    // turned into that form here. Sprites without texture, area or opacity are skipped before the
    // quad is worked out.
    const Sprite* sprite = r.sprite.get();
    if (!sprite || !sprite->texture || sprite->w <= 0 || sprite->h <= 0 || r.color.a <= 0) return;
    const SpriteQuad q = r.WorldQuad();
    Vector2 c[4];
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        c[i] = map.Apply(q.corners[i]);
        minX = std::min(minX, c[i].x), maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y), maxY = std::max(maxY, c[i].y);
    }
    // Tests the box around the turned quad; one that only touches the picture's edge counts as
    // outside.
    if (maxX <= clipLeft_ || minX >= clipRight_ || maxY <= clipTop_ || minY >= clipBottom_) return;

    // The quad's edges in output pixels: u along the sprite's bottom edge, v up its left edge.
    Vector2 u = c[1] - c[0], v = c[3] - c[0];
    const float w = u.Length(), h = v.Length();
    // An edge this short has no direction to take an angle from.
    if (w < 0.01f || h < 0.01f) return;
    // On screen (y down) an unmirrored quad turns clockwise from u to v; a negative scale mirrors
    // it, which SDL draws as the opposite edge direction plus a horizontal flip.
    const bool mirrored = u.x * v.y - u.y * v.x > 0;
    if (mirrored) u = u * -1.0f;
    const double angle = std::atan2(u.y, u.x) * 180.0 / kPi;
    int flip = SDL_FLIP_NONE;
    // A sprite's own horizontal flip and a mirrored quad cancel each other.
    if (r.flipX != mirrored) flip |= SDL_FLIP_HORIZONTAL;
    if (r.flipY) flip |= SDL_FLIP_VERTICAL;

    // SDL turns a copy about the middle of its rectangle, so the upright rectangle is placed
    // around the quad's centre.
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
    const SDL_Rect src{sprite->x, sprite->y, sprite->w, sprite->h};
    Blit(*sprite->texture, src, centre.x - w / 2, centre.y - h / 2, w, h, angle, flip, r.color,
         "drawing a sprite");
    ++stats_.sprites;
}

// Draws part of a page in one of three ways: from a baked copy, 1:1 from the page, or scaled and
// tinted by SDL. The first two are for the software renderer with bakeSprites on; a picture that
// needs a bake but gets none falls through to the third. x and y are the upper-left corner before
// turning, and the angle is in degrees, clockwise.
void SdlRenderer::Blit(Texture& texture, const SDL_Rect& src, float x, float y, float w, float h,
                       double angle, int flip, const Color& tint, const char* what) {
    const bool turned = std::fabs(angle) >= 0.01;
    const Uint8 cr = Channel(tint.r), cg = Channel(tint.g), cb = Channel(tint.b),
                ca = Channel(tint.a);
    const Image& img = texture.image;
    // A page held as a pixel source is baked from the source itself, a 1:1 drawing of a small
    // part of it as a plain cut: the page is then uploaded whole only for what bakes cannot take.
    const bool fromSource = img.pixels.empty() && texture.source && !img.empty();
    SDL_Texture* tex = nullptr;
    if (software_ && bakeSprites) {
        // Whole output pixels: the baked copy is blitted 1:1.
        const int dw = static_cast<int>(std::lround(w)), dh = static_cast<int>(std::lround(h));
        // The AND of the four bytes is 255 only if each of them is, meaning no tint and full
        // opacity. The angle is left out because turning happens when the copy is drawn.
        const bool plain =
            dw == src.w && dh == src.h && flip == SDL_FLIP_NONE && (cr & cg & cb & ca) == 255;
        // A picture one pixel tall (or wide) stretched far, a gradient, repeats one row (or
        // column): a band of it is baked and drawn as a stack of bands, not a whole copy.
        const bool rowBands = !turned && src.h == 1 && dh > kBandPixels;
        // A single pixel stretched both ways counts as rows, so at most one of the two flags is
        // set. Turned pictures are excluded because bands are stacked along the output's own axes.
        const bool columnBands = !turned && !rowBands && src.w == 1 && dw > kBandPixels;
        // A 256 x 1 strip drawn at 300 x 500 is baked at 300 x 64.
        const int bakeW = columnBands ? kBandPixels : dw, bakeH = rowBands ? kBandPixels : dh;
        // Holds what changes the baked pixels: source part, size, flips and tint. The angle is not
        // among them, so a sprite that only turns can go on using one bake.
        SpriteBake bake{.x = src.x,
                        .y = src.y,
                        .w = src.w,
                        .h = src.h,
                        .drawW = bakeW,
                        .drawH = bakeH,
                        .flipX = (flip & SDL_FLIP_HORIZONTAL) != 0,
                        .flipY = (flip & SDL_FLIP_VERTICAL) != 0,
                        .r = cr,
                        .g = cg,
                        .b = cb,
                        .a = ca};
        // A cut of most of a page would hold the page twice over in the bakes' budget.
        const bool cut = plain && 2 * int64_t(src.w) * int64_t(src.h) <=
                                      int64_t(img.width) * int64_t(img.height);
        // A cut may take up to half the page: from 1024 x 1024 a part of 512 x 1024 still counts,
        // one of 600 x 1024 does not and is drawn from the uploaded page. The 64-bit products keep
        // large pages from overflowing.
        SDL_Texture* baked = nullptr;
        if (fromSource && (!plain || cut)) {
            // The pixels serial is used since the page may never have been uploaded and would then
            // have no upload serial.
            bake.source = PixelsSerialOf(texture);
            baked = bakes_.Get(renderer_, bake, *texture.source, img.width, img.height);
        }
        // With no copy so far the page itself is needed. Ordinary pages are baked from their
        // texture here; a page with a source is not tried a second time and is drawn from its
        // upload.
        if (!baked) {
            uint64_t serial = 0;
            tex = TextureFor(texture, &serial);
            if (!tex) return;
            if (!plain && !fromSource) {
                bake.source = serial;
                baked = bakes_.Get(renderer_, bake, tex);
            }
        }
        if (baked && (rowBands || columnBands)) {
            DrawBands(baked, std::round(x + w / 2 - dw / 2.0f), std::round(y + h / 2 - dh / 2.0f),
                      dw, dh, rowBands, what);
            return;
        }
        if (plain || baked) {
            // The rounded size is centred on the exact middle before the corner is rounded. With x
            // = 10.3, w = 20.6 and dw = 21 the corner is 10.3 + 10.3 - 10.5 = 10.1, so 10.
            const SDL_FRect dst{std::round(x + w / 2 - dw / 2.0f),
                                std::round(y + h / 2 - dh / 2.0f), static_cast<float>(dw),
                                static_cast<float>(dh)};
            SDL_Texture* from = baked ? baked : tex;
            const SDL_Rect* part = baked ? nullptr : &src;
            if (!baked) {
                // Colour and alpha settings stay on a texture between draws, so a tint left by an
                // earlier draw must be undone. Baked copies already carry the tint in their
                // pixels.
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
            }
            // Flips are part of the bake, and a plain copy has none, so only the angle is left for
            // SDL.
            const int rc = turned ? SDL_RenderCopyExF(renderer_, from, part, &dst, angle, nullptr,
                                                      SDL_FLIP_NONE)
                                  : SDL_RenderCopyF(renderer_, from, part, &dst);
            if (rc != 0) Fail(what);
            return;
        }
    }
    if (!tex) tex = TextureFor(texture);
    if (!tex) return;
    // Here the rectangle keeps its fractions, and SDL does the scaling, tinting, flipping and
    // turning.
    const SDL_FRect dst{x, y, w, h};
    SDL_SetTextureColorMod(tex, cr, cg, cb);
    SDL_SetTextureAlphaMod(tex, ca);
    const int rc = (flip == SDL_FLIP_NONE && !turned)
                       ? SDL_RenderCopyF(renderer_, tex, &src, &dst)
                       : SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr,
                                           static_cast<SDL_RendererFlip>(flip));
    if (rc != 0) Fail(what);
}

// Lays the band end to end along the long side. A height of 150 takes bands at 0, 64 and 128, the
// last one 22 rows high. Each copy may start at the band's first row or column because the picture
// repeats along that side.
void SdlRenderer::DrawBands(SDL_Texture* band, float x, float y, int w, int h, bool rows,
                            const char* what) {
    const int length = rows ? h : w;
    for (int at = 0; at < length; at += kBandPixels) {
        const int size = std::min(kBandPixels, length - at);
        const SDL_Rect part{0, 0, rows ? w : size, rows ? size : h};
        const SDL_FRect dst{rows ? x : x + static_cast<float>(at),
                            rows ? y + static_cast<float>(at) : y, static_cast<float>(part.w),
                            static_cast<float>(part.h)};
        // A long gradient can reach far beyond the picture, and each copy skipped saves the
        // software renderer work.
        if (dst.x >= clipRight_ || dst.y >= clipBottom_ || dst.x + dst.w <= clipLeft_ ||
            dst.y + dst.h <= clipTop_)
            continue;  // outside the picture
        if (SDL_RenderCopyF(renderer_, band, &part, &dst) != 0) Fail(what);
    }
}

// ---------------------------------------------------------------------------------------------
// UI

void SdlRenderer::DrawUI(const UIDrawItem& item, const ViewMap& map) {
    if (!ClipTo(item, map)) return;
    if (item.kind == UIDrawItem::Kind::Image && item.image) DrawUIImage(item, map);
    if (item.kind == UIDrawItem::Kind::Text && item.text) DrawUIText(item, map);
}

// Returns false when nothing of the item can show; the clip is then left as it was.
bool SdlRenderer::ClipTo(const UIDrawItem& item, const ViewMap& map) {
    // The picture, cut further by the item's masks; whole output pixels, as SDL clips.
    int left = static_cast<int>(clipLeft_), top = static_cast<int>(clipTop_);
    int right = static_cast<int>(clipRight_), bottom = static_cast<int>(clipBottom_);
    if (item.clipped) {
        // Mapping flips y, so the mask's lower corner gets the larger output row; min and max put
        // the edges back in order.
        const Vector2 a = map.Apply({item.clip.x, item.clip.y});
        const Vector2 b = map.Apply({item.clip.x + item.clip.w, item.clip.y + item.clip.h});
        left = std::max(left, static_cast<int>(std::lround(std::min(a.x, b.x))));
        right = std::min(right, static_cast<int>(std::lround(std::max(a.x, b.x))));
        top = std::max(top, static_cast<int>(std::lround(std::min(a.y, b.y))));
        bottom = std::min(bottom, static_cast<int>(std::lround(std::max(a.y, b.y))));
    }
    if (right <= left || bottom <= top) return false;
    SetClip({left, top, right - left, bottom - top});
    return true;
}

// Skips the SDL call when the box is unchanged, which is common from one UI item to the next. This
// holds only as long as code that sets the clip directly also clears clipSet_.
void SdlRenderer::SetClip(const PixelBox& box) {
    if (clipSet_ && box == clip_) return;
    const SDL_Rect r{box.x, box.y, box.w, box.h};
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = box;
    clipSet_ = true;
}

// One copy from page to output, so Glow can treat a whole image and the pieces of a sliced one
// alike.
struct SdlRenderer::GlowCopy {
    SDL_Rect src;
    SDL_FRect dst;
};

void SdlRenderer::DrawUIImage(const UIDrawItem& item, const ViewMap& map) {
    const Color col = item.color;
    if (col.a <= 0 || item.rect.w <= 0 || item.rect.h <= 0) return;
    // Lower-left and upper-right corners in output pixels (y down).
    const Vector2 a = map.Apply({item.rect.x, item.rect.y});
    const Vector2 b = map.Apply({item.rect.x + item.rect.w, item.rect.y + item.rect.h});
    const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                        std::fabs(b.y - a.y)};
    if (dst.x >= clipRight_ || dst.y >= clipBottom_ || dst.x + dst.w <= clipLeft_ ||
        dst.y + dst.h <= clipTop_)
        return;

    const Sprite* sprite = item.image->sprite.get();
    if (!sprite || !sprite->texture) {
        // An image without a sprite is a plain rectangle of its colour. Blending has to be
        // switched on because DrawFrame left fills on SDL_BLENDMODE_NONE, which would ignore the
        // alpha.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Channel(col.r), Channel(col.g), Channel(col.b),
                               Channel(col.a));
        if (SDL_RenderFillRectF(renderer_, &dst) != 0) Fail("filling a rectangle");
        ++stats_.images;
        return;
    }
    // The sliced path adds its own glow and counts the image itself.
    if (item.image->sliced()) {
        DrawSlicedImage(item, *sprite, dst.x, dst.y, dst.w, dst.h, map);
        return;
    }
    // The fraction counts from the sprite's lower-left corner; texture rows count from the top.
    const Rect f = item.spriteFraction;
    // Showing the lowest quarter of a 40-row sprite at y = 100 means f.y = 0 and f.h = 0.25, so sy
    // = 100 + 0.75 * 40 = 130 with a height of 10.
    const float sx = sprite->x + f.x * sprite->w;
    const float sy = sprite->y + (1 - f.y - f.h) * sprite->h;
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                 static_cast<int>(std::lround(f.w * sprite->w)),
                 static_cast<int>(std::lround(f.h * sprite->h))};
    // A fraction that rounds to no pixels, such as a nearly empty bar, draws nothing.
    if (src.w <= 0 || src.h <= 0) return;
    // A turned image (a wheel's piece) turns about its centre; the screen's y points down.
    Blit(*sprite->texture, src, dst.x, dst.y, dst.w, dst.h, -item.angle, SDL_FLIP_NONE, col,
         "drawing an image");
    if (item.glow > 0) {
        const GlowCopy whole{src, dst};
        Glow(*sprite->texture, item.glow, col.a, &whole, 1);
    }
    ++stats_.images;
}

// Draws the picture a second time, adding its light to what is already there. A glow of 0.5 adds
// about half the picture's brightness, values above 1 count as 1, and `alpha` fades the light with
// the image. It reads the page's own texture, so a page that was only baked from its source gets
// uploaded here.
void SdlRenderer::Glow(Texture& texture, float glow, float alpha, const GlowCopy* copies,
                       int count) {
    SDL_Texture* tex = TextureFor(texture);
    if (!tex) return;
    const Uint8 g = Channel(std::min(glow, 1.f));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(tex, g, g, g);
    SDL_SetTextureAlphaMod(tex, Channel(alpha));
    for (int i = 0; i < count; ++i)
        if (SDL_RenderCopyF(renderer_, tex, &copies[i].src, &copies[i].dst) != 0)
            Fail("lighting an image");
    // The texture is shared by whatever else draws from this page, and later copies would add
    // light too if the mode stayed. The tint can be left, since each path that draws from a page
    // sets its own.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawSlicedImage(const UIDrawItem& item, const Sprite& sprite, float x, float y,
                                  float w, float h, const ViewMap& map) {
    // A sprite pixel is a canvas unit at the corners, as a whole picture drawn at its size; a
    // scaled element (a box popping up) scales its corners with it.
    const NineSliceCut cut = CutNineSlice(sprite, x, y, w, h, item.scale * std::fabs(map.sx),
                                          item.scale * std::fabs(map.sy));
    // Each piece is drawn by its own Blit and so may get its own bake.
    for (int i = 0; i < cut.count; ++i) {
        const NineSlicePiece& p = cut.pieces[size_t(i)];
        const SDL_Rect src{p.srcX, p.srcY, p.srcW, p.srcH};
        Blit(*sprite.texture, src, p.x, p.y, p.w, p.h, 0, SDL_FLIP_NONE, item.color,
             "drawing a sliced image");
    }
    if (item.glow > 0) {
        // Room for a 3 x 3 grid; cut.count must not exceed 9.
        GlowCopy pieces[9];
        for (int i = 0; i < cut.count; ++i) {
            const NineSlicePiece& p = cut.pieces[size_t(i)];
            pieces[i] = {{p.srcX, p.srcY, p.srcW, p.srcH}, {p.x, p.y, p.w, p.h}};
        }
        Glow(*sprite.texture, item.glow, item.color.a, pieces, cut.count);
    }
    ++stats_.images;
}

// Needs an open target, and without one the choice is not remembered. The attempt counts as made
// even if the font fails to open, so EnsureFont does not put the shared locator's font in its
// place.
void SdlRenderer::UseFont(const FontChoice& font) {
    if (!renderer_) return;
    fontTried_ = true;
    textSkipWarned_ = false;  // the first text drawn without a font says so
    texts_.Open(renderer_, font);
}

// Looks for the default font once per target; otherwise a machine without fonts would search again
// for each text in each frame. The warning is given once until UseFont allows it again.
bool SdlRenderer::EnsureFont() {
    if (texts_.isOpen()) return true;
    if (!fontTried_) {
        fontTried_ = true;
        texts_.Open(renderer_, FontLocator::Shared());
    }
    if (!texts_.isOpen() && !textSkipWarned_) {
        textSkipWarned_ = true;
        spdlog::warn("TEXT: no usable font; texts are not drawn");
    }
    return texts_.isOpen();
}

void SdlRenderer::DrawUIText(const UIDrawItem& item, const ViewMap& map) {
    const Text& text = *item.text;
    // The font is asked for last, so empty or invisible texts do not start a search.
    if (text.text.empty() || item.color.a <= 0 || !EnsureFont()) return;
    // Text is rasterised at its final output size, not scaled afterwards: font size 24 at a map
    // scale of 1.5 is made at 36 pixels.
    const float unitsToPx = map.sy * item.scale;
    const Vector2 topLeft = map.Apply({item.rect.x, item.rect.y + item.rect.h});
    const float rectW = item.rect.w * map.sx, rectH = item.rect.h * map.sy;
    const Vector2 factors = text.AlignmentFactors();

    TextLayout layout;
    layout.pixelSize = static_cast<int>(std::lround(text.fontSize * unitsToPx));
    if (layout.pixelSize < 1) return;
    // A wrap width of 0 stands for no wrapping; otherwise lines break at the rectangle's width in
    // output pixels.
    layout.wrapWidth = text.wrap ? static_cast<int>(std::floor(rectW + 0.5f)) : 0;
    layout.align = LineAlignOf(factors.x);
    layout.bold = text.fontStyle == FontStyle::Bold;
    layout.lineSpacing = text.lineSpacing;
    const RasterText* fill = texts_.Get(text.text, layout);
    if (!fill || !fill->texture) return;

    // The block sits in the rectangle by the alignment; whole pixels keep glyphs sharp.
    const float x = std::round(topLeft.x + (rectW - fill->width) * factors.x);
    const float y = std::round(topLeft.y + (rectH - fill->height) * (1 - factors.y));
    if (x >= clipRight_ || y >= clipBottom_ || x + fill->width <= clipLeft_ ||
        y + fill->height <= clipTop_)
        return;

    const int outline = static_cast<int>(std::lround(text.outlineWidth * unitsToPx));
    if (text.outlineColor.a > 0 && outline > 0) {
        TextLayout ol = layout;
        ol.outline = outline;
        // The outline is a raster of its own, drawn first so that the fill covers its inner part.
        // `fill` is used again afterwards, so this second Get must not invalidate the first
        // result.
        if (const RasterText* edge = texts_.Get(text.text, ol); edge && edge->texture) {
            const Color oc = text.outlineColor;
            SDL_SetTextureColorMod(edge->texture, Channel(oc.r), Channel(oc.g), Channel(oc.b));
            // Multiplying by the item's alpha makes outline and fill fade together.
            SDL_SetTextureAlphaMod(edge->texture, Channel(oc.a * item.color.a));
            // The outlined raster carries a margin of `outline` pixels on each side; moving it
            // back by that much lines its glyphs up with the fill.
            const SDL_FRect d{x - outline, y - outline, static_cast<float>(edge->width),
                              static_cast<float>(edge->height)};
            if (SDL_RenderCopyF(renderer_, edge->texture, nullptr, &d) != 0)
                Fail("drawing a text outline");
        }
    }
    SDL_SetTextureColorMod(fill->texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(fill->texture, Channel(item.color.a));
    const SDL_FRect d{x, y, static_cast<float>(fill->width), static_cast<float>(fill->height)};
    if (SDL_RenderCopyF(renderer_, fill->texture, nullptr, &d) != 0) Fail("drawing a text");
    ++stats_.texts;
}

// ---------------------------------------------------------------------------------------------
// Screenshots

Image SdlRenderer::Capture() {
    // Draws a frame of its own, so it works for targets that do not draw each frame. The image
    // comes back empty if there is no target, no output area or the read fails. It covers the
    // whole output, black bars included.
    Image out;
    if (!renderer_) return out;
    DrawFrame();
    if (outputW_ <= 0 || outputH_ <= 0) return out;
    std::vector<Uint32> argb(size_t(outputW_) * size_t(outputH_));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                             outputW_ * 4) != 0) {
        Fail("reading the picture back");
        return out;
    }
    out = Image(outputW_, outputH_);
    for (size_t i = 0; i < argb.size(); ++i) {
        // The alpha is in the top byte: 0x80FF4010 unpacks to r 255, g 64, b 16, a 128.
        const Uint32 p = argb[i];
        out.pixels[i] = Rgba8{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                              static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }
    return out;
}

namespace {

// An SDL stream that writes into a growing string, so a PNG can be made in memory.
struct StringStream {
    // Borrowed: the string has to outlive the stream that writes into it.
    std::string* bytes;
    size_t pos = 0;
};

// The stream keeps a pointer to `target`, which must stay in place until the stream is closed.
// Returns null if SDL cannot allocate one.
SDL_RWops* OpenStringStream(StringStream& target) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &target;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<StringStream*>(ctx->hidden.unknown.data1)->bytes->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<StringStream*>(ctx->hidden.unknown.data1);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->pos)
                                                    : static_cast<Sint64>(s->bytes->size());
        // Positions before the start are refused. Going past the end is allowed, and the next
        // write fills the gap with zero bytes as the string grows.
        if (base + offset < 0) return -1;
        s->pos = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(s->pos);
    };
    // The stream is for writing only; zero items tells a reader there is nothing.
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* s = static_cast<StringStream*>(ctx->hidden.unknown.data1);
        const size_t n = size * count;
        // Grows only as far as needed, so a write after seeking back replaces bytes in place. With
        // 10 bytes held, writing 4 at position 8 gives 12.
        if (s->bytes->size() < s->pos + n) s->bytes->resize(s->pos + n);
        std::memcpy(s->bytes->data() + s->pos, data, n);
        s->pos += n;
        // SDL expects the number of items written here, not of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees only the stream; the string and its bytes stay with the caller.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::string> SdlRenderer::ScreenshotPng() {
    Image img = Capture();
    if (img.empty()) {
        spdlog::error("RENDER: no picture to make a screenshot of");
        return std::nullopt;
    }
    // The surface borrows img's pixels instead of copying them, so img must live until the surface
    // is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.pixels.data(), img.width, img.height,
                                                        32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        spdlog::error("RENDER: screenshot: {}", SDL_GetError());
        return std::nullopt;
    }
    std::string bytes;
    StringStream stream{&bytes};
    SDL_RWops* rw = OpenStringStream(stream);
    // With freedst set, the save closes the stream whether or not it succeeds, so it is not closed
    // again here.
    const bool ok = rw && IMG_SavePNG_RW(s, rw, /*freedst=*/1) == 0;
    SDL_FreeSurface(s);
    if (!ok) {
        spdlog::error("RENDER: encoding the screenshot failed: {}", IMG_GetError());
        return std::nullopt;
    }
    return bytes;
}

// The PNG is finished before the file is opened, so a failed capture does not empty an existing
// file.
bool SdlRenderer::SaveScreenshot(const std::string& path) {
    const std::optional<std::string> png = ScreenshotPng();
    if (!png) return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    // With an item size of 1 the result counts bytes, and a short write shows as a smaller number.
    bool ok = file && SDL_RWwrite(file, png->data(), 1, png->size()) == png->size();
    // Closing may write out buffered data, so an error there also means the file is incomplete.
    if (file && SDL_RWclose(file) != 0) ok = false;
    if (!ok) spdlog::error("RENDER: writing the screenshot {} failed: {}", path, SDL_GetError());
    return ok;
}

}  // namespace eng
