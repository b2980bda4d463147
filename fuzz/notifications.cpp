// The scheduled reminders file in the data folder, read back and written again.
#include "fuzz/FuzzInput.h"
#include "platform/core/Time.h"
#include "platform/standins/LocalNotifications.h"
#include "platform/storage/DataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qb::ScopedTempDataFolder folder;
    folder.folder().WriteAtomic(qb::LocalNotifications::kFileName, std::string(qb::fuzz::Text(data, size)));
    qb::LocalNotifications notifications(folder.folder());
    for (const auto& s : notifications.Scheduled())
        qb::LocalNotifications::NextDelivery(s.notification, qb::Time::WallClock());
    if (!notifications.Channels().empty()) notifications.DeleteChannel(notifications.Channels().front().id);
    return 0;
}
