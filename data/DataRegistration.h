#pragma once
// Hands the rest of the game what this library builds: the design-table classes of the battle and the
// run (so the Tables asset can load them), the root's UserDataSystem, the root's view of the player data
// (IRootPlayerData), the player's switches for the settings (IPlayerOptions), the weapon table's picture
// names (IWeaponImageTable), what the currency bar reads of the store (IHudCurrencyData) and the shared
// functions' start (IProjectUtility). The app keeps one
// DataRegistration for its whole run, made before the first frame; its end withdraws what it registered.

#include <memory>

namespace Quorvane {

class IHudCurrencyData;
class IPlayerOptions;
class IProjectUtility;
class IWeaponImageTable;
class RootPlayerData;
class TableTypes;

class DataRegistration final {
 public:
  DataRegistration();
  ~DataRegistration();
  DataRegistration(const DataRegistration&) = delete;
  DataRegistration& operator=(const DataRegistration&) = delete;

 private:
  std::unique_ptr<RootPlayerData> playerData_;
  std::unique_ptr<IPlayerOptions> playerOptions_;
  std::unique_ptr<IWeaponImageTable> weaponImages_;
  std::unique_ptr<IProjectUtility> sharedFunctions_;
  std::unique_ptr<IHudCurrencyData> currencyData_;
};

void RegisterDataTables(TableTypes& types);

}  // namespace Quorvane
