#pragma once
// The social-network service of this build: it initialises in the next frame, and nobody is logged in
// unless a test scripts a successful login with a token. The token is never logged.

#include <optional>
#include <string>

#include "platform/MainThreadReporter.h"
#include "platform/SocialNetwork.h"

namespace platform {

class LocalSocialNetwork final : public SocialNetwork {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> onInitialized, std::function<void(bool gameShown)> onVisibility) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(bool loggedIn)> onResult) override;
  std::string AccessToken() const override { return accessToken_; }

  // ---- scripting ----
  // The next login succeeds with this token (nothing: it is cancelled).
  void SetNextLogIn(std::optional<std::string> accessToken) { nextLogIn_ = std::move(accessToken); }
  // Tells the visibility handler in the next frame that the game was hidden or shown.
  void SetGameShown(bool shown);

  int activations() const { return activations_; }

 private:
  bool initialized_ = false;
  std::function<void(bool)> onVisibility_;
  std::optional<std::string> nextLogIn_;
  std::string accessToken_;
  int activations_ = 0;
  MainThreadReporter reporter_;
};

}  // namespace platform
