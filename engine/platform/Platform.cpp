/*
 * Keeps one process-wide state (back-end, data folder, identity, screen wish) and answers
 * questions about the device from it. Calls that need the operating system go through backend(),
 * which makes the SDL one on first use unless another was installed. Locale names are cut down to
 * plain codes by text rules alone. The data folder is settled by SetDataFolder or by the first
 * dataFolder() call and then kept, so an identity set after that no longer moves it.
 */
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
    std::string organisation;
    std::string application = "app";  // until the application names itself
};

// Built on first use, so it is ready even for a call made while other globals are being
// initialised.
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
    // The result is not used, as it is false for a folder that already exists too; ec and
    // is_directory tell the cases apart.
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
    // With no separator end is npos and substr takes the whole name; "EN_gb" is cut at 2 and
    // lowered to "en".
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

std::string Platform::LocaleCodeOf(std::string_view locale) {
    std::string code = LanguageCodeOf(locale);
    if (code.empty()) return code;
    // A region after the language ("_KR", "-jp"), up to an encoding or modifier.
    const size_t start = locale.find_first_of("_-");
    // In "en.UTF-8" the first dash, at 6, lies after the dot at 2 and belongs to the encoding, so
    // there is no region.
    const size_t stop = locale.find_first_of(".@");
    if (start == std::string_view::npos || (stop != std::string_view::npos && start > stop))
        return code;
    // "ko_KR.UTF-8" has start 2 and stop 5, so 5 - 2 - 1 = 2 characters are taken: "KR".
    std::string_view region =
        locale.substr(start + 1, stop == std::string_view::npos ? stop : stop - start - 1);
    // A longer tail such as "Hant_TW" is no two-letter region, and the language is given alone.
    if (region.size() != 2 ||
        !std::all_of(region.begin(), region.end(), [](unsigned char c) { return std::isalpha(c); }))
        return code;
    code += '-';
    for (char c : region) code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string Platform::systemLocale() {
    // Unusable names are passed over here, while a set variable below ends the search: LC_ALL=C
    // gives "" even when LANG names a language.
    for (const std::string& locale : backend().PreferredLocales())
        if (std::string code = LocaleCodeOf(locale); !code.empty()) return code;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        // The first variable that is set decides, as for the C library.
        return LocaleCodeOf(value);
    }
    return "";
}

std::string Platform::systemLanguageCode() {
    return LanguageCodeOf(systemLocale());
}

// --- application ---

void Platform::SetAppIdentity(const std::string& organisation, const std::string& application) {
    State().organisation = organisation;
    State().application = application;
}

const std::string& Platform::organisationName() {
    return State().organisation;
}

const std::string& Platform::applicationName() {
    return State().application;
}

// --- data folder ---

bool Platform::SetDataFolder(const std::string& path) {
    std::string folder = PrepareFolder(path);
    if (folder.empty()) return false;
    State().dataFolder = std::move(folder);
    spdlog::info("PLATFORM: data folder '{}'", State().dataFolder);
    return true;
}

// The reference is to the shared state, so a later SetDataFolder or Reset changes what it shows.
const std::string& Platform::dataFolder() {
    auto& s = State();
    if (!s.dataFolder.empty()) return s.dataFolder;
    std::string folder;
    if (std::string preferred = backend().DefaultDataFolder(); !preferred.empty())
        folder = PrepareFolder(preferred);
    if (folder.empty()) {
        // No per-user folder (no home directory): keep the data beside the working directory.
        folder = PrepareFolder(State().application + "Data");
        if (folder.empty()) folder = (fs::current_path() / "").string();
        spdlog::warn("PLATFORM: using '{}' as the data folder", folder);
    }
    s.dataFolder = std::move(folder);
    return s.dataFolder;
}

std::string Platform::existingDataFolder() {
    const auto& s = State();
    if (!s.dataFolder.empty()) return s.dataFolder;
    // The folder beside the working directory only where there is no per-user one, as above.
    std::string folder = backend().DefaultDataFolderPath();
    if (folder.empty()) folder = s.application + "Data";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "";
    folder = fs::absolute(fs::path(folder), ec).string();
    if (ec) return "";
    // The back-end's path ends with a separator already, but the fallback "appData" does not; '/'
    // is accepted beside the platform's own, as Windows takes both.
    if (folder.back() != '/' && folder.back() != fs::path::preferred_separator)
        folder += fs::path::preferred_separator;
    return folder;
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
    // Something must follow the colon: "https:" has size 6 and its colon at 5, and 6 <= 5 + 1
    // refuses it.
    if (!known || url.size() <= colon + 1) return false;
    // No spaces or control characters: a URL is one token, as a setting writes it.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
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
    // Recorded first, since no display may be up yet; the result of the call below is ignored
    // because OnVideoStarted repeats it.
    State().screenKeptOn = true;
    backend().DisableScreenSaver();
}

bool Platform::screenKeptOn() {
    return State().screenKeptOn;
}

void Platform::OnVideoStarted() {
    if (State().screenKeptOn) backend().DisableScreenSaver();
}

// --- back-end ---

PlatformBackend& Platform::backend() {
    auto& s = State();
    // Also the way back from UseBackend(nullptr): the next use makes the SDL one again.
    if (!s.backend) s.backend = std::make_unique<SdlPlatform>();
    return *s.backend;
}

void Platform::UseBackend(std::unique_ptr<PlatformBackend> backend) {
    State().backend = std::move(backend);
}

FakePlatform& Platform::UseFake() {
    auto fake = std::make_unique<FakePlatform>();
    // Taken before the move; the object itself stays where it is, so the reference holds until the
    // back-end is replaced or reset.
    FakePlatform& ref = *fake;
    State().backend = std::move(fake);
    return ref;
}

void Platform::Reset() {
    // Destroys the back-end, so references got from backend() or UseFake() end here; the
    // application name is "app" again.
    State() = PlatformState{};
}

}  // namespace eng
