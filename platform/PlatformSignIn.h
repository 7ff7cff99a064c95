#pragma once
// Platform sign-in: a silent sign-in with the device's platform account (giving its identity token), and
// the cloud authentication service signed in with a platform token, which then has a current user. Every
// result arrives on the main thread.

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class SignInProvider { Google, Facebook };

struct SignInResult {
  bool signedIn = false;
  std::string idToken;  // a credential: never log it
  std::string error;    // why not, when not signed in
};

struct CloudUser {
  std::string userId;
};

class PlatformSignIn {
 public:
  virtual ~PlatformSignIn() = default;

  virtual void SignInSilently(std::function<void(const SignInResult& result)> onResult) = 0;
  // onResult receives the signed-in user, or nothing when the cloud refused the token.
  virtual void SignInToCloud(SignInProvider provider, const std::string& token,
                             std::function<void(const std::optional<CloudUser>& user)> onResult) = 0;
  virtual std::optional<CloudUser> CurrentCloudUser() const = 0;
};

}  // namespace platform
