// Every file the program writes on the player's request (a screenshot, a run report, a save
// export) goes through one guarded writer: one table of targets, tried with each writer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "core/FileText.h"
#include "core/SaveTransfer.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// The fixture gives each test a data folder of its own with a store already in it. `Run` plays the
// program in-process on that folder and leaves its error output in `said`, where the tests look
// for the reason of a refusal. The members are public because the writers' lambdas call `Run` and
// set `said` from outside the class.
class OutputTargets : public ::testing::Test {
public:
    fs::path dir;  // the data folder
    fs::path other;

    void SetUp() override {
        // `mkdtemp` replaces the six X's in place, so `dir` is taken from `tmpl` only after the
        // call.
        std::string tmpl = (fs::temp_directory_path() / "rb-outputs-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        other = dir / "elsewhere";
        fs::create_directories(other);
        // The short run creates prefs.db. Without it the hard link could not be made and there
        // would be no bytes to compare.
        ASSERT_EQ(Run({"--headless", "--seconds", "0.5"}), 0) << "a store to protect";
        ASSERT_TRUE(fs::is_regular_file(dir / "prefs.db"));
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(other, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }

    // The arguments are complete before `argv` takes pointers into them, since a later insert
    // could move the strings. When parsing fails, the parser's exit code comes back before the
    // capture starts, so `said` still holds the text of an earlier call.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"runblade", "--data-dir", dir.string()});
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        const ParseResult parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        if (!parsed.options) return parsed.exitCode;
        testing::internal::CaptureStderr();
        const int code = RunApp(*parsed.options);
        said = testing::internal::GetCapturedStderr();
        return code;
    }
    std::string said;
};

struct Writer {
    const char* name;
    std::function<int(OutputTargets&, const std::string&)> write;
    int refusedCode;
    const char* marker;  // a byte string the written file starts with or holds
};

TEST_F(OutputTargets, EveryWriterRefusesTheStoreAndWhatIsNotAPlainWritableFile) {
    const std::string store = (dir / "prefs.db").string();
    fs::create_symlink(store, other / "soft.png");
    // A hard link is a second name for the same file, so resolving the path never leads to
    // prefs.db; only the file's identity gives it away.
    fs::create_hard_link(store, other / "hard.png");
    fs::create_directory_symlink(dir, other / "folder-link");
    mkfifo((other / "fifo").c_str(), 0600);
    struct Target {
        const char* name;
        std::string path;
        const char* refusal;  // null: written
    };
    // The refusal is a piece of text looked for in `said`. The rollback journal is expected to be
    // absent after each round, so refusing its name cannot depend on finding the file there.
    const std::vector<Target> targets = {
        {"the store", store, "own files"},
        {"its log", store + "-wal", "own files"},
        {"its index", store + "-shm", "own files"},
        {"its rollback journal", store + "-journal", "own files"},
        {"the snapshot file", (dir / "SaveData.json").string(), "own files"},
        {"the store by another path", (other / ".." / "prefs.db").string(), "own files"},
        {"a symbolic link to the store", (other / "soft.png").string(), "own files"},
        {"a hard link to the store", (other / "hard.png").string(), "own files"},
        {"the log through a linked folder", (other / "folder-link" / "prefs.db-wal").string(),
         "own files"},
        {"a FIFO", (other / "fifo").string(), "not a regular file"},
        {"a folder", other.string(), "not a regular file"},
        {"a device", "/dev/full", "not a regular file"},
        {"a missing folder", (other / "missing" / "out").string(), "does not exist"},
        {"a new file", (other / "new.out").string(), nullptr},
    };
    const std::vector<Writer> writers = {
        {"--screenshot",
         [](OutputTargets& t, const std::string& f) {
             return t.Run({"--headless", "--seconds", "0.5", "--screenshot", f});
         },
         2, "\x89PNG"},
        {"--report",
         [](OutputTargets& t, const std::string& f) {
             return t.Run({"--headless", "--autoplay", "--seconds", "0.5", "--report", f});
         },
         2, "{"},
        {"save export",
         [](OutputTargets& t, const std::string& f) {
             std::ostringstream out, err;
             // Even with `force` set, the export has to refuse the same targets. It is called
             // directly, not through `Run`, so its error text is copied into `said` by hand, and
             // its refusal code is 1 where the command line gives 2.
             const int code = ExportSave(t.dir.string(), f, {.force = true}, out, err);
             t.said = err.str();
             return code;
         },
         1, "{\"keys\""},
    };
    const std::string storeBytes = *ReadFileText(store);
    for (const Writer& w : writers) {
        for (const Target& t : targets) {
            const std::string what = std::string(w.name) + " to " + t.name;
            // Each writer has to create the new file itself; one left by the writer before would
            // make this an overwrite.
            fs::remove(other / "new.out");
            const int code = w.write(*this, t.path);
            if (t.refusal) {
                EXPECT_EQ(code, w.refusedCode) << what << ": " << said;
                EXPECT_NE(said.find(t.refusal), std::string::npos) << what << ": " << said;
            } else {
                EXPECT_EQ(code, 0) << what << ": " << said;
                const auto written = ReadFileText(t.path);
                ASSERT_TRUE(written) << what;
                // Searching backwards from position 0 can match only at the very start, so the
                // marker must be the file's first bytes.
                EXPECT_EQ(written->rfind(w.marker, 0), 0u) << what;
            }
            // Checked after successful writes as well as refused ones: a run that saves a
            // screenshot or report must not change the store's main file either.
            EXPECT_EQ(*ReadFileText(store), storeBytes) << what << " left the store as it was";
            EXPECT_FALSE(fs::exists(store + "-journal")) << what;
        }
    }
    // A writer that renamed a finished file over its target would have left a regular file in
    // place of the pipe or the link. `is_symlink` looks at the link itself, not at the store
    // behind it.
    EXPECT_TRUE(fs::is_fifo(other / "fifo"));
    EXPECT_TRUE(fs::is_symlink(other / "soft.png"));
}

// A write that fails half-way (the disk fills) is reported with a non-zero exit, and the
// earlier file stays whole. The file-size limit stands in for a full disk.
TEST_F(OutputTargets, AWriteThatFailsIsReportedAndLeavesTheEarlierFile) {
    const std::string shot = (other / "shot.png").string();
    ASSERT_TRUE(WriteFileTextAtomic(shot, "earlier"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error the program can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit drops; the hard limit stays, so the old value can be set again without
    // privileges.
    small.rlim_cur = 4096;  // below a screenshot's size, above the store's few pages
    setrlimit(RLIMIT_FSIZE, &small);
    const int code = Run({"--headless", "--seconds", "0.5", "--screenshot", shot});
    // The limit and the signal handler belong to the whole process, so both are restored before
    // any check can fail and before other tests write files.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    // Code 1 is for a write that failed after the target was accepted; a target refused by the
    // same option gives 2.
    EXPECT_EQ(code, 1) << said;
    EXPECT_NE(said.find("could not write the screenshot"), std::string::npos) << said;
    EXPECT_EQ(*ReadFileText(shot), "earlier");
    for (const auto& entry : fs::directory_iterator(other))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << "no temporary file is left behind";
}

}  // namespace
}  // namespace rb
