#pragma once
// Shared pieces of the fuzz targets: a private scratch folder emptied before each input, files
// written from the input's bytes, and a quiet log (the targets feed it garbage by design).
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace rb::fuzz {

/// Stops the run with `what` on stderr: libFuzzer keeps the input that got here.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

/// A folder of the process's own, ending with '/'; made once and removed at exit. In memory
/// where the system has such a folder: the store syncs its file at every flush, which a disk
/// makes slow.
inline const std::string& ScratchFolder() {
    // Never destroyed, so that the exit handler that removes the folder can still name it.
    static const std::string* folder = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "rb-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) Fail("cannot make a scratch folder");
        auto* made = new std::string(tmpl + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return made;
    }();
    return *folder;
}

/// Empties the scratch folder (what the last input left, moved-aside files included).
inline void ClearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

/// Files in the scratch folder now.
inline size_t ScratchFiles() {
    std::error_code ec;
    size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(ScratchFolder(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    return n;
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + path);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// `bytes` cut at each occurrence of `separator` (always at least one part).
inline std::vector<std::string_view> SplitInput(std::string_view bytes,
                                                std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = bytes.find(separator);
        parts.push_back(bytes.substr(0, at));
        if (at == std::string_view::npos) return parts;
        bytes.remove_prefix(at + separator.size());
    }
}

/// Makes the C library read UTF-8, for CheckShownToTerminal.
inline void ReadUtf8() {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) Fail("no C.UTF-8 locale");
}

/// `shown` is text a terminal shows as it stands, by the C library's own UTF-8 reader: nothing it
/// refuses, no control but the line end, no C1 control, nothing past U+10FFFF.
inline void CheckShownToTerminal(std::string_view shown) {
    std::mbstate_t state{};
    for (size_t i = 0; i < shown.size();) {
        wchar_t wc = 0;
        const size_t n = std::mbrtowc(&wc, shown.data() + i, shown.size() - i, &state);
        if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2))
            Fail("bytes that are not UTF-8 reach the terminal");
        if ((wc < 0x20 && wc != '\n') || (wc >= 0x7f && wc < 0xa0))
            Fail("a control reaches the terminal");
        // The C library reads sequences past U+10FFFF too; UTF-8 ends there.
        if (static_cast<uint32_t>(wc) > 0x10ffff) Fail("a code point past U+10FFFF is shown");
        i += n;
    }
}

/// Silences the log, unless RUNBLADE_FUZZ_LOG is set (to look into one input).
inline void QuietLog() {
    if (!std::getenv("RUNBLADE_FUZZ_LOG")) spdlog::set_level(spdlog::level::off);
}

}  // namespace rb::fuzz
