// runblade: parses the command line and hands over to the game or a save command.
#include <cstring>
#include <iostream>

#include "app/CommandLine.h"
#include "app/FormatCommand.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    // `format` takes negative numbers, which an option parser would read as options.
    if (argc > 1 && std::strcmp(argv[1], rb::kFormatCommand) == 0)
        return rb::RunFormatCommand({argv + 2, argv + argc}, std::cout, std::cerr);
    const rb::ParseResult parsed = rb::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return rb::RunApp(*parsed.options);
}
