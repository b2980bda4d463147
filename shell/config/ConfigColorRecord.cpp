#include "shell/config/ConfigColorRecord.h"

namespace qb {

const std::vector<RecordField<ConfigColorRecord>>& ConfigColorRecord::Fields() {
    using R = ConfigColorRecord;
    static const std::vector<RecordField<R>> fields{Field("id", &R::id), Field("color", &R::color)};
    return fields;
}

}  // namespace qb
