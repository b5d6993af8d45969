#pragma once
// Measures of a mix as a listener's meter gives them: peak, RMS, integrated loudness (LUFS, the
// K-weighted and gated measure of broadcast meters), full-scale bursts, and the share of a
// sound's energy above a frequency. Stereo buffers are interleaved floats in -1..1 at 44100 Hz.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace loudness {

inline constexpr double kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

inline double Db(double linear) {
    return 20 * std::log10(std::max(linear, 1e-12));
}

/// Largest magnitude of any sample.
inline double Peak(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

/// Root mean square over every sample, in dBFS.
inline double RmsDb(const std::vector<float>& s) {
    double sq = 0;
    for (float v : s) sq += static_cast<double>(v) * v;
    return Db(std::sqrt(sq / std::max<size_t>(1, s.size())));
}

/// Runs of samples at full scale, counted once per run and 50 ms apart.
inline int FullScaleBursts(const std::vector<float>& stereo, float fullScale = 32766.5f / 32767) {
    int bursts = 0;
    size_t last = 0;
    bool any = false;
    for (size_t i = 0; i < stereo.size(); ++i) {
        if (std::fabs(stereo[i]) < fullScale) continue;
        const size_t frame = i / 2;
        if (!any || frame - last > static_cast<size_t>(0.05 * kRate)) ++bursts;
        any = true;
        last = frame;
    }
    return bursts;
}

// A second-order section in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Next(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting (a high shelf for the head, a high pass), at 44100 Hz.
inline Biquad KShelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / kRate), vh = std::pow(10, gainDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}
inline Biquad KHighPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / kRate), a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

/// Integrated loudness of a stereo buffer in LUFS: 400 ms blocks every 100 ms, the absolute
/// gate at -70 LUFS and the relative gate 10 LU under the mean.
inline double IntegratedLufs(const std::vector<float>& stereo) {
    const size_t frames = stereo.size() / 2;
    std::vector<double> power(frames);
    for (int ch = 0; ch < 2; ++ch) {
        Biquad shelf = KShelf(), pass = KHighPass();
        for (size_t i = 0; i < frames; ++i) {
            const double y = pass.Next(shelf.Next(stereo[2 * i + ch]));
            power[i] += y * y;
        }
    }
    const size_t block = static_cast<size_t>(0.4 * kRate), hop = block / 4;
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= frames; start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto lufs = [](double meanPower) {
        return -0.691 + 10 * std::log10(std::max(meanPower, 1e-20));
    };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) {
                sum += b;
                ++n;
            }
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    const double relativeGate = lufs(gatedMean(-70)) - 10;
    return lufs(gatedMean(relativeGate));
}

/// Share of a mono sound's energy above `hz`, 0..1, from its spectrum.
inline double ShareAbove(const std::vector<float>& mono, double hz) {
    size_t n = 1;
    while (n < mono.size()) n <<= 1;
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < mono.size(); ++i) x[i] = mono[i];
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * wk;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    double above = 0, total = 0;
    for (size_t k = 1; k < n / 2; ++k) {
        const double e = std::norm(x[k]);
        total += e;
        if (static_cast<double>(k) * kRate / static_cast<double>(n) > hz) above += e;
    }
    return total > 0 ? above / total : 0;
}

}  // namespace loudness
