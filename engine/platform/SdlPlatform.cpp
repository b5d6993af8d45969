#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstring>

#include "engine/platform/Platform.h"

namespace eng {

std::vector<std::string> SdlPlatform::PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // The array ends at an entry whose language is null. Language "en" with country "US" gives
    // "en_US"; without a country, just "en".
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("_") + l->country;
        out.push_back(std::move(code));
    }
    // The list is one allocation, so a single free releases its strings too.
    SDL_free(locales);
    return out;
}

bool SdlPlatform::OpenURL(const std::string& url) {
    // SDL starts the system's opener with the URL as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    spdlog::error("PLATFORM: could not open '{}': {}", url, SDL_GetError());
    return false;
}

bool SdlPlatform::DisableScreenSaver() {
    // Nothing changes before video is initialised; false lets the caller try again later.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    SDL_DisableScreenSaver();
    return true;
}

std::string SdlPlatform::DefaultDataFolder() {
    // SDL creates the folder if needed and ends the path with a separator.
    char* path =
        SDL_GetPrefPath(Platform::organisationName().c_str(), Platform::applicationName().c_str());
    if (!path) {
        spdlog::error("PLATFORM: no per-user data folder: {}", SDL_GetError());
        return "";
    }
    std::string out = path;
    SDL_free(path);
    return out;
}

// SDL_GetPrefPath makes every folder on the way; on Linux the same path is worked out here
// ($XDG_DATA_HOME, else $HOME/.local/share, then organisation/application/), so reading makes
// nothing. Elsewhere SDL's answer is taken as it stands.
std::string SdlPlatform::DefaultDataFolderPath() {
#if defined(__linux__)
    std::string base;
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data) {
        base = data;
    } else if (const char* home = SDL_getenv("HOME"); home && *home) {
        base = std::string(home) + (home[std::strlen(home) - 1] == '/' ? "" : "/") + ".local/share";
    } else {
        return "";
    }
    if (base.back() != '/') base += '/';
    const std::string& organisation = Platform::organisationName();
    if (!organisation.empty()) base += organisation + "/";
    return base + Platform::applicationName() + "/";
#else
    return DefaultDataFolder();
#endif
}

}  // namespace eng
