#pragma once
// Local notifications of this build: nothing pops up on the desktop, but the channels and the scheduled
// reminders are kept for tests to read and logged. The permission request is answered in the next frame,
// granted unless a test scripts a refusal.

#include <string>
#include <vector>

#include "platform/MainThreadReporter.h"
#include "platform/NotificationService.h"

namespace platform {

class LocalNotificationService final : public NotificationService {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  bool HasPermission() const override { return permitted_; }
  void RequestPermission(std::function<void(bool granted)> onAnswer) override;
  void Schedule(const ScheduledNotification& notification) override;
  void CancelAll() override;

  // ---- scripting ----
  void SetPermissionAnswer(bool granted) { answer_ = granted; }

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

 private:
  bool permitted_ = false;
  bool answer_ = true;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  MainThreadReporter reporter_;
};

}  // namespace platform
