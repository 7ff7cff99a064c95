#pragma once
// The social-network service: initialised with a completion handler and a handler told when the game is
// hidden behind the service's own screens and shown again; it records app activation, logs in with read
// permissions and gives the current access token. Every report arrives on the main thread.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool gameShown)> onVisibility) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(bool loggedIn)> onResult) = 0;
  // Empty while nobody is logged in.
  virtual std::string AccessToken() const = 0;
};

}  // namespace platform
