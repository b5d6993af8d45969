/*
 * Checks each map's flying and walking monster ids against the pool counts, collecting every
 * problem instead of stopping at the first.
 */
#include "stage/BGMonList.h"

#include <fmt/format.h>

namespace rb {

namespace {
void CheckIds(const std::vector<int>& ids, int pools, size_t map, const char* name,
              std::vector<std::string>& out) {
    if (ids.size() < kBGMonListMinEntries)
        out.push_back(fmt::format("map {}: {} has {} entries, at least {} are needed", map, name,
                                  ids.size(), kBGMonListMinEntries));
    // With 4 pools the ids 0..3 pass, while -1 and 4 are reported; with 0 pools every id is a
    // problem.
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] < 0 || ids[i] >= pools)
            out.push_back(fmt::format("map {}: {}[{}] = {} is not a pool (0..{})", map, name, i,
                                      ids[i], pools - 1));
}
}  // namespace

std::vector<std::string> CheckBGMonList(const std::vector<BGMonList>& list, int flyPools,
                                        int groPools) {
    std::vector<std::string> out;
    // The loop below would find nothing to report in an empty list.
    if (list.empty()) out.push_back("the list has no map");
    for (size_t m = 0; m < list.size(); ++m) {
        CheckIds(list[m].fMonId, flyPools, m, "fMonId", out);
        CheckIds(list[m].gMonId, groPools, m, "gMonId", out);
    }
    return out;
}

}  // namespace rb
