#pragma once
// A platform for tests: answers what its fields say and records what was asked.
//   auto& fake = eng::Platform::UseFake();  fake.locales = {"ko_KR"};
#include <string>
#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace eng {

class FakePlatform : public PlatformBackend {
public:
    std::vector<std::string> PreferredLocales() override { return locales; }
    bool OpenURL(const std::string& url) override;
    bool DisableScreenSaver() override;
    std::string DefaultDataFolder() override { return dataFolder; }
    std::string DefaultDataFolderPath() override { return dataFolder; }

    // --- answers ---
    std::vector<std::string> locales;  ///< what PreferredLocales returns
    bool videoUp = true;               ///< whether a display is there to keep awake
    bool urlOpens = true;              ///< what OpenURL returns
    std::string dataFolder;            ///< what DefaultDataFolder returns

    // --- record ---
    std::vector<std::string> openedUrls;  ///< every URL handed to OpenURL
    int screenSaverDisabled = 0;          ///< times the display was kept awake
};

}  // namespace eng
