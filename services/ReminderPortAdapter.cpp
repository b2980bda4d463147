#include "ReminderPortAdapter.h"

#include "services/NotificationMgr.h"

namespace qb {

void ReminderPortAdapter::ScheduleReminder(const std::map<int, int>& configTimePlay) {
    try {
        NotificationMgr reminder(false, configTimePlay);
    } catch (...) {  // a failed schedule is not reported: quitting goes on
    }
}

}  // namespace qb
