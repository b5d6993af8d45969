/*
 * Gives every in-memory sound an id from an atomic counter, so clips made on different threads
 * still get distinct ids, and can export one as a WAV file. The export builds header and samples
 * in one string, then writes it in a single call.
 */
#include "engine/audio/AudioClip.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <cassert>
#include <fstream>
#include <string>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextClipId{1};

// Shifts out the lowest byte first, so the result does not depend on the host's byte order: 44100
// (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      samples_(std::move(samples)),
      id_(g_nextClipId++) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(samples_.size() % static_cast<size_t>(channels) == 0 && "a partial stereo frame");
}

bool AudioClip::SaveWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        spdlog::error("AUDIO: cannot write '{}'", path);
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    const uint32_t blockAlign = static_cast<uint32_t>(channels_ * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // This size leaves out the 8 bytes up to and including itself, hence 36 of the 44 header bytes
    // plus the data.
    PutLE(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLE(bytes, 16, 4);  // size of the fmt chunk
    PutLE(bytes, 1, 2);   // PCM
    PutLE(bytes, static_cast<uint32_t>(channels_), 2);
    PutLE(bytes, kFrequency, 4);
    // Bytes per second: 44100 * 4 = 176400 for stereo.
    PutLE(bytes, kFrequency * blockAlign, 4);
    PutLE(bytes, blockAlign, 2);
    PutLE(bytes, 16, 2);  // bits per sample
    bytes += "data";
    PutLE(bytes, dataBytes, 4);
    for (int16_t s : samples_) PutLE(bytes, static_cast<uint16_t>(s), 2);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        spdlog::error("AUDIO: writing '{}' failed", path);
        return false;
    }
    return true;
}

}  // namespace eng
