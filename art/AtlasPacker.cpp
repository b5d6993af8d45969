// Shelf packing into pages, with gutters that repeat each picture's border.
#include "art/AtlasPacker.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

namespace art {

namespace {
bool g_keepPagePixels = true;
}  // namespace

void AtlasPacker::KeepPagePixels(bool keep) {
    g_keepPagePixels = keep;
}

bool AtlasPacker::keepsPagePixels() {
    return g_keepPagePixels;
}

AtlasPacker::AtlasPacker(const AtlasPackerDef& def) : def_(def) {
    assert(def.pageSize > 0);
}

int AtlasPacker::Add(std::string name, Picture picture) {
    assert(!picture.image.empty());
    items_.push_back({std::move(name), std::move(picture)});
    return int(items_.size()) - 1;
}

void AtlasPacker::Pack() {
    struct Shelf {
        int y, h, x;
    };
    struct Page {
        int w, h;
        std::vector<Shelf> shelves;
        int used = 0;
    };
    std::vector<Page> pages;
    const int g = def_.gutter;

    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const eng::Image& ia = items_[a].picture.image;
        const eng::Image& ib = items_[b].picture.image;
        if (ia.height != ib.height) return ia.height > ib.height;
        return ia.width > ib.width;
    });

    for (size_t idx : order) {
        Item& it = items_[idx];
        int w = it.picture.image.width + 2 * g, h = it.picture.image.height + 2 * g;
        if (w > def_.pageSize || h > def_.pageSize) {
            pages.push_back({w, h, {}, h});
            it.page = int(pages.size()) - 1, it.x = g, it.y = g;
            continue;
        }
        bool placed = false;
        for (size_t p = 0; p < pages.size() && !placed; ++p) {
            Page& page = pages[p];
            if (page.w != def_.pageSize) continue;  // an oversized picture's own page
            for (Shelf& s : page.shelves) {
                if (h <= s.h && s.x + w <= page.w) {
                    it.page = int(p), it.x = s.x + g, it.y = s.y + g;
                    s.x += w;
                    placed = true;
                    break;
                }
            }
            if (!placed && page.used + h <= page.h) {
                page.shelves.push_back({page.used, h, w});
                it.page = int(p), it.x = g, it.y = page.used + g;
                page.used += h;
                placed = true;
            }
        }
        if (!placed) {
            pages.push_back({def_.pageSize, def_.pageSize, {{0, h, w}}, h});
            it.page = int(pages.size()) - 1, it.x = g, it.y = g;
        }
    }

    // Page by page: a page's pixels are made, its pictures copied in and freed, then the next.
    std::vector<std::vector<size_t>> onPage(pages.size());
    for (size_t i = 0; i < items_.size(); ++i) onPage[size_t(items_[i].page)].push_back(i);
    pages_.clear();
    for (size_t p = 0; p < pages.size(); ++p) {
        auto tex = std::make_shared<eng::Texture>();
        tex->name = def_.pageName + "_" + std::to_string(p);
        tex->releaseAfterUpload = true;
        const int height =
            std::max(1, std::min(pages[p].h, (pages[p].used + 3) / 4 * 4));  // unused rows trimmed
        if (g_keepPagePixels) {
            tex->image = eng::Image(pages[p].w, height);
        } else {
            tex->image.width = pages[p].w;
            tex->image.height = height;
        }
        for (size_t i : onPage[p]) {
            Item& it = items_[i];
            it.w = it.picture.image.width, it.h = it.picture.image.height;
            if (g_keepPagePixels) Blit(tex->image, it);
            it.picture.image = eng::Image();  // copied: free it now
        }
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
        sprites_.push_back(std::move(s));
    }
}

void AtlasPacker::Blit(eng::Image& page, const Item& it) const {
    const eng::Image& src = it.picture.image;
    const int g = def_.gutter;
    for (int y = -g; y < src.height + g; ++y) {
        int py = it.y + y;
        if (py < 0 || py >= page.height) continue;
        int sy = std::clamp(y, 0, src.height - 1);
        for (int x = -g; x < src.width + g; ++x) {
            int px = it.x + x;
            if (px < 0 || px >= page.width) continue;
            page.at(px, py) = src.at(std::clamp(x, 0, src.width - 1), sy);
        }
    }
}

float AtlasPacker::fillRatio() const {
    double area = 0, used = 0;
    for (auto& p : pages_) area += double(p->image.width) * p->image.height;
    for (const Item& it : items_) used += double(it.w) * it.h;
    return area > 0 ? float(used / area) : 0.0f;
}

}  // namespace art
