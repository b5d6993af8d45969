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

class Platform {
public:
    // --- application ---
    /// Names the application for the per-user data folder (and its fallback beside the working
    /// directory). Called by the application before the data folder is first asked for.
    static void SetAppIdentity(const std::string& organisation, const std::string& application);
    static const std::string& organisationName();
    static const std::string& applicationName();

    // --- system language ---
    /// The device's locale as a plain code, language and region if named ("ko", "ja-JP",
    /// "en-GB"): the first usable preferred locale, else LC_ALL / LC_MESSAGES / LANG; "" when
    /// the device names none. Which languages it has texts for is the application's business.
    static std::string systemLocale();
    /// Its language part alone ("ko", "ja", "fr"); "".
    static std::string systemLanguageCode();
    /// The plain code of a locale name: "ko_KR.UTF-8" gives "ko-KR", "EN_gb" "en-GB", "ja" "ja";
    /// "C", "POSIX" and malformed names give "".
    static std::string LocaleCodeOf(std::string_view locale);
    /// The language part of a locale name: "ko_KR.UTF-8" and "ko-KR" give "ko"; "C" gives "".
    static std::string LanguageCodeOf(std::string_view locale);

    // --- data folder ---
    /// Uses `path` (from --data-dir) as the data folder, creating it. False, and nothing
    /// changed, when it cannot be created.
    static bool SetDataFolder(const std::string& path);
    /// The persistent data folder, absolute and ending with a separator, so a file name can be
    /// appended as it stands. Defaults to the per-user folder (SDL_GetPrefPath); made if missing.
    static const std::string& dataFolder();
    /// The folder dataFolder() gives, found without making anything: "" when none exists yet.
    static std::string existingDataFolder();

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
