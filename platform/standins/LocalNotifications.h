#pragma once
// Stand-in for a phone's local-notification service: channels and scheduled notifications kept as JSON in
// "notifications.json" in the data folder. Deleting a channel drops what was scheduled on it, so
// re-creating a channel replaces its entries. A first delivery already in the past is due at the next
// repetition (a one-off past notification is due at once).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class DataFolder;

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    using Clock = std::chrono::system_clock;
    int number = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Clock::time_point fireTime{};
    std::optional<std::chrono::seconds> repeatInterval;
};

struct ScheduledNotification {
    std::string channelId;
    LocalNotification notification;
    LocalNotification::Clock::time_point nextDelivery{};
};

class LocalNotifications {
  public:
    static constexpr std::string_view kFileName = "notifications.json";

    // Reads what the folder holds; a damaged file gives one warning and starts empty.
    LocalNotifications();  // the current data folder
    explicit LocalNotifications(const DataFolder& folder);

    std::optional<NotificationChannel> GetChannel(std::string_view id) const;
    bool RegisterChannel(const NotificationChannel& channel);  // same id: the settings are replaced
    void DeleteChannel(std::string_view id);
    // Replaces a notification with the same number on the channel; false when the channel is unknown.
    bool Send(const LocalNotification& notification, std::string_view channelId);

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }

    static LocalNotification::Clock::time_point NextDelivery(const LocalNotification& notification,
                                                             LocalNotification::Clock::time_point now);

  private:
    void Load();
    bool Save() const;

    const DataFolder& _folder;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
};

}  // namespace qb
