// A store this process may not write (another user's file in a folder it cannot write, or a
// read-only mount): it opens and reads every value, a write fails and the player is told, and
// `save show` and `save export` still work. Root may write any file, so under root the checks
// run in a child that has dropped to the unprivileged "nobody"; otherwise the file and its folder
// are made read-only.
#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileText.h"
#include "core/SaveKeys.h"
#include "core/SaveTransfer.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/NoticeBoard.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using eng::PlayerPrefs;

constexpr uid_t kNobody = 65534;

// The saved values, as the store holds them.
struct Entry {
    const char* key;
    const char* value;
};
const std::vector<Entry> kSaved = {
    {SaveKeys::Gold, "513"},
    {SaveKeys::StageLevel, "7"},
    {SaveKeys::Sapphire, "1234567890123456789012345678901234567890"},
};

struct Outcome {
    std::string check;
    bool ok = false;
    std::string detail;
};

// One line per outcome through the pipe: check, 0 or 1, detail (with no line breaks).
std::string Encode(const std::vector<Outcome>& outcomes) {
    std::string text;
    for (const Outcome& o : outcomes) {
        std::string detail = o.detail;
        for (char& c : detail)
            if (c == '\n' || c == '\t') c = ' ';
        text += o.check + '\t' + (o.ok ? '1' : '0') + '\t' + detail + '\n';
    }
    return text;
}

std::vector<Outcome> Decode(const std::string& text) {
    std::vector<Outcome> outcomes;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t a = line.find('\t');
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        outcomes.push_back({line.substr(0, a), line[a + 1] == '1', line.substr(b + 1)});
    }
    return outcomes;
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every check, run by the process that cannot write the store. Nothing here may throw out.
std::vector<Outcome> RunChecks(const std::string& dataDir) {
    std::vector<Outcome> r;
    const std::string store = dataDir + PlayerPrefs::kFileName;
    auto add = [&](const char* check, bool ok, std::string detail = {}) {
        r.push_back({check, ok, std::move(detail)});
    };
    add("unwritable",
        access(store.c_str(), R_OK) == 0 && access(store.c_str(), W_OK) != 0 &&
            access(dataDir.c_str(), W_OK) != 0,
        "this process can read the store and write neither it nor its folder");

    try {
        PlayerPrefs::Open(store);
        add("opens", !PlayerPrefs::writable(), "opened, and says it is not writable");
        std::string wrong;
        for (const Entry& e : kSaved)
            if (PlayerPrefs::GetString(e.key, "<missing>") != e.value)
                wrong += fmt::format("{}={} ", e.key, PlayerPrefs::GetString(e.key, "<missing>"));
        add("reads every value", wrong.empty(), wrong);
        try {
            PlayerPrefs::SetString(SaveKeys::Gold, "1");
            add("a write fails", false, "the write was accepted");
        } catch (const eng::PrefsWriteError& e) {
            add("a write fails",
                e.key() == SaveKeys::Gold && PlayerPrefs::GetString(SaveKeys::Gold) == "513",
                e.what());
        }
        PlayerPrefs::Close();
    } catch (const std::exception& e) {
        add("opens", false, e.what());
    }

    // The game on it: a value changes in memory, the save fails, and the player is told.
    try {
        eng::Platform::UseFake();
        eng::Platform::SetDataFolder(dataDir);
        PlayerPrefs::Open(store);
        {
            auto engine = std::make_unique<eng::Engine>();
            WriteJson* game = eng::CreateGameObject("WriteJson")->AddComponent<WriteJson>();
            const bool read = game->GetBigInt(SaveKeys::Gold) == 513;
            game->SetBigInt(SaveKeys::Gold, 600);
            const std::string notice = eng::NoticeBoard::Current();
            add("the notice is raised",
                read && game->GetBigInt(SaveKeys::Gold) == 600 &&
                    Holds(notice, "Progress could not be saved") && !WriteJson::Flush(),
                notice.empty() ? "no notice" : notice);
        }
        PlayerPrefs::Close();
        eng::Platform::Reset();
    } catch (const std::exception& e) {
        add("the notice is raised", false, e.what());
    }

    // The commands, with no game running, as the command line runs them.
    {
        std::ostringstream out, err;
        const int code = ShowSave(dataDir, out, err);
        bool all = code == 0;
        for (const Entry& e : kSaved)
            all = all && Holds(out.str(), fmt::format("{} = {}\n", e.key, e.value));
        add("save show", all, fmt::format("exit {}: {}{}", code, out.str(), err.str()));
    }
    {
        std::string folder = (fs::temp_directory_path() / "rb-readonly-out-XXXXXX").string();
        if (!mkdtemp(folder.data())) {
            add("save export", false, "no folder of its own to export to");
        } else {
            const std::string file = folder + "/snapshot.json";
            std::ostringstream out, err;
            const int code = ExportSave(dataDir, file, {}, out, err);
            const std::string text = ReadFileText(file).value_or("");
            bool all = code == 0;
            for (const Entry& e : kSaved)
                all = all && Holds(text, fmt::format("\"{}\"", e.key)) &&
                      Holds(text, fmt::format("\"{}\"", e.value));
            add("save export", all,
                fmt::format("exit {}: {}{} [{}]", code, out.str(), err.str(), text));
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    }
    return r;
}

// How the store was left by the game: closed, or killed with its last values only in the log.
struct Leftover {
    const char* name;
    bool killed;
};

class ReadOnlyStore : public ::testing::TestWithParam<Leftover> {
protected:
    std::string root, dataDir, store;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "rb-readonly-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        dataDir = root + "/data/";
        store = dataDir + PlayerPrefs::kFileName;
        fs::create_directory(dataDir);
        PlayerPrefs::Close();
        if (GetParam().killed) {
            // The game dies between its writes and its close: the values live in the log alone.
            const pid_t pid = fork();
            if (pid == 0) {
                PlayerPrefs::Open(store);
                for (const Entry& e : kSaved) PlayerPrefs::SetString(e.key, e.value);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            ASSERT_TRUE(fs::exists(store + "-wal"));
        } else {
            PlayerPrefs::Open(store);
            for (const Entry& e : kSaved) PlayerPrefs::SetString(e.key, e.value);
            PlayerPrefs::Close();  // folds the log into the file and removes it
            ASSERT_FALSE(fs::exists(store + "-wal"));
        }
        // Root's files for "nobody": readable, in folders it may enter and not write. Otherwise
        // this process's own files, made read-only.
        const bool asRoot = geteuid() == 0;
        const mode_t fileMode = asRoot ? 0644 : 0444;
        ASSERT_EQ(chmod(root.c_str(), 0755), 0);
        ASSERT_EQ(chmod(store.c_str(), fileMode), 0);
        if (fs::exists(store + "-wal")) {
            ASSERT_EQ(chmod((store + "-wal").c_str(), fileMode), 0);
        }
        ASSERT_EQ(chmod(dataDir.c_str(), asRoot ? 0755 : 0555), 0);
    }
    void TearDown() override {
        chmod(dataDir.c_str(), 0755);
        chmod(store.c_str(), 0644);
        chmod((store + "-wal").c_str(), 0644);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Runs the checks in a child that cannot write the store; its outcomes come back by a pipe.
    std::vector<Outcome> ChecksInAChild() {
        int fds[2];
        if (pipe(fds) != 0) return {{"pipe", false, "no pipe"}};
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::string text;
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                text = Encode({{"drop to nobody", false, "setgid/setuid refused"}});
            } else {
                text = Encode(RunChecks(dataDir));
            }
            for (size_t done = 0; done < text.size();) {
                const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
                if (n <= 0) _exit(2);
                done += static_cast<size_t>(n);
            }
            _exit(0);
        }
        close(fds[1]);
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        std::vector<Outcome> outcomes = Decode(text);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            outcomes.push_back({"child", false, fmt::format("status {}", status)});
        return outcomes;
    }
};

TEST_P(ReadOnlyStore, ItOpensReadsEveryValueRefusesWritesTellsThePlayerAndShowsAndExports) {
    const std::string before = ReadFileText(store).value_or("");
    const std::string logBefore = ReadFileText(store + "-wal").value_or("");
    const std::vector<Outcome> outcomes = ChecksInAChild();
    const std::vector<std::string> expected = {
        "unwritable",           "opens",     "reads every value", "a write fails",
        "the notice is raised", "save show", "save export"};
    for (const std::string& check : expected) {
        const Outcome* found = nullptr;
        for (const Outcome& o : outcomes)
            if (o.check == check) found = &o;
        if (!found) {
            ADD_FAILURE() << check << ": not reached";
            continue;
        }
        EXPECT_TRUE(found->ok) << check << ": " << found->detail;
    }
    for (const Outcome& o : outcomes)
        if (std::find(expected.begin(), expected.end(), o.check) == expected.end())
            ADD_FAILURE() << o.check << ": " << o.detail;
    EXPECT_EQ(ReadFileText(store).value_or(""), before) << "the store was changed";
    EXPECT_EQ(ReadFileText(store + "-wal").value_or(""), logBefore) << "the log was changed";
    EXPECT_EQ(fs::exists(store + "-wal"), GetParam().killed);
    EXPECT_FALSE(fs::exists(store + "-shm"));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, ReadOnlyStore,
                         ::testing::Values(Leftover{"Closed", false}, Leftover{"Killed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rb
