#pragma once
// Hands the game root the services of this library that its boot calls: the start of the outside
// services (IPluginService), the network time (INetworkTime), the remote configuration (IRemoteConfig),
// the store purchasing (IPurchaseManager) and the shop's entitlements (IShopService, IShopEntitlements),
// with the factory of the shop's service object; and hands the bag its rewarded and interstitial ads
// (QvMaxProp). The app keeps one for its whole run, made before the first frame; its
// end withdraws what it registered.

#include <memory>

namespace Quorvane {

class INetworkTime;
class IPluginService;
class IPurchaseManager;
class IRemoteConfig;
class IShopEntitlements;
class IShopService;
class QvMaxProp;

class ServicesRegistration final {
 public:
  ServicesRegistration();
  ~ServicesRegistration();
  ServicesRegistration(const ServicesRegistration&) = delete;
  ServicesRegistration& operator=(const ServicesRegistration&) = delete;

 private:
  std::unique_ptr<QvMaxProp> adProp_;  // first: the service start reaches it until its own end
  std::unique_ptr<IPluginService> plugin_;
  std::unique_ptr<INetworkTime> time_;
  std::unique_ptr<IRemoteConfig> remoteConfig_;
  std::unique_ptr<IPurchaseManager> purchases_;
  std::unique_ptr<IShopService> shop_;
  std::unique_ptr<IShopEntitlements> entitlements_;
};

}  // namespace Quorvane
