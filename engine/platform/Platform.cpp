#include "engine/platform/Platform.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/platform/SdlPlatform.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

struct PlatformState {
    std::unique_ptr<PlatformBackend> backend;
    std::string dataFolder;
    bool screenKeptOn = false;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

// Creates the folder and gives its absolute form with a trailing separator; "" on failure.
std::string PrepareFolder(const std::string& path) {
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(path), ec);
    if (ec) {
        spdlog::error("PLATFORM: data folder '{}' is not a usable path: {}", path, ec.message());
        return "";
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        spdlog::error("PLATFORM: cannot create the data folder '{}': {}", folder.string(),
                      ec ? ec.message() : "not a folder");
        return "";
    }
    std::string out = (folder / "").string();
    return out;
}

}  // namespace

// --- system language ---

std::string Platform::LanguageCodeOf(std::string_view locale) {
    const size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") return "";
    if (code.size() < 2 || code.size() > 3 ||
        !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); }))
        return "";
    return code;
}

SystemLanguage Platform::LanguageFromCode(std::string_view code) {
    if (code == "en") return SystemLanguage::English;
    if (code == "ko") return SystemLanguage::Korean;
    if (code == "ja") return SystemLanguage::Japanese;
    return SystemLanguage::Other;
}

const char* Platform::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Other: break;
    }
    return "Unknown";
}

std::string Platform::systemLanguageCode() {
    for (const std::string& locale : backend().PreferredLocales())
        if (std::string code = LanguageCodeOf(locale); !code.empty()) return code;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        // The first variable that is set decides, as for the C library.
        return LanguageCodeOf(value);
    }
    return "";
}

SystemLanguage Platform::systemLanguage() { return LanguageFromCode(systemLanguageCode()); }

// --- data folder ---

bool Platform::SetDataFolder(const std::string& path) {
    std::string folder = PrepareFolder(path);
    if (folder.empty()) return false;
    State().dataFolder = std::move(folder);
    spdlog::info("PLATFORM: data folder '{}'", State().dataFolder);
    return true;
}

const std::string& Platform::dataFolder() {
    auto& s = State();
    if (!s.dataFolder.empty()) return s.dataFolder;
    std::string folder;
    if (std::string preferred = backend().DefaultDataFolder(); !preferred.empty())
        folder = PrepareFolder(preferred);
    if (folder.empty()) {
        // No per-user folder (no home directory): keep the data beside the working directory.
        folder = PrepareFolder("RunbladeData");
        if (folder.empty()) folder = (fs::current_path() / "").string();
        spdlog::warn("PLATFORM: using '{}' as the data folder", folder);
    }
    s.dataFolder = std::move(folder);
    return s.dataFolder;
}

// --- pages ---

bool Platform::IsOpenableURL(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool known =
        scheme == "http" || scheme == "https" || scheme == "market" || scheme == "itms-apps";
    if (!known || url.size() <= colon + 1) return false;
    // No spaces or control characters: a URL is one token, as a setting writes it.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Platform::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        spdlog::error("PLATFORM: refused to open '{}': not a web or store address", url);
        return false;
    }
    spdlog::info("PLATFORM: opening '{}'", url);
    return backend().OpenURL(url);
}

// --- application ---

void Platform::Quit() {
    if (!Engine::HasCurrent()) {
        spdlog::warn("PLATFORM: quit asked with no engine running");
        return;
    }
    spdlog::info("PLATFORM: quit requested");
    Engine::Current().quitRequested = true;
}

// --- screen ---

void Platform::KeepScreenOn() {
    State().screenKeptOn = true;
    backend().DisableScreenSaver();
}

bool Platform::screenKeptOn() { return State().screenKeptOn; }

void Platform::OnVideoStarted() {
    if (State().screenKeptOn) backend().DisableScreenSaver();
}

// --- back-end ---

PlatformBackend& Platform::backend() {
    auto& s = State();
    if (!s.backend) s.backend = std::make_unique<SdlPlatform>();
    return *s.backend;
}

void Platform::UseBackend(std::unique_ptr<PlatformBackend> backend) {
    State().backend = std::move(backend);
}

FakePlatform& Platform::UseFake() {
    auto fake = std::make_unique<FakePlatform>();
    FakePlatform& ref = *fake;
    State().backend = std::move(fake);
    return ref;
}

void Platform::Reset() { State() = PlatformState{}; }

}  // namespace eng
