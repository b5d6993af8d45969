// runblade: parses the command line and hands over to the game or a save command.
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    const rb::ParseResult parsed = rb::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return rb::RunApp(*parsed.options);
}
