#pragma once
// Services of the device the game runs on: system language, the persistent data folder, opening a
// web or store page, quitting, keeping the screen awake. The operating system is reached through
// a PlatformBackend (SDL by default); tests install a FakePlatform with UseFake().
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/FakePlatform.h"
#include "engine/platform/PlatformBackend.h"

namespace eng {

/// The languages the game has texts for; everything else is Other.
enum class SystemLanguage { English, Korean, Japanese, Other };

class Platform {
public:
    // --- system language ---
    /// The device's language: the first preferred locale, else LC_ALL / LC_MESSAGES / LANG.
    static SystemLanguage systemLanguage();
    /// Its two- or three-letter code ("en", "ko", "ja", "fr"); "" when the device names none.
    static std::string systemLanguageCode();
    /// "English", "Korean", "Japanese" or "Unknown".
    static const char* LanguageName(SystemLanguage language);
    /// The language code of a locale name: "ko_KR.UTF-8" and "ko-KR" give "ko"; "C" gives "".
    static std::string LanguageCodeOf(std::string_view locale);
    static SystemLanguage LanguageFromCode(std::string_view code);

    // --- data folder ---
    /// Uses `path` (from --data-dir) as the data folder, creating it. False, and nothing
    /// changed, when it cannot be created.
    static bool SetDataFolder(const std::string& path);
    /// The persistent data folder, absolute and ending with a separator, so a file name can be
    /// appended as it stands. Defaults to the per-user folder (SDL_GetPrefPath); made if missing.
    static const std::string& dataFolder();

    // --- pages ---
    /// Opens a web or store page (schemes http, https, market, itms-apps) in the system's
    /// browser or store. The URL is a setting; anything else is refused and logged.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(std::string_view url);

    // --- application ---
    /// Asks the host to end the application after this frame (Engine::quitRequested).
    static void Quit();

    // --- screen ---
    /// The screen never sleeps while the game runs. Applied at once when a display is up,
    /// otherwise recorded and applied by OnVideoStarted().
    static void KeepScreenOn();
    static bool screenKeptOn();  ///< KeepScreenOn was asked for
    /// Called by the host once its window exists.
    static void OnVideoStarted();

    // --- back-end ---
    static PlatformBackend& backend();
    static void UseBackend(std::unique_ptr<PlatformBackend> backend);
    /// Installs a fresh FakePlatform and returns it.
    static FakePlatform& UseFake();
    /// Back to the start: SDL back-end, no data folder chosen, screen setting cleared.
    static void Reset();
};

}  // namespace eng
