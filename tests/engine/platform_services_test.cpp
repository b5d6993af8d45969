// Device services: system language, data folder, pages, quit, screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"

namespace fs = std::filesystem;
using eng::Platform;

namespace {

// Sets (or, with nullptr, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // string literals passed in this document do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, because a later setenv or
        // unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts back what the constructor found. Several guards in one scope are destroyed in reverse
    // order, which matters if two of them name the same variable.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means the variable did not exist, which is different from existing with an empty
    // value; the destructor unsets it in the first case and sets it again in the second.
    std::optional<std::string> old_;
};

class PlatformServices : public ::testing::Test {
protected:
    void SetUp() override {
        // Platform is reached through static calls, so its state outlives a test; resetting first
        // keeps one test's settings out of the next.
        Platform::Reset();
        fake = &Platform::UseFake();
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // string, and dir is taken from it only after the call succeeded.
        std::string tmpl = (fs::temp_directory_path() / "runblade-platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        Platform::Reset();
        fs::remove_all(dir);
    }
    eng::FakePlatform* fake = nullptr;
    fs::path dir;
};

}  // namespace

// The engine names the device's locale; which languages have texts is the game's business.
TEST_F(PlatformServices, TheSystemLocaleIsThePlainCodeOfTheFirstUsableLocale) {
    struct Case {
        std::vector<std::string> locales;
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {{"ko_KR"}, "ko-KR", "ko"},
        {{"ja-JP", "en_US"}, "ja-JP", "ja"},
        {{"en"}, "en", "en"},
        {{"EN_gb.UTF-8"}, "en-GB", "en"},
        {{"fr_FR@euro"}, "fr-FR", "fr"},
        {{"sr_RS.UTF-8@latin"}, "sr-RS", "sr"},
        {{"C", "ko_KR"}, "ko-KR", "ko"},     // "C" names no language
        {{"x1_KR", "zh_Hant"}, "zh", "zh"},  // a malformed name is skipped, a script is no region
    };
    // With the environment cleared, the expected values can come from nothing but the fake's list,
    // whatever locale the machine running the test has.
    ScopedEnv noLcAll("LC_ALL", nullptr), noMessages("LC_MESSAGES", nullptr),
        noLang("LANG", nullptr);
    // Every row needs at least one locale, since the failure messages call front(). Traced for
    // "EN_gb.UTF-8": the encoding is dropped, the language lowered and the region raised, which
    // gives "en-GB" and the language "en".
    for (const Case& c : cases) {
        fake->locales = c.locales;
        EXPECT_EQ(Platform::systemLocale(), c.locale) << c.locales.front();
        EXPECT_EQ(Platform::systemLanguageCode(), c.language) << c.locales.front();
    }
}

TEST_F(PlatformServices, WithoutLocalesTheLocaleComesFromTheEnvironment) {
    // An empty list from the back-end is what makes Platform turn to the environment variables.
    fake->locales = {};
    {
        ScopedEnv all("LC_ALL", "ja_JP.UTF-8"), lang("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(Platform::systemLocale(), "ja-JP");  // LC_ALL wins
    }
    {
        // LC_ALL and LC_MESSAGES are unset as well, so a value inherited from the shell cannot
        // take the place of LANG.
        ScopedEnv all("LC_ALL", nullptr), msg("LC_MESSAGES", nullptr), lang("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(Platform::systemLanguageCode(), "ko");
    }
    {
        ScopedEnv all("LC_ALL", nullptr), msg("LC_MESSAGES", nullptr), lang("LANG", nullptr);
        // With no source left the result is an empty string, so callers have to be ready for no
        // locale at all.
        EXPECT_EQ(Platform::systemLocale(), "");
    }
}

TEST_F(PlatformServices, TheDataFolderIsCreatedAndEndsWithASeparator) {
    // Default: the back-end's per-user folder, made if missing.
    fake->dataFolder = (dir / "user" / "Runblade").string();
    // Neither "user" nor "Runblade" exists yet; asking for the folder is what creates both levels.
    const std::string folder = Platform::dataFolder();
    EXPECT_EQ(folder, (dir / "user" / "Runblade").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder));

    // --data-dir: nested folders are made; a path blocked by a file is refused and changes nothing.
    ASSERT_TRUE(Platform::SetDataFolder((dir / "a" / "b").string()));
    EXPECT_EQ(Platform::dataFolder(), (dir / "a" / "b").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next line tries to make a folder beneath it.
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(Platform::SetDataFolder((dir / "file" / "sub").string()));
    EXPECT_EQ(Platform::dataFolder(), (dir / "a" / "b").string() + "/");
}

TEST_F(PlatformServices, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/runblade", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.example.runblade", true},
        {"itms-apps://apps.apple.com/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"https:", false},
        {"", false},
        {"example.com", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::OpenURL(c.url), c.opens) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    // Comparing the whole list shows that accepted addresses reached the back-end once, unchanged
    // and in table order, and that refused ones never got there.
    EXPECT_EQ(fake->openedUrls, expected);

    // Passing the address check is not enough: the back-end's own failure is also reported as
    // false.
    fake->urlOpens = false;  // the system could not open it
    EXPECT_FALSE(Platform::OpenURL("https://example.com"));
}

TEST_F(PlatformServices, QuitAsksTheEngineToStop) {
    eng::Engine engine;
    EXPECT_FALSE(engine.quitRequested);
    Platform::Quit();
    EXPECT_TRUE(engine.quitRequested);
}

TEST_F(PlatformServices, KeepScreenOnWaitsForTheDisplayWhenThereIsNoneYet) {
    fake->videoUp = false;
    Platform::KeepScreenOn();
    EXPECT_TRUE(Platform::screenKeptOn());
    // The wish is remembered, but the back-end is not called until the video has started.
    EXPECT_EQ(fake->screenSaverDisabled, 0);
    fake->videoUp = true;
    Platform::OnVideoStarted();
    EXPECT_EQ(fake->screenSaverDisabled, 1);
    Platform::KeepScreenOn();  // with a display: applied at once
    // The count rises again because a repeated request is passed on, not filtered out as already
    // done.
    EXPECT_EQ(fake->screenSaverDisabled, 2);

    Platform::Reset();
    // The reset dropped the earlier request, and the counter is read from the newly installed
    // fake, not through the fixture's pointer.
    eng::FakePlatform& fresh = Platform::UseFake();
    Platform::OnVideoStarted();  // never asked for: the display may sleep
    EXPECT_EQ(fresh.screenSaverDisabled, 0);
}

TEST_F(PlatformServices, TheSdlBackEndReadsTheUsersFoldersAndLocales) {
    // Used directly instead of through Platform, so the fake installed by SetUp plays no part in
    // the folder and locale lookups below.
    eng::SdlPlatform sdl;
    {
        ScopedEnv data("XDG_DATA_HOME", dir.c_str());
        Platform::SetAppIdentity("Studio", "Game");  // the folder is named by the application
        // Found without being made (what a reading command looks at), then made by the game.
        const std::string path = sdl.DefaultDataFolderPath();
        EXPECT_EQ(path, (dir / "Studio" / "Game").string() + "/");
        EXPECT_FALSE(fs::exists(dir / "Studio")) << "looking made nothing";
        const std::string folder = sdl.DefaultDataFolder();
        EXPECT_EQ(folder, path);
        EXPECT_EQ(folder, (dir / "Studio" / "Game").string() + "/");
        EXPECT_TRUE(fs::is_directory(folder));
    }
    {
        // Without XDG_DATA_HOME the path falls back to .local/share under HOME; pointing HOME at
        // the temporary folder keeps the real user's files out of the test.
        ScopedEnv data("XDG_DATA_HOME", nullptr), home("HOME", dir.c_str());
        EXPECT_EQ(sdl.DefaultDataFolderPath(), (dir / ".local/share/Studio/Game").string() + "/");
        EXPECT_FALSE(fs::exists(dir / ".local"));
    }
    // The other locale variables are cleared so that LANG decides which locale comes first.
    ScopedEnv all("LC_ALL", nullptr), msg("LC_MESSAGES", nullptr), language("LANGUAGE", nullptr),
        lang("LANG", "ko_KR.UTF-8");
    const auto locales = sdl.PreferredLocales();
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(Platform::LanguageCodeOf(locales.front()), "ko");
    EXPECT_FALSE(sdl.DisableScreenSaver());  // no video in this process
}
