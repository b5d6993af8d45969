// The command line: strict values refused with exit code 2, good ones read exactly, and the
// sub-commands choosing what runs instead of the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HelpFormatter.h"

namespace rb::test {
namespace {

// Checks how ParseCommandLine turns arguments into options, an exit code and printed text. Most
// tests go through this helper, which puts the program name first, lends the strings to argv for
// the length of the call and discards whatever is written to standard error. Tests that examine
// the printed refusals or help pages build argv themselves, so that they can keep the captured
// text. Refusal means no options and exit code 2, help means no options and exit code 0, and a
// good line yields options. The last test exercises the strict number readers directly.
ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "runblade");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    testing::internal::CaptureStderr();
    ParseResult result = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStderr();
    return result;
}

TEST(CommandLine, BadValuesAreRefusedWithExitCodeTwo) {
    // Each row is a whole command line. Several values would pass a lenient reader: 1e3 is a
    // thousand, 010 could be read as octal, and 18446744073709551616 is 2^64, one more than 64
    // bits hold. The 400 nines exceed the range of a double, and /dev/null exists without being a
    // folder.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--seconds", "nan"},
        {"--headless", "--seconds", "inf"},
        {"--headless", "--seconds", "-1"},
        {"--headless", "--seconds", "0"},
        {"--headless", "--seconds", "1e3"},
        {"--headless", "--seconds", "5s"},
        {"--headless", "--seconds", "2000000"},
        {"--seconds", "5"},  // needs --headless
        {"--seed", "99999999999999999999"},
        {"--seed", "18446744073709551616"},
        {"--seed", "010"},
        {"--seed", "0x8"},
        {"--seed", "-1"},
        {"--seed", "+1"},
        {"--seed", " 8"},
        {"--seed", ""},
        {"--data-dir", ""},
        {"--screenshot", ""},
        {"--scene", "Nowhere"},
        {"--scene", "Awake"},  // the start-up scene's inner name: the help offers Start
        {"save", "export", ""},
        {"save"},
        {"--no-such-option"},
        {"save", "show", "table", "stages"},  // one sub-command per command line
        {"--autoplay=0", "--headless"},
        {"--autoplay=false", "--headless"},
        {"--fullscreen=7"},
        {"--headless=1"},
        {"-h5"},
        {"--headless", "--seconds", std::string(400, '9')},
        {"--data-dir", "/dev/null"},
        {"--data-dir", "/dev/null", "save", "show"},
    };
    for (const auto& args : bad) {
        std::string line;
        // Brackets make empty values and leading blanks visible in a failure, as in "[--seed] [
        // 8]".
        for (const auto& a : args) line += "[" + a + "] ";
        const ParseResult result = Parse(args);
        EXPECT_FALSE(result.options.has_value()) << line;
        // The exit code is checked as well because a help request also leaves the options empty,
        // but ends with 0.
        EXPECT_EQ(result.exitCode, 2) << line;
    }
}

// What the refusals say: the reason, with the value escaped and cut short.
TEST(CommandLine, RefusalsSayWhyAndQuoteValuesSafely) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // The escape case passes real control characters and expects them spelled out with
    // backslashes. The last option is 100002 characters long, so its message has to be shortened.
    const std::vector<Case> cases = {
        {{"--headless", "--seconds", std::string(400, '9')}, "out of range"},
        {{"--autoplay=0"}, "--autoplay is a switch and takes no value"},
        {{"--data-dir", "/dev/null"}, "is not a folder"},
        {{"--seed", "\x1b[31m\r\n7"}, "\\x1b[31m\\r\\n7"},
        {{"--" + std::string(100000, 'x')}, "characters)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The arguments are assembled here because Parse throws away the standard error text this
        // test needs.
        args.insert(args.begin(), "runblade");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        testing::internal::CaptureStderr();
        const ParseResult result = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.exitCode, 2) << said;
        // Only the first 300 characters go into the failure text, so a message that was not cut
        // cannot flood the log.
        EXPECT_NE(said.find(c.said), std::string::npos) << said.substr(0, 300);
        // The bound leaves room for a reason and a shortened value, yet the 100002-character
        // option printed whole would break it.
        EXPECT_LT(said.size(), 600u) << "long values are cut";
        EXPECT_EQ(said.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
    }
}

// Every help page fits an 80-column terminal, keeps the option column for the option and its
// value, and names the scenes --scene takes and no other.
TEST(CommandLine, HelpFitsEightyColumnsAndSaysWhatItTakes) {
    const std::vector<std::vector<std::string>> pages = {
        {"--help"},
        {"save", "--help"},
        {"save", "export", "--help"},
        {"table", "--help"},
        {"table", "stages", "--help"},
        {"format", "--help"},
    };
    for (const auto& page : pages) {
        std::vector<std::string> args = page;
        args.insert(args.begin(), "runblade");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        testing::internal::CaptureStdout();
        const ParseResult result = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        const std::string help = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_FALSE(result.options);
        // An empty page must stop the test, since the loop below would find no line to check and
        // pass.
        ASSERT_FALSE(help.empty()) << page[0];
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 80u) << line;
            EXPECT_EQ(line.find("Needs:"), std::string::npos) << line;
        }
        // What follows concerns the main page, the only entry with a single argument; sub-command
        // pages need not list the scenes.
        if (page.size() > 1) continue;
        EXPECT_NE(help.find("--scene NAME"), std::string::npos) << help;
        EXPECT_NE(help.find("Start, Lobby or"), std::string::npos) << help;
        EXPECT_EQ(help.find("Awake"), std::string::npos) << help;
        EXPECT_NE(help.find("(needs --autoplay --headless)"), std::string::npos) << help;
    }
    // Ties the help to the parser: each scene name the page offers must really be accepted, and
    // arrive unchanged.
    for (const char* scene : {"Start", "Lobby", "Game"}) {
        const ParseResult r = Parse({"--scene", scene});
        ASSERT_TRUE(r.options) << scene;
        EXPECT_EQ(r.options->scene, scene);
    }
}

// Descriptions wrap at word boundaries under their column; a name too wide for the option column
// puts its description on the next line.
TEST(HelpFormatter, WrapsDescriptionsUnderTheirColumn) {
    const std::string pad(HelpFormatter::kColumn, ' ');
    // Two spaces of indent and the three characters of "--a" take up 5 places, so kColumn - 5
    // blanks bring the description exactly to its column.
    EXPECT_EQ(HelpEntry("--a", "short"),
              "  --a" + std::string(HelpFormatter::kColumn - 5, ' ') + "short\n");
    EXPECT_EQ(HelpEntry(std::string(40, 'x'), "text"),
              "  " + std::string(40, 'x') + "\n" + pad + "text\n");
    // Sixty letters, a space and 15 more characters make 76, too many to fit beside the option
    // column in 80. The break must replace the space, and the rest starts under the same column.
    const std::string entry = HelpEntry("--b", std::string(60, 'w') + " " + "tail words here");
    EXPECT_NE(entry.find("\n" + pad + "tail words here\n"), std::string::npos) << entry;
}

TEST(CommandLine, FormatTakesNumbersAfterADoubleDash) {
    EXPECT_TRUE(Parse({"format", "--", "5"}).options);
    // Even without the double dash, -5 must be taken as a number and not as an unknown short
    // option.
    EXPECT_TRUE(Parse({"format", "-5", "7"}).options);
}

TEST(CommandLine, GoodValuesAreReadExactly) {
    // The seed is 2^64 - 1, the largest 64-bit value; a reader that went through a double would
    // round it and fail the comparison below.
    ParseResult r = Parse({"--headless", "--seconds", "2.5", "--seed", "18446744073709551615",
                           "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.options);
    EXPECT_DOUBLE_EQ(r.options->seconds, 2.5);
    EXPECT_EQ(r.options->seed, 18446744073709551615ull);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_FALSE(r.options->command) << "no sub-command: the game runs";

    // Zero is a proper seed, not a missing one. A million seconds is accepted here, while the
    // refusal table has two million turned down.
    r = Parse({"--seed", "0", "--headless", "--seconds", "1000000"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->seed, 0u);
    EXPECT_DOUBLE_EQ(r.options->seconds, 1.0e6);
}

TEST(CommandLine, SaveSubCommandsRunInsteadOfTheGameAndTakeTheDataFolderAfterThem) {
    // The data folder comes after the sub-command and its file name, so the option must still
    // reach the main options from there. The command is only checked for presence, not run.
    for (const char* sub : {"export", "import"}) {
        ParseResult r = Parse({"save", sub, "--force", "snap.json", "--data-dir", "/tmp/y"});
        ASSERT_TRUE(r.options) << sub;
        EXPECT_TRUE(r.options->command) << sub;
        EXPECT_EQ(r.options->dataDir, "/tmp/y");
    }
    ParseResult r = Parse({"save", "show"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->command);
}

TEST(CommandLine, PlainDecimalReadersTakeOnlyPlainDigits) {
    EXPECT_EQ(ReadPlainUnsigned("42"), 42u);
    // The reader returns an empty result on refusal, so a valid 0 stays distinct from a failure.
    EXPECT_EQ(ReadPlainUnsigned("0"), 0u);
    for (const char* text :
         {"", "00", "07", "1.0", "1e2", "0x1", "-0", "4 ", "18446744073709551616"})
        EXPECT_FALSE(ReadPlainUnsigned(text)) << text;
    // 0.25 has an exact binary form, which allows a plain equality check.
    EXPECT_EQ(ReadPlainDecimal("0.25"), 0.25);
    EXPECT_EQ(ReadPlainDecimal("10"), 10.0);
    // A decimal point needs digits on both sides, and signs, exponents, leading zeros and decimal
    // commas are all refused.
    for (const char* text : {"", ".5", "5.", "01", "nan", "inf", "1e5", "-2", "1.2.3", "1,5"})
        EXPECT_FALSE(ReadPlainDecimal(text)) << text;
}

}  // namespace
}  // namespace rb::test
