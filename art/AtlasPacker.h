#pragma once
// AtlasPacker: packs many pictures into a few texture pages and hands back a sprite for each.
// Pictures are placed on shelves, tallest first, with a gutter around each whose pixels repeat the
// picture's border, so linear filtering never pulls in a neighbour (tiles stay seamless). Pictures
// of one group (a map's backdrop, one monster, the lobby's screens) share pages of their own, so
// a scene needs only the pages of the groups it draws.
// Memory: what a page holds follows PagePixels (process-wide, set before the art is painted):
//   Full    pages keep their pixels (tests and previews read them);
//   Packed  pages keep every picture run-length coded (PackedPicture) and make their pixels when a
//           renderer uploads them, straight into the texture (Texture::source): a drawing run
//           holds about a sixth of the pixels, and only the pages its scene draws are uploaded;
//   None    a run that draws nothing: pages keep their sizes and sprites their rectangles, no
//           pixels at all.
// Pictures' pixels are freed once placed, so packing needs little more than the pictures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "art/PackedPicture.h"
#include "art/Sketch.h"
#include "engine/render/Sprite.h"

namespace art {

/// What atlas pages hold (see AtlasPacker).
enum class PagePixels { Full, Packed, None };

class AtlasPacker {
public:
    struct Def {
        int pageSize = 2048;  ///< width and height of every page, pixels
        int gutter = 2;       ///< pixels around each picture (its border repeated)
        /// Pictures of at least this many pixels get a page of their own (it costs nothing
        /// more, and the page is uploaded only when that picture is drawn); 0: never.
        int64_t ownPagePixels = 1 << 18;
        std::string pageName = "art_page";
    };

    AtlasPacker() : AtlasPacker(Def{}) {}
    explicit AtlasPacker(const Def& def);

    /// Queues a picture; the index returned picks its sprite after Pack(). Pictures of the same
    /// `group` share pages; groups take pages in the order they first appear.
    int Add(std::string name, Picture picture, std::string group = {});
    /// Queues a picture already packed with this packer's gutter; `picture` gives its size, pivot
    /// and scale and may hold no pixels.
    int Add(std::string name, Picture picture, std::shared_ptr<const PackedPicture> packed,
            std::string group = {});
    /// Places every queued picture. Pictures larger than a page get a page of their own size.
    void Pack();

    // --- results (after Pack) ---
    eng::SpritePtr sprite(int index) const { return sprites_.at(size_t(index)); }
    const std::vector<std::shared_ptr<eng::Texture>>& pages() const { return pages_; }
    /// Share of the page area covered by pictures (gutters excluded), 0..1.
    float fillRatio() const;
    /// The pixels of a page, whether it keeps them or makes them (empty for PagePixels::None).
    static eng::Image ReadPage(const eng::Texture& page);

    // --- process-wide ---
    /// What pages hold from now on (default Full). Set before the art is painted.
    static void SetPagePixels(PagePixels mode);
    static PagePixels pagePixels();
    /// Full (true) or None (false).
    static void KeepPagePixels(bool keep);
    /// False only for PagePixels::None: then pictures may be handed over as sizes only.
    static bool keepsPagePixels();

private:
    struct Item {
        std::string name, group;
        Picture picture;
        std::shared_ptr<const PackedPicture> packed;
        int page = -1, x = 0, y = 0;
        int w = 0, h = 0;  // the picture's size, kept once its pixels are freed
    };
    void Blit(eng::Image& page, const Item& item) const;

    Def def_;
    std::vector<Item> items_;
    std::vector<eng::SpritePtr> sprites_;
    std::vector<std::shared_ptr<eng::Texture>> pages_;
};

}  // namespace art
