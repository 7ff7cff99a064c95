/*
 * Keeps channels and accepted reminders in memory, with no timer behind them: a reminder stays in
 * the list until CancelAll. Scheduling needs a registered channel and a permission answer that has
 * already arrived.
 */
#include "platform/LocalNotificationService.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  // The id identifies a channel: registering it again overwrites the settings in place, so the
  // list holds no duplicates.
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  Log::Info("notifications: channel '{}' registered", channel.id);
}

void LocalNotificationService::RequestPermission(std::function<void(bool granted)> onAnswer) {
  Log::Info("notifications: permission requested");
  reporter_.Post([this, onAnswer = std::move(onAnswer)] {
    // Permission changes only here, so a Schedule in the same frame as the first request is still
    // turned down. A later refusal also withdraws an earlier grant.
    permitted_ = answer_;
    Log::Info("notifications: permission {}", permitted_ ? "granted" : "refused");
    if (onAnswer) onAnswer(permitted_);
  });
}

void LocalNotificationService::Schedule(const ScheduledNotification& notification) {
  auto known = [&](const NotificationChannel& c) { return c.id == notification.channelId; };
  // The channel is checked before the permission, so when both are missing only the channel is
  // named in the log.
  if (std::none_of(channels_.begin(), channels_.end(), known)) {
    Log::Warning("notifications: '{}' not scheduled: channel '{}' is not registered", notification.title,
                 notification.channelId);
    return;
  }
  if (!permitted_) {
    Log::Warning("notifications: '{}' not scheduled: no permission to post", notification.title);
    return;
  }
  Log::Info("notifications: '{}' scheduled in {} s on channel '{}'", notification.title, notification.fireAfterSeconds,
            notification.channelId);
  scheduled_.push_back(notification);
}

void LocalNotificationService::CancelAll() {
  Log::Info("notifications: {} scheduled cancelled", scheduled_.size());
  scheduled_.clear();
}

}  // namespace platform
