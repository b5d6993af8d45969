#pragma once
// SortingGroup: makes every renderer below its object sort as one unit. Against renderers outside
// the group, the group's own layer, order, depth and creation decide; within the group, each
// renderer's own values decide. Groups nest.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

class SortingGroup : public Component {
public:
    SortingGroup();

    int sortingLayer = 0;  ///< layer value of the whole group
    int sortingOrder = 0;  ///< order of the whole group within its layer
    uint64_t creationIndex() const { return creationIndex_; }

private:
    uint64_t creationIndex_;
};

}  // namespace eng
