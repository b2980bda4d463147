// The player's settings document as stored under "DataPlayer", and the play-time counts inside it.
#include "fuzz/FuzzInput.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/data/DataBaseModel.h"
#include "shell/data/DataPath.h"
#include "shell/data/TimePlayText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = qb::fuzz::Text(data, size);
    qb::ScopedMemoryPrefs prefs;
    prefs.store().Set(qb::DataPath::DataKey, std::string(text));
    qb::DataBaseModel model;
    model.CreateData();
    (void)model.ReadData<float>(qb::DataPath::Volume);
    model.UpdateData(qb::DataPath::Volume, 0.5f);
    qb::TimePlayText::Format(qb::TimePlayText::Parse(text));
    return 0;
}
