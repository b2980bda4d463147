#pragma once
// One colour of the shell's palette table.
#include <vector>

#include "platform/Geometry.h"
#include "shell/RecordField.h"

namespace qb {

struct ConfigColorRecord {
    int id = 0;
    Color color;

    int ID() const { return id; }
    const Color& ColorItem() const { return color; }

    static const std::vector<RecordField<ConfigColorRecord>>& Fields();
};

}  // namespace qb
