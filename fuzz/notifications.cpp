// The scheduled reminders file in the data folder.
#include <fstream>

#include "fuzz/FuzzInput.h"
#include "platform/core/Time.h"
#include "platform/standins/LocalNotifications.h"
#include "platform/storage/DataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qb::ScopedTempDataFolder folder;
    // A plain write: the atomic one syncs to disk and would make each input a hundred times slower.
    std::ofstream(folder.path() / qb::LocalNotifications::kFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    qb::LocalNotifications notifications(folder.folder());
    for (const auto& s : notifications.Scheduled())
        qb::LocalNotifications::NextDelivery(s.notification, qb::Time::WallClock());
    return 0;
}
