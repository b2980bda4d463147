#pragma once
// One reminder as NotificationMgr builds it before handing it to the notification service.
#include <chrono>
#include <string>

namespace qb {

struct ContentNotification {
    std::string id;
    std::string title;
    std::string content;
    bool isRepeat = false;
    int time_hours = 0;
    int time_minutes = 0;
    int time_seconds = 0;
    std::chrono::system_clock::time_point timePushAndroid{};  // first delivery
    std::chrono::seconds intervalTime{0};                     // between deliveries
};

}  // namespace qb
