// Run-length coding of picture rows.
#include "art/PackedPicture.h"

#include <algorithm>
#include <cassert>

namespace art {

namespace {

// Alpha takes the top byte. The coder compares these whole words, so two fully transparent pixels
// of different colour do not join one run.
uint32_t Argb(const eng::Rgba8& p) {
    return uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b);
}

// Runs shorter than this stay inside a plain stretch: a run costs two words.
constexpr int kShortestRun = 3;

}  // namespace

// The image must not be empty. A 10x4 image with a gutter of 2 becomes 14x8.
PackedPicture::PackedPicture(const eng::Image& image, int gutter)
    : width_(image.width + 2 * gutter), height_(image.height + 2 * gutter) {
    assert(!image.empty() && gutter >= 0);
    rowStart_.reserve(size_t(height_) + 1);
    std::vector<uint32_t> row(static_cast<size_t>(width_));
    for (int y = 0; y < height_; ++y) {
        // With gutter 2 and image height 4, rows 0 to 2 read source row 0 and rows 5 to 7 read
        // source row 3.
        const int sy = std::clamp(y - gutter, 0, image.height - 1);
        for (int x = 0; x < width_; ++x)
            row[size_t(x)] = Argb(image.at(std::clamp(x - gutter, 0, image.width - 1), sy));
        rowStart_.push_back(uint32_t(words_.size()));
        int x = 0;
        while (x < width_) {
            int run = 1;
            while (x + run < width_ && row[size_t(x + run)] == row[size_t(x)]) ++run;
            if (run >= kShortestRun) {
                // The low bit marks a run and the rest is its length: five equal pixels give 5 <<
                // 1 | 1 = 11, then one colour word.
                words_.push_back(uint32_t(run) << 1 | 1);
                words_.push_back(row[size_t(x)]);
                x += run;
                continue;
            }
            // A plain stretch, up to the next run worth coding.
            const int from = x;
            // The first pass cannot break, as the run at x was just found too short, so the
            // stretch is never empty. A A B C C C gives 6, A, A, B, then 7, C.
            while (x < width_) {
                int next = 1;
                while (x + next < width_ && row[size_t(x + next)] == row[size_t(x)]) ++next;
                if (next >= kShortestRun) break;
                x += next;
            }
            words_.push_back(uint32_t(x - from) << 1);
            words_.insert(words_.end(), row.begin() + from, row.begin() + x);
        }
    }
    // The closing entry lets the decoders read rowStart_[y + 1] for the last row too.
    rowStart_.push_back(uint32_t(words_.size()));
    words_.shrink_to_fit();
}

void PackedPicture::DecodeRow(int y, uint32_t* out) const {
    assert(y >= 0 && y < height_);
    const uint32_t* w = words_.data() + rowStart_[size_t(y)];
    const uint32_t* end = words_.data() + rowStart_[size_t(y) + 1];
    while (w < end) {
        const uint32_t count = *w >> 1;
        if (*w++ & 1) {
            std::fill_n(out, count, *w++);
        } else {
            std::copy_n(w, count, out);
            w += count;
        }
        out += count;
    }
}

void PackedPicture::DecodeSpan(int y, int x, int count, uint32_t* out) const {
    assert(y >= 0 && y < height_ && x >= 0 && count >= 0 && x + count <= width_);
    const uint32_t* w = words_.data() + rowStart_[size_t(y)];
    const uint32_t* end = words_.data() + rowStart_[size_t(y) + 1];
    const int stop = x + count;
    // Words before column x are stepped over, not written. For x = 4, count = 3 and a first run of
    // 5, from is 4 and to is 5, so one pixel lands in out[0].
    for (int at = 0; w < end && at < stop;) {  // `at`: the column where the word's pixels start
        const int n = static_cast<int>(*w >> 1);
        const bool run = *w++ & 1;
        const int from = std::max(at, x), to = std::min(at + n, stop);
        if (from < to) {
            if (run)
                std::fill_n(out + (from - x), to - from, *w);
            else
                std::copy_n(w + (from - at), to - from, out + (from - x));
        }
        // A run carries one colour word and a plain stretch carries n, whether or not any of it
        // was wanted.
        w += run ? 1 : n;
        at += n;
    }
}

}  // namespace art
