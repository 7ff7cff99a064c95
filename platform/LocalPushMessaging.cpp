/*
 * Holds one pair of handlers and forwards scripted tokens and messages to them through the
 * reporter.
 */
#include "platform/LocalPushMessaging.h"

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

void LocalPushMessaging::SetHandlers(std::function<void(const std::string& token)> onToken,
                                     std::function<void(const PushMessage& message)> onMessage) {
  onToken_ = std::move(onToken);
  onMessage_ = std::move(onMessage);
  Log::Info("push: handlers subscribed");
}

// The handler is looked up when the report runs, so a later SetHandlers before the drain decides
// who receives it. With no handler set, the token is logged by length and dropped.
void LocalPushMessaging::DeliverToken(std::string token) {
  reporter_.Post([this, token = std::move(token)] {
    Log::Info("push: registration token received ({} characters)", token.size());
    if (onToken_) onToken_(token);
  });
}

void LocalPushMessaging::DeliverMessage(PushMessage message) {
  reporter_.Post([this, message = std::move(message)] {
    Log::Info("push: message '{}' received", message.title);
    if (onMessage_) onMessage_(message);
  });
}

}  // namespace platform
