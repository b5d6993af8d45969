#pragma once
// BGMonList: the monster kinds of one map, by spawn level. `fMonId` indexes the stage's flying
// monster pools, `gMonId` its walking ones. Scene data: the game scene's values hold one entry per
// map and check them while the scene is built (CheckBGMonList).
#include <string>
#include <vector>

namespace rb {

struct BGMonList {
    std::vector<int> fMonId;  ///< flying kinds by spawn level (at least kBGMonListMinEntries)
    std::vector<int> gMonId;  ///< walking kinds by spawn level (likewise)
};

/// Entries the spawner indexes at least: spawn levels 1 to 5 read indices 0, 1, 2.
inline constexpr size_t kBGMonListMinEntries = 3;

/// Problems of a list against the number of flying and walking pools, one line each; empty when
/// the list is sound. The scene builder refuses a list with problems (see GameValues).
std::vector<std::string> CheckBGMonList(const std::vector<BGMonList>& list, int flyPools,
                                        int groPools);

}  // namespace rb
