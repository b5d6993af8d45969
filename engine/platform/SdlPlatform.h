#pragma once
// The platform services of SDL2: locales, URLs, screen saver, per-user data folder.
#include "engine/platform/PlatformBackend.h"

namespace eng {

class SdlPlatform : public PlatformBackend {
public:
    std::vector<std::string> PreferredLocales() override;  ///< SDL_GetPreferredLocales
    bool OpenURL(const std::string& url) override;         ///< SDL_OpenURL
    bool DisableScreenSaver() override;        ///< SDL_DisableScreenSaver while video is up
    std::string DefaultDataFolder() override;  ///< SDL_GetPrefPath of the app identity
    std::string DefaultDataFolderPath() override;
};

}  // namespace eng
