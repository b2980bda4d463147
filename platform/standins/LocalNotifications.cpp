#include "platform/standins/LocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/storage/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qb {
namespace {

using nlohmann::json;
using Clock = LocalNotification::Clock;

constexpr const char* kImportanceNames[] = {"none", "low", "default", "high"};

std::string ImportanceName(NotificationImportance importance) {
    return kImportanceNames[static_cast<int>(importance)];
}

NotificationImportance ImportanceFrom(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kImportanceNames[i]) return static_cast<NotificationImportance>(i);
    return NotificationImportance::Default;
}

std::int64_t EpochSeconds(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

Clock::time_point FromEpoch(std::int64_t seconds) {
    return Clock::time_point(std::chrono::seconds(seconds));
}

// Local time with its offset, for people reading the file; the epoch seconds beside it are what is read back.
std::string LocalText(Clock::time_point t) {
    std::time_t tt = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S%z", &local);
    return buffer;
}

json ToJson(const ScheduledNotification& s) {
    const LocalNotification& n = s.notification;
    json j = {{"channel", s.channelId},
              {"number", n.number},
              {"title", n.title},
              {"text", n.text},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon},
              {"fireTime", LocalText(n.fireTime)},
              {"fireEpoch", EpochSeconds(n.fireTime)},
              {"nextDelivery", LocalText(s.nextDelivery)},
              {"nextDeliveryEpoch", EpochSeconds(s.nextDelivery)}};
    if (n.repeatInterval) j["repeatSeconds"] = n.repeatInterval->count();
    return j;
}

ScheduledNotification FromJson(const json& j) {
    ScheduledNotification s;
    s.channelId = j.at("channel").get<std::string>();
    LocalNotification& n = s.notification;
    n.number = j.at("number").get<int>();
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.fireTime = FromEpoch(j.at("fireEpoch").get<std::int64_t>());
    if (j.contains("repeatSeconds"))
        n.repeatInterval = std::chrono::seconds(j.at("repeatSeconds").get<std::int64_t>());
    s.nextDelivery = FromEpoch(j.value("nextDeliveryEpoch", EpochSeconds(n.fireTime)));
    return s;
}

}  // namespace

LocalNotifications::LocalNotifications() : LocalNotifications(DataFolder::Current()) {}

LocalNotifications::LocalNotifications(const DataFolder& folder) : _folder(folder) {
    Load();
}

void LocalNotifications::Load() {
    auto text = _folder.Read(kFileName);
    if (!text) return;
    try {
        json root = json::parse(*text);
        std::vector<NotificationChannel> channels;
        std::vector<ScheduledNotification> scheduled;
        for (const json& c : root.at("channels"))
            channels.push_back({c.at("id").get<std::string>(), c.value("name", ""),
                                c.value("description", ""),
                                ImportanceFrom(c.value("importance", "default"))});
        for (const json& s : root.at("notifications")) scheduled.push_back(FromJson(s));
        _channels = std::move(channels);
        _scheduled = std::move(scheduled);
    } catch (const std::exception& e) {
        Log::Warning("LocalNotifications",
                     std::string(kFileName) + " is damaged, starting empty: " + e.what());
    }
}

bool LocalNotifications::Save() const {
    json channels = json::array();
    for (const auto& c : _channels)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", ImportanceName(c.importance)}});
    json notifications = json::array();
    for (const auto& s : _scheduled) notifications.push_back(ToJson(s));
    json root = {{"channels", channels}, {"notifications", notifications}};
    std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (_folder.WriteAtomic(kFileName, text)) return true;
    Log::Warning("LocalNotifications", "could not write " + std::string(kFileName));
    return false;
}

std::optional<NotificationChannel> LocalNotifications::GetChannel(std::string_view id) const {
    for (const auto& c : _channels)
        if (c.id == id) return c;
    return std::nullopt;
}

bool LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Warning("LocalNotifications", "RegisterChannel: empty channel id");
        return false;
    }
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
    return Save();
}

void LocalNotifications::DeleteChannel(std::string_view id) {
    auto removed = std::erase_if(_channels, [&](auto& c) { return c.id == id; });
    removed += std::erase_if(_scheduled, [&](auto& s) { return s.channelId == id; });
    if (removed) Save();
}

bool LocalNotifications::Send(const LocalNotification& notification, std::string_view channelId) {
    if (!GetChannel(channelId)) {
        Log::Warning("LocalNotifications", "Send: unknown channel " + std::string(channelId));
        return false;
    }
    std::erase_if(_scheduled, [&](auto& s) {
        return s.channelId == channelId && s.notification.number == notification.number;
    });
    _scheduled.push_back(
        {std::string(channelId), notification, NextDelivery(notification, Time::WallClock())});
    return Save();
}

Clock::time_point LocalNotifications::NextDelivery(const LocalNotification& notification,
                                                   Clock::time_point now) {
    Clock::time_point next = notification.fireTime;
    if (next >= now) return next;
    if (!notification.repeatInterval || notification.repeatInterval->count() <= 0) return now;
    auto interval = std::chrono::duration_cast<Clock::duration>(*notification.repeatInterval);
    auto behind = now - next;
    return next + (behind / interval + 1) * interval;
}

}  // namespace qb
