/*
 * Decides each sign-in outcome when it is asked for and reports it a frame later. Scripted
 * outcomes are used up by one call, and a silent sign-in does not touch the cloud user.
 */
#include "platform/LocalPlatformSignIn.h"

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

namespace {
const char* NameOf(SignInProvider p) { return p == SignInProvider::Google ? "Google" : "Facebook"; }
}  // namespace

void LocalPlatformSignIn::SignInSilently(std::function<void(const SignInResult& result)> onResult) {
  Log::Info("sign-in: silent sign-in asked");
  SignInResult result;
  // The exchange takes the token out, so of two calls after one SetNextSilentSignIn the first
  // succeeds and the second fails.
  if (auto token = std::exchange(nextToken_, std::nullopt)) {
    result.signedIn = true;
    result.idToken = std::move(*token);
  } else {
    result.error = "no platform account on this device";
  }
  reporter_.Post([result = std::move(result), onResult = std::move(onResult)] {
    if (result.signedIn)
      Log::Info("sign-in: signed in silently");
    else
      Log::Info("sign-in: silent sign-in failed: {}", result.error);
    if (onResult) onResult(result);
  });
}

void LocalPlatformSignIn::SignInToCloud(SignInProvider provider, const std::string& token,
                                        std::function<void(const std::optional<CloudUser>& user)> onResult) {
  Log::Info("sign-in: cloud sign-in with a {} token", NameOf(provider));
  // An empty token short-circuits the test, leaving a scripted refusal armed for the next
  // non-empty one.
  const bool accepted = !token.empty() && !std::exchange(refuseCloud_, false);
  reporter_.Post([this, accepted, onResult = std::move(onResult)] {
    // A refusal passes no user to the callback but leaves an earlier cloud user in place.
    if (accepted) cloudUser_ = CloudUser{"local-user"};
    Log::Info("sign-in: cloud sign-in {}", accepted ? "accepted" : "refused");
    if (onResult) onResult(accepted ? cloudUser_ : std::nullopt);
  });
}

}  // namespace platform
