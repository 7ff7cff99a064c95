/*
 * Builds the eight local services behind their interfaces. Only the analytics sink is given
 * anything, a path under the data directory; the others start without arguments.
 */
#include "platform/PlatformServices.h"

#include "platform/LocalAdMediation.h"
#include "platform/LocalAnalyticsSink.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalNotificationService.h"
#include "platform/LocalPlatformSignIn.h"
#include "platform/LocalPushMessaging.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/LocalStorePurchasing.h"

namespace platform {

// The initialisers follow the members' declaration order, which is the order C++ constructs them
// in whatever is written here; destruction runs in reverse, analytics first.
PlatformServices::PlatformServices(const std::filesystem::path& dataDir)
    : ads_(std::make_unique<LocalAdMediation>()),
      attribution_(std::make_unique<LocalAttribution>()),
      notifications_(std::make_unique<LocalNotificationService>()),
      social_(std::make_unique<LocalSocialNetwork>()),
      push_(std::make_unique<LocalPushMessaging>()),
      store_(std::make_unique<LocalStorePurchasing>()),
      signIn_(std::make_unique<LocalPlatformSignIn>()),
      analytics_(std::make_unique<LocalAnalyticsSink>(dataDir / "analytics.jsonl")) {}

PlatformServices::~PlatformServices() = default;

}  // namespace platform
