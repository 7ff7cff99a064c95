#pragma once
// Sign-in of this build: the desktop has no platform account, so a silent sign-in fails unless a test
// scripts one; the local cloud accepts any non-empty token as the user "local-user". Tokens are never
// logged.

#include <optional>
#include <string>

#include "platform/MainThreadReporter.h"
#include "platform/PlatformSignIn.h"

namespace platform {

class LocalPlatformSignIn final : public PlatformSignIn {
 public:
  void SignInSilently(std::function<void(const SignInResult& result)> onResult) override;
  void SignInToCloud(SignInProvider provider, const std::string& token,
                     std::function<void(const std::optional<CloudUser>& user)> onResult) override;
  std::optional<CloudUser> CurrentCloudUser() const override { return cloudUser_; }

  // ---- scripting ----
  // The next silent sign-in succeeds with this identity token.
  void SetNextSilentSignIn(std::string idToken) { nextToken_ = std::move(idToken); }
  void RefuseNextCloudSignIn() { refuseCloud_ = true; }

 private:
  std::optional<std::string> nextToken_;
  bool refuseCloud_ = false;
  std::optional<CloudUser> cloudUser_;
  MainThreadReporter reporter_;
};

}  // namespace platform
