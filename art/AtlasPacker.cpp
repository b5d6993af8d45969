// Shelf packing into pages, with gutters that repeat each picture's border.
#include "art/AtlasPacker.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <map>
#include <numeric>
#include <utility>

namespace art {

namespace {

std::atomic<PagePixels> g_pagePixels{PagePixels::Full};  // read by painting threads

// A page held as its packed pictures: the renderer asks for bands of rows at upload.
class PackedPage final : public eng::TexturePixelSource {
public:
    struct Piece {
        std::shared_ptr<const PackedPicture> picture;
        int x = 0, y = 0;  // top-left corner of the picture with its gutter, page pixels
    };
    PackedPage(int width, std::vector<Piece> pieces) : width_(width), pieces_(std::move(pieces)) {
        for (const Piece& p : pieces_) {
            // FillArgb clips rows but not columns, so a piece reaching past the right edge would
            // write into the next row.
            assert(p.x >= 0 && p.x + p.picture->width() <= width_);
            bytes_ += p.picture->bytes();
        }
    }

    void FillArgb(int y, int rows, uint32_t* out, int pitchBytes) const override {
        auto row = [&](int r) {
            return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(out) +
                                               size_t(r) * size_t(pitchBytes));
        };
        for (int r = 0; r < rows; ++r) std::memset(row(r), 0, size_t(width_) * 4);
        for (const Piece& p : pieces_) {
            const int top = std::max(y, p.y),
                      bottom = std::min(y + rows, p.y + p.picture->height());
            for (int py = top; py < bottom; ++py) p.picture->DecodeRow(py - p.y, row(py - y) + p.x);
        }
    }
    void FillArgbSpan(int y, int x, int width, uint32_t* out) const override {
        std::memset(out, 0, size_t(width) * 4);
        for (const Piece& p : pieces_) {
            if (y < p.y || y >= p.y + p.picture->height()) continue;
            const int from = std::max(x, p.x), to = std::min(x + width, p.x + p.picture->width());
            if (from < to) p.picture->DecodeSpan(y - p.y, from - p.x, to - from, out + (from - x));
        }
    }
    size_t bytes() const override { return bytes_; }

private:
    int width_;
    std::vector<Piece> pieces_;
    size_t bytes_ = 0;
};

}  // namespace

// The mode is a plain variable without a lock, and Pack reads it repeatedly, so it must not change
// while a Pack runs.
void AtlasPacker::SetPagePixels(PagePixels mode) {
    g_pagePixels = mode;
}

PagePixels AtlasPacker::pagePixels() {
    return g_pagePixels;
}

void AtlasPacker::KeepPagePixels(bool keep) {
    g_pagePixels = keep ? PagePixels::Full : PagePixels::None;
}

bool AtlasPacker::keepsPagePixels() {
    return g_pagePixels != PagePixels::None;
}

AtlasPacker::AtlasPacker(const AtlasPacker::Def& def) : def_(def) {
    assert(def.pageSize > 0);
}

int AtlasPacker::Add(std::string name, Picture picture, std::string group) {
    return Add(std::move(name), std::move(picture), nullptr, std::move(group));
}

int AtlasPacker::Add(std::string name, Picture picture, std::shared_ptr<const PackedPicture> packed,
                     std::string group) {
    assert(!picture.image.empty());
    // A packed picture carries its gutter on both sides: with gutter 2, a 100 x 40 picture must
    // arrive as 104 x 44, because Pack places it at the gutter's corner.
    assert(!packed || (packed->width() == picture.image.width + 2 * def_.gutter &&
                       packed->height() == picture.image.height + 2 * def_.gutter));
    Item it{std::move(name), std::move(group), std::move(picture), std::move(packed)};
    // Read from it.picture, since the parameter has been moved from. Sprites and fillRatio need
    // these sizes after Pack has emptied the image.
    it.w = it.picture.image.width, it.h = it.picture.image.height;
    items_.push_back(std::move(it));
    return int(items_.size()) - 1;
}

namespace {

// The picture that opens a shelf fixes its height h; x is the next free column.
struct Shelf {
    int y, h, x;
};
struct Page {
    int w, h;
    std::vector<Shelf> shelves;
    int used = 0;
    // The page cut to what it holds: unused rows and columns go.
    int width() const {
        // A page without shelves holds one oversized picture and keeps its full width. Otherwise
        // the right edge is rounded up to a multiple of 4, capped at w: 1001 becomes 1004.
        int right = shelves.empty() ? w : 0;
        for (const Shelf& s : shelves) right = std::max(right, s.x);
        return std::max(1, std::min(w, (right + 3) / 4 * 4));
    }
    int height() const { return std::max(1, std::min(h, (used + 3) / 4 * 4)); }
};
struct Place {
    int page = -1, x = 0, y = 0;
};

// Shelf packing of one group (sizes with gutters, tallest first) onto pages `width` wide and at
// most `maxHeight` tall; a picture too big for that gets a page of its own size.
std::vector<Page> ShelfPack(const std::vector<std::pair<int, int>>& sizes, int width, int maxHeight,
                            std::vector<Place>& places) {
    std::vector<Page> pages;
    places.assign(sizes.size(), {});
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        if (w > width || h > maxHeight) {
            pages.push_back({w, h, {}, h});
            places[i] = {int(pages.size()) - 1, 0, 0};
            continue;
        }
        bool placed = false;
        // First fit: the shelves of a page are tried top to bottom, then a new shelf below them,
        // before moving to the next page.
        for (size_t p = 0; p < pages.size() && !placed; ++p) {
            Page& page = pages[p];
            // An oversized page that is only too tall passes this test, but it has no shelves and
            // used equals h, so nothing can join it.
            if (page.w != width) continue;  // an oversized picture's own page
            for (Shelf& s : page.shelves) {
                if (h <= s.h && s.x + w <= page.w) {
                    places[i] = {int(p), s.x, s.y};
                    s.x += w;
                    placed = true;
                    break;
                }
            }
            if (!placed && page.used + h <= page.h) {
                page.shelves.push_back({page.used, h, w});
                places[i] = {int(p), 0, page.used};
                page.used += h;
                placed = true;
            }
        }
        if (!placed) {
            pages.push_back({width, maxHeight, {{0, h, w}}, h});
            places[i] = {int(pages.size()) - 1, 0, 0};
        }
    }
    return pages;
}

}  // namespace

void AtlasPacker::Pack() {
    std::vector<Page> pages;
    const int g = def_.gutter;

    // Groups in the order they first appear; tallest first within a group.
    std::map<std::string, size_t> groupRank;
    for (Item& it : items_) {
        if (def_.ownPagePixels > 0 && int64_t(it.w) * it.h >= def_.ownPagePixels)
            it.group += "\n" + it.name;  // a group of its own
        groupRank.emplace(it.group, groupRank.size());
    }
    std::vector<std::vector<size_t>> groups(groupRank.size());
    for (size_t i = 0; i < items_.size(); ++i) groups[groupRank[items_[i].group]].push_back(i);
    for (std::vector<size_t>& members : groups) {
        std::stable_sort(members.begin(), members.end(), [&](size_t a, size_t b) {
            const Item &ia = items_[a], &ib = items_[b];
            if (ia.h != ib.h) return ia.h > ib.h;
            return ia.w > ib.w;
        });
        std::vector<std::pair<int, int>> sizes;
        for (size_t i : members) sizes.emplace_back(items_[i].w + 2 * g, items_[i].h + 2 * g);
        // A small group packs tighter on narrower pages (no narrower than its widest picture):
        // the width that needs the least area wins, the widest on a tie.
        std::vector<Page> best;
        std::vector<Place> bestPlaces;
        double bestArea = 0;
        int widest = 0;  // of the pictures that fit a page
        for (const auto& [w, h] : sizes)
            if (w <= def_.pageSize) widest = std::max(widest, w);
        const int narrowest = std::min(def_.pageSize, std::max(64, widest));
        for (int width = def_.pageSize; width >= narrowest; width = width * 3 / 4) {
            std::vector<Place> places;
            std::vector<Page> trial = ShelfPack(sizes, width, def_.pageSize, places);
            double area = 0;
            for (const Page& p : trial) area += double(p.width()) * p.height();
            if (best.empty() || area < bestArea)
                best = std::move(trial), bestPlaces = std::move(places), bestArea = area;
        }
        const int first = int(pages.size());
        for (size_t k = 0; k < members.size(); ++k) {
            Item& it = items_[members[k]];
            it.page = first + bestPlaces[k].page;
            it.x = bestPlaces[k].x + g, it.y = bestPlaces[k].y + g;
        }
        pages.insert(pages.end(), best.begin(), best.end());
    }

    // Page by page: a page's pixels are made (or its packed pictures gathered), its pictures
    // copied in and freed, then the next.
    std::vector<std::vector<size_t>> onPage(pages.size());
    for (size_t i = 0; i < items_.size(); ++i) onPage[size_t(items_[i].page)].push_back(i);
    pages_.clear();
    for (size_t p = 0; p < pages.size(); ++p) {
        auto tex = std::make_shared<eng::Texture>();
        tex->name = def_.pageName + "_" + std::to_string(p);
        const int width = pages[p].width(), height = pages[p].height();
        tex->image.width = width;
        tex->image.height = height;
        if (g_pagePixels == PagePixels::Full) tex->image = eng::Image(width, height);
        std::vector<PackedPage::Piece> pieces;
        for (size_t i : onPage[p]) {
            Item& it = items_[i];
            if (g_pagePixels == PagePixels::Full) {
                Blit(tex->image, it);
            } else if (g_pagePixels == PagePixels::Packed) {
                if (!it.packed) it.packed = std::make_shared<PackedPicture>(it.picture.image, g);
                pieces.push_back({std::move(it.packed), it.x - g, it.y - g});
            }
            it.picture.image = eng::Image();  // copied: free it now
            it.packed.reset();
        }
        if (g_pagePixels == PagePixels::Packed)
            tex->source = std::make_shared<PackedPage>(width, std::move(pieces));
        pages_.push_back(std::move(tex));
    }
    sprites_.clear();
    for (const Item& it : items_) {
        auto s = std::make_shared<eng::Sprite>();
        s->name = it.name;
        s->texture = pages_[size_t(it.page)];
        s->x = it.x, s->y = it.y;
        s->w = it.w, s->h = it.h;
        s->pivot = it.picture.pivot;
        s->pixelsPerUnit = it.picture.pixelsPerUnit;
        s->border = it.picture.border;
        sprites_.push_back(std::move(s));
    }
}

void AtlasPacker::Blit(eng::Image& page, const Item& it) const {
    const int g = def_.gutter;
    // Pixels win when an item has both forms.
    if (it.picture.image.pixels.empty() && it.packed) {
        // Handed over packed: its rows, gutter included, go in as they are.
        std::vector<uint32_t> row(size_t(it.packed->width()));
        for (int y = 0; y < it.packed->height(); ++y) {
            it.packed->DecodeRow(y, row.data());
            for (int x = 0; x < it.packed->width(); ++x) {
                const uint32_t v = row[size_t(x)];
                // Splits a 0xAARRGGBB value: 0x80FF4020 gives red 255, green 64, blue 32, alpha
                // 128.
                page.at(it.x - g + x, it.y - g + y) = {uint8_t(v >> 16), uint8_t(v >> 8),
                                                       uint8_t(v), uint8_t(v >> 24)};
            }
        }
        return;
    }
    const eng::Image& src = it.picture.image;
    for (int y = -g; y < src.height + g; ++y) {
        int py = it.y + y;
        if (py < 0 || py >= page.height) continue;
        int sy = std::clamp(y, 0, src.height - 1);
        for (int x = -g; x < src.width + g; ++x) {
            int px = it.x + x;
            if (px < 0 || px >= page.width) continue;
            // Clamping makes the gutter: with gutter 2 and width 10, columns -2 and -1 copy column
            // 0, and columns 10 and 11 copy column 9.
            page.at(px, py) = src.at(std::clamp(x, 0, src.width - 1), sy);
        }
    }
}

eng::Image AtlasPacker::ReadPage(const eng::Texture& page) {
    // A page with neither pixels nor a source returns its image as it is, sizes only.
    if (!page.image.pixels.empty() || !page.source) return page.image;
    std::vector<uint32_t> argb(size_t(page.image.width) * size_t(page.image.height));
    page.source->FillArgb(0, page.image.height, argb.data(), page.image.width * 4);
    eng::Image out(page.image.width, page.image.height);
    for (size_t i = 0; i < argb.size(); ++i) {
        const uint32_t v = argb[i];
        out.pixels[i] = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)};
    }
    return out;
}

// Uses recorded sizes, so it works in every mode; before Pack there are no pages and the result is
// 0.
float AtlasPacker::fillRatio() const {
    double area = 0, used = 0;
    for (auto& p : pages_) area += double(p->image.width) * p->image.height;
    for (const Item& it : items_) used += double(it.w) * it.h;
    return area > 0 ? float(used / area) : 0.0f;
}

}  // namespace art
