/*
 * Runs the format command in process, with string streams in place of the console, and checks exit
 * code, output and error text together. Each call gets fresh streams, so cases cannot affect one
 * another.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/FormatCommand.h"

namespace rb {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Format(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunFormatCommand(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(FormatCommand, PrintsOneDisplayLinePerArgument) {
    // 1005 is 1.005 thousand and is shown rounded up as 1.01 K. A plus sign and leading zeros are
    // accepted and dropped, and the last argument is 10^93.
    const Outcome r = Format(
        {"0", "-5", "999", "1005", "+1000000", "007", std::string("1") + std::string(93, '0')});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "0\n-5\n999\n1.01 K\n1.00 M\n7\n1.00 AAA+1\n");
    EXPECT_EQ(r.err, "");
}

TEST(FormatCommand, NamesTheFirstArgumentThatIsNotAnIntegerAndPrintsNothing) {
    // Positions count from 1. In the first case 12 is valid, yet the output must stay empty, so
    // nothing may be printed before every argument has been checked.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"12", "1.5"}, "argument 2 ('1.5')"}, {{"abc"}, "argument 1 ('abc')"},
        {{"5", "", "7"}, "argument 2 ('')"},   {{"1e6"}, "argument 1 ('1e6')"},
        {{"--5"}, "argument 1 ('--5')"},       {{"+-5"}, "argument 1 ('+-5')"},
        {{" 5"}, "argument 1 (' 5')"},
    };
    for (const auto& [args, named] : cases) {
        const Outcome r = Format(args);
        EXPECT_EQ(r.code, 2) << named;
        EXPECT_EQ(r.out, "") << named;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
    }
}

TEST(FormatCommand, WithoutNumbersShowsTheUsageAndFails) {
    const Outcome r = Format({});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("Usage: runblade format"), std::string::npos);
    // Asking for help succeeds, unlike giving no arguments.
    EXPECT_EQ(Format({"--help"}).code, 0);
}

}  // namespace
}  // namespace rb
