#pragma once
// One colour of the shell's palette table.
#include <vector>

#include "platform/core/Geometry.h"
#include "shell/config/RecordField.h"

namespace qb {

struct ConfigColorRecord {
    int id = 0;
    Color color;

    int ID() const { return id; }
    const Color& ColorItem() const { return color; }

    static const std::vector<RecordField<ConfigColorRecord>>& Fields();
};

}  // namespace qb
