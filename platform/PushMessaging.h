#pragma once
// Push messaging: the registration token and incoming messages, reported to handlers on the main thread.

#include <functional>
#include <map>
#include <string>

namespace platform {

struct PushMessage {
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  virtual void SetHandlers(std::function<void(const std::string& token)> onToken,
                           std::function<void(const PushMessage& message)> onMessage) = 0;
};

}  // namespace platform
