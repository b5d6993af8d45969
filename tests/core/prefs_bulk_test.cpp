// The preference store's bulk operations that the save store's backup and restore rely on, on
// both back-ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/PrefsWriteError.h"
#include "engine/platform/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefsTextEntry;

// One way to store preferences: a name for failure messages and a factory that gets the test's
// folder. The memory one ignores the folder.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<eng::PrefsBackend>(const std::string& dir)> make;
};

const Backend kBackends[] = {
    {"memory", [](const std::string&) { return std::make_unique<eng::MemoryPrefs>(); }},
    {"sqlite",
     [](const std::string& dir) {
         return std::make_unique<eng::SqlitePrefs>(
             eng::SqlitePrefs::Def{.path = dir + "/prefs.db"});
     }},
};

TEST(PrefsBulk, ReplacingTextEntriesKeepsIntegersAndListsByKey) {
    for (const Backend& b : kBackends) {
        // mkdtemp replaces the X characters in place, so dir holds the real folder name
        // afterwards.
        std::string dir = (fs::temp_directory_path() / "rb-bulk-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        {
            // The inner scope destroys this store before the same file is opened again below.
            auto prefs = b.make(dir);
            prefs->SetString("zeta", "1");
            prefs->SetString("alpha", "2");
            prefs->SetInt("SeverLoad", 1);
            prefs->SetInt("flag", 7);
            // The entries come back sorted by key, although zeta was written first, and the two
            // integers are not among them.
            EXPECT_EQ(prefs->TextEntries(),
                      (std::vector<PrefsTextEntry>{{"alpha", "2"}, {"zeta", "1"}}))
                << b.name;

            // The key flag holds the integer 7 at this point, so the list also covers a key that
            // changes its type.
            const std::vector<PrefsTextEntry> snapshot{{"mid", "30"}, {"flag", "8"}};
            // The text keys zeta and alpha are not listed and go; SeverLoad is not listed either,
            // but stays because it is an integer.
            prefs->ReplaceTextEntries(snapshot, {});
            EXPECT_EQ(prefs->TextEntries(),
                      (std::vector<PrefsTextEntry>{{"flag", "8"}, {"mid", "30"}}))
                << b.name;
            EXPECT_FALSE(prefs->HasKey("zeta")) << b.name;
            EXPECT_EQ(prefs->GetInt("SeverLoad"), 1) << b.name;
            EXPECT_EQ(prefs->GetString("flag"), "8") << b.name;  // the listed key became text
        }
        if (std::string(b.name) == "sqlite") {  // and so it is on disk
            // A second store on the same file can know just what reached the disk. The memory
            // store has no file to reopen.
            auto reopened = b.make(dir);
            EXPECT_EQ(reopened->TextEntries(),
                      (std::vector<PrefsTextEntry>{{"flag", "8"}, {"mid", "30"}}));
            EXPECT_EQ(reopened->GetInt("SeverLoad"), 1);
        }
        fs::remove_all(dir);
    }
}

TEST(PrefsBulk, ARefusedReplacementChangesNothing) {
    eng::MemoryPrefs prefs;
    prefs.SetString("Gold", "5");
    // Set after the first write, which has to succeed so that there is an old value to keep.
    prefs.refuseWrites = true;
    const std::vector<PrefsTextEntry> snapshot{{"Gold", "9"}};
    EXPECT_THROW(prefs.ReplaceTextEntries(snapshot, {}), eng::PrefsWriteError);
    EXPECT_EQ(prefs.GetString("Gold"), "5");
    // The SQLite store's roll-back on a full disk is shown by the save store's tests.
}

}  // namespace
