#pragma once
// Push messaging of this build: no server sends anything; tests deliver a token or a message, which
// reaches the handlers in the next frame. A token is a credential of the install and is never logged.

#include "platform/MainThreadReporter.h"
#include "platform/PushMessaging.h"

namespace platform {

class LocalPushMessaging final : public PushMessaging {
 public:
  void SetHandlers(std::function<void(const std::string& token)> onToken,
                   std::function<void(const PushMessage& message)> onMessage) override;

  // ---- scripting ----
  void DeliverToken(std::string token);
  void DeliverMessage(PushMessage message);

 private:
  std::function<void(const std::string&)> onToken_;
  std::function<void(const PushMessage&)> onMessage_;
  MainThreadReporter reporter_;
};

}  // namespace platform
