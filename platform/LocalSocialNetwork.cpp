/*
 * Gates activation and login on an initialised flag that turns true a frame after Initialize.
 * Login outcomes are scripted one at a time, and visibility changes go to the handler stored by
 * the latest Initialize.
 */
#include "platform/LocalSocialNetwork.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

void LocalSocialNetwork::Initialize(std::function<void()> onInitialized,
                                    std::function<void(bool gameShown)> onVisibility) {
  Log::Info("social: initialising");
  // Stored at once, not in the report, so visibility changes can reach the handler before
  // initialisation is announced.
  onVisibility_ = std::move(onVisibility);
  reporter_.Post([this, onInitialized = std::move(onInitialized)] {
    initialized_ = true;
    Log::Info("social: initialised");
    if (onInitialized) onInitialized();
  });
}

// Calls that come too early are not counted, so activations() holds accepted ones only.
void LocalSocialNetwork::ActivateApp() {
  if (!initialized_) {
    Log::Warning("social: app activation before the service is initialised; ignored");
    return;
  }
  ++activations_;
  Log::Info("social: app activated");
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  std::function<void(bool loggedIn)> onResult) {
  Log::Info("social: login asked with permissions {}", fmt::join(permissions, ", "));
  // The scripted token is used up at the call, even if the login is then refused because the
  // service is not initialised.
  std::optional<std::string> token = std::exchange(nextLogIn_, std::nullopt);
  reporter_.Post([this, token = std::move(token), onResult = std::move(onResult)] {
    // Initialisation is tested when the report runs, not when the login is asked. A failed login
    // leaves the previous access token unchanged.
    if (!initialized_ || !token) {
      Log::Info("social: login {}", initialized_ ? "cancelled" : "refused: the service is not initialised");
      if (onResult) onResult(false);
      return;
    }
    accessToken_ = *token;
    Log::Info("social: logged in");
    if (onResult) onResult(true);
  });
}

void LocalSocialNetwork::SetGameShown(bool shown) {
  reporter_.Post([this, shown] {
    Log::Info("social: game {}", shown ? "shown" : "hidden");
    if (onVisibility_) onVisibility_(shown);
  });
}

}  // namespace platform
