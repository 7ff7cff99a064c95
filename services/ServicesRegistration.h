#pragma once
// Hands the game root the services of this library that its boot calls: the start of the outside
// services (IPluginService), the network time (INetworkTime) and the remote configuration
// (IRemoteConfig). The app keeps one for its whole run, made before the first frame; its end withdraws
// what it registered.

#include <memory>

namespace Quorvane {

class INetworkTime;
class IPluginService;
class IRemoteConfig;

class ServicesRegistration final {
 public:
  ServicesRegistration();
  ~ServicesRegistration();
  ServicesRegistration(const ServicesRegistration&) = delete;
  ServicesRegistration& operator=(const ServicesRegistration&) = delete;

 private:
  std::unique_ptr<IPluginService> plugin_;
  std::unique_ptr<INetworkTime> time_;
  std::unique_ptr<IRemoteConfig> remoteConfig_;
};

}  // namespace Quorvane
