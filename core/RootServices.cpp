#include "core/RootServices.h"

#include "core/UnsavedPlayerData.h"

namespace Quorvane {

RootServices& RootServices::Get() {
  static RootServices services;
  return services;
}

std::unique_ptr<RootSystem> RootServices::Create(const std::string& name) const {
  auto it = factories_.find(name);
  if (it != factories_.end() && it->second) {
    if (auto system = it->second()) return system;
  }
  return std::make_unique<RootSystem>(name);
}

IBootPlayerData& RootServices::PlayerData() {
  if (!playerData_) playerData_ = std::make_shared<UnsavedPlayerData>();
  return *playerData_;
}

void RootServices::Reset() {
  factories_.clear();
  playerData_.reset();
  weaponImages_.reset();
  currencyData_.reset();
  hooks = RootHooks{};
  platform = nullptr;
  preferences = nullptr;
  appVersion = DUNECRAWL_VERSION;
  dataDir.clear();
}

}  // namespace Quorvane
