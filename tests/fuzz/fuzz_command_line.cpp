// The command line: any words, any flags in any order, parse to options within their bounds or to
// a refusal (exit code 2), never to a crash, a hang or an exit of the process. A parse writes
// nothing, and the same words always parse the same way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "core/SaveTransfer.h"

namespace {

using rb::fuzz::Fail;

constexpr size_t kMaxWords = 24;

// What a parse decided, for comparing two parses of the same words.
std::string Outcome(const rb::ParseResult& r) {
    std::ostringstream s;
    s << r.exitCode;
    if (!r.options) return s.str();
    const rb::RunOptions& o = *r.options;
    s << '|' << o.dataDir << '|' << (o.seed ? std::to_string(*o.seed) : "-") << '|' << o.headless
      << '|' << o.seconds << '|' << o.scene << '|' << o.screenshot << '|' << o.fullscreen << '|'
      << bool(o.command) << '|' << bool(o.openStore) << '|' << o.preflight.size() << '|'
      << o.atStart.size() << '|' << o.atEnd.size();
    return s.str();
}

void CheckOptions(const rb::RunOptions& o, const std::vector<std::string>& words) {
    if (!(o.seconds > 0 && o.seconds <= 1.0e6)) Fail("--seconds outside (0, 1e6]");
    if (!o.scene.empty() && o.scene != "Start" && o.scene != "Lobby" && o.scene != "Game")
        Fail("an unknown --scene was taken: " + o.scene);
    bool dataDirGiven = false;
    for (const std::string& w : words) dataDirGiven |= w.starts_with("--data-dir");
    if (dataDirGiven && o.dataDir.empty() && !o.command) Fail("an empty --data-dir was taken");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rb::fuzz::QuietLog();
    rb::fuzz::ReadUtf8();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is the words after the program's name, each ended by a NUL.
    std::vector<std::string> words;
    for (std::string_view& w :
         rb::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size),
                              std::string_view("\0", 1)))
        if (words.size() < kMaxWords) words.emplace_back(w);
    if (!words.empty() && words.back().empty()) words.pop_back();
    std::vector<const char*> argv{"runblade"};
    for (const std::string& w : words) argv.push_back(w.c_str());

    // Relative paths in the words land in the scratch folder, which must stay empty.
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(rb::fuzz::ScratchFolder());
    // The parser prints help and refusals; only whether it finished matters here.
    std::ostringstream sink;
    auto* out = std::cout.rdbuf(sink.rdbuf());
    auto* err = std::cerr.rdbuf(sink.rdbuf());
    const rb::ParseResult first = rb::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    const rb::ParseResult second = rb::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    const size_t written = rb::fuzz::ScratchFiles();
    std::filesystem::current_path(home);

    if (first.exitCode != 0 && first.exitCode != 2) Fail("an exit code other than 0 or 2");
    if (first.options && first.exitCode != 0) Fail("options with a refusal");
    if (!first.options && first.exitCode == 2 && sink.str().find("runblade") == std::string::npos)
        Fail("a refusal that says nothing");
    if (first.options) CheckOptions(*first.options, words);
    if (Outcome(first) != Outcome(second)) Fail("the same words parsed two ways");
    if (written != 0) Fail("a parse wrote a file");
    // What the parser's messages quote of a word.
    for (const std::string& w : words) rb::fuzz::CheckShownToTerminal(rb::EscapeForTerminal(w));
    return 0;
}
