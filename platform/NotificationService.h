#pragma once
// Local notifications: a channel to post on, the runtime permission to post at all, reminders scheduled a
// number of seconds ahead on the device clock, and cancelling every scheduled one. The permission answer
// arrives on the main thread.

#include <functional>
#include <string>

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // default importance
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // private
};

struct ScheduledNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string intentData;
  double fireAfterSeconds = 0;  // from now, on the device clock
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual bool HasPermission() const = 0;
  virtual void RequestPermission(std::function<void(bool granted)> onAnswer) = 0;
  virtual void Schedule(const ScheduledNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace platform
