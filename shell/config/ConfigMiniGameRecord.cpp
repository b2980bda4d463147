#include "shell/config/ConfigMiniGameRecord.h"

namespace qb {

const std::vector<RecordField<ConfigMiniGameRecord>>& ConfigMiniGameRecord::Fields() {
    using R = ConfigMiniGameRecord;
    static const std::vector<RecordField<R>> fields{
        Field("id", &R::id), Field("title", &R::title), Field("isLockWithReward", &R::isLockWithReward),
        Field("image", &R::image), Field("sceneName", &R::sceneName)};
    return fields;
}

}  // namespace qb
