#pragma once
// The shell's ReminderPort over NotificationMgr: quitting schedules the daily reminder.
#include "shell/boot/ShellServices.h"

namespace qb {

class ReminderPortAdapter : public ReminderPort {
  public:
    void ScheduleReminder(const std::map<int, int>& configTimePlay) override;
};

}  // namespace qb
