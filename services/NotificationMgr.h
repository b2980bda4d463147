#pragma once
// Built when the app quits: schedules one daily reminder at a random evening hour with a random text.
#include <map>
#include <string>
#include <vector>

#include "services/ContentNotification.h"

namespace qb {

class NotificationMgr {
  public:
    static constexpr const char* ID_NOTIFICATION_DAILY = "daily_notify";
    static constexpr const char* kTitle = "Plavora";
    static constexpr int kNotificationNumber = 11;

    // Neither argument changes what is scheduled; they are kept for the callers' sake.
    NotificationMgr(bool isDefault, const std::map<int, int>& time_noti);

    void LoadContentNotify(bool isDefault, const std::map<int, int>& time_noti);
    void OnAddContentNotifi(const std::string& idNotifi, int timeNoti);
    void SendNotify(const std::string& id_notify) { SendAndroidNotification(id_notify); }
    void RegisterAndroidNorification(const std::string& idChannel);
    void SendAndroidNotification(const std::string& id_notify);
    void SendIOSNotification(const std::string&) {}

    const std::map<std::string, ContentNotification>& listnotifies() const { return _listnotifies; }

    std::vector<std::string> Content;

  private:
    std::map<std::string, ContentNotification> _listnotifies;
};

}  // namespace qb
