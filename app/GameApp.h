#pragma once
#include "app/CommandLine.h"

namespace rb {
/// Runs what the options ask for: a save command, a headless run or the window. Returns the exit
/// code.
int RunApp(const RunOptions& options);
}  // namespace rb
