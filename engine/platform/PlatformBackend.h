#pragma once
// What Platform asks of the operating system. SdlPlatform is the real one; tests install a
// FakePlatform to choose the answers and see what was asked.
#include <string>
#include <vector>

namespace eng {

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    /// The user's preferred locales, most preferred first ("ko_KR", "ja-JP", "en"); may be empty.
    virtual std::vector<std::string> PreferredLocales() = 0;
    /// Hands `url` to the system's browser or store; false when it could not.
    virtual bool OpenURL(const std::string& url) = 0;
    /// Keeps the display awake; false when no display is up yet.
    virtual bool DisableScreenSaver() = 0;
    /// The per-user folder for saved data, ending with a separator ("" when there is none).
    virtual std::string DefaultDataFolder() = 0;
    /// Where DefaultDataFolder would be, ending with a separator, without making it ("" when there
    /// is none): what a command that only reads looks at.
    virtual std::string DefaultDataFolderPath() = 0;
};

}  // namespace eng
