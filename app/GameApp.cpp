#include "app/GameApp.h"

#include <iostream>

namespace rb {

int RunApp(const RunOptions& options) {
    std::cerr << "runblade: the game is not assembled yet\n";
    return 1;
}

}  // namespace rb
