#include "data/DataRegistration.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "data/HudCurrencyData.h"
#include "data/PlayerOptionsData.h"
#include "data/ProjectUtility.h"
#include "data/RootPlayerData.h"
#include "data/Rows.h"
#include "data/TableChecker.h"
#include "data/UserDataSystem.h"
#include "data/save/FileSaveReader.h"
#include "data/save/FileSaveWriter.h"
#include "data/save/SaveFileStorage.h"
#include "data/tables/BagSlotInfo.h"
#include "data/tables/CardGradeInfo.h"
#include "data/tables/CardInfo.h"
#include "data/tables/EnemyInfo.h"
#include "data/tables/FoodInfo.h"
#include "data/tables/LobbyShopTables.h"
#include "data/tables/PlayerCharInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/StartAdsInfo.h"
#include "data/tables/SupplyAdsRatio.h"
#include "data/tables/TrainingInfo.h"
#include "data/tables/WaveInfo.h"
#include "data/tables/WeaponGradeInfo.h"
#include "data/tables/WeaponInfo.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

// The weapon pictures, read from the loaded WeaponInfo table at each call (the table loads during the boot,
// after the registration).
class WeaponInfoImages final : public IWeaponImageTable {
 public:
  std::optional<std::string> WeaponImage(int32_t weaponIdx, int32_t level) const override {
    const WeaponInfoData* row = Rows::Weapon(weaponIdx, level);
    if (row == nullptr) return std::nullopt;
    return row->image;
  }
};

class SharedFunctions final : public IProjectUtility {
 public:
  void Init() override { ProjectUtility::Init(); }
};

}  // namespace

void RegisterDataTables(TableTypes& types) {
  types.Register<StageInfo>("StageInfo");
  types.Register<WaveInfo>("WaveInfo");
  types.Register<EnemyInfo>("EnemyInfo");
  types.Register<WeaponInfo>("WeaponInfo");
  types.Register<WeaponGradeInfo>("WeaponGradeInfo");
  types.Register<PlayerCharInfo>("PlayerCharInfo");
  types.Register<FoodInfo>("FoodInfo");
  types.Register<CardInfo>("CardInfo");
  types.Register<CardGradeInfo>("CardGradeInfo");
  types.Register<TrainingInfo>("TrainingInfo");
  types.Register<StartAdsInfo>("StartAdsInfo");
  types.Register<SupplyAdsRatio>("SupplyAdsRatio");
  types.Register<BagSlotInfo>("BagSlotInfo");
  RegisterLobbyShopTables(types);
  // Besides the values outside their columns' rules, the boot refuses a stage that would stall: a wave
  // without a row, stages out of order, an enemy or boss without a row. The checker's other errors are
  // for the designers; the game copes with them where it reads them.
  types.RegisterCheck("stages", [](const Tables& tables) {
    std::vector<std::string> errors;
    for (const TableProblem& p : TableChecker(tables).RunStages()) {
      if (p.severity == TableProblem::Severity::Error) errors.push_back(p.ToString());
    }
    return errors;
  });
}

DataRegistration::DataRegistration()
    : playerData_(std::make_unique<RootPlayerData>()),
      playerOptions_(std::make_unique<PlayerOptionsData>()),
      weaponImages_(std::make_unique<WeaponInfoImages>()),
      sharedFunctions_(std::make_unique<SharedFunctions>()),
      currencyData_(std::make_unique<HudCurrencyData>([]() -> UserDataSystem* {
        const GameRoot* root = GameRoot::GetInstance();
        return root != nullptr ? root->Get<UserDataSystem>() : nullptr;
      })) {
  RegisterDataTables(TableTypes::Instance());
  RootServices& services = RootServices::Get();
  services.SetFactory(UserDataSystem::kName, [] {
    auto store = std::make_unique<UserDataSystem>();
    const std::string& dir = RootServices::Get().dataDir;
    if (dir.empty()) {
      engine::Log::Warning("RegisterData: no data directory is set; the player data is neither read nor saved");
    } else {
      // One storage per data directory, shared by the reader and the writer: it holds the save gate.
      auto storage = std::make_shared<SaveFileStorage>(dir);
      store->SetSaveReader(std::make_shared<FileSaveReader>(storage));
      store->SetSaveWriter(std::make_shared<FileSaveWriter>(storage));
      store->SetSaveDirectory(dir);
    }
    return store;
  });
  services.Register<IRootPlayerData>(playerData_.get());
  services.Register<IPlayerOptions>(playerOptions_.get());
  services.Register<IWeaponImageTable>(weaponImages_.get());
  services.Register<IHudCurrencyData>(currencyData_.get());
  services.Register<IProjectUtility>(sharedFunctions_.get());
}

DataRegistration::~DataRegistration() {
  RootServices& services = RootServices::Get();
  services.Withdraw<IRootPlayerData>(playerData_.get());
  services.Withdraw<IPlayerOptions>(playerOptions_.get());
  services.Withdraw<IWeaponImageTable>(weaponImages_.get());
  services.Withdraw<IHudCurrencyData>(currencyData_.get());
  services.Withdraw<IProjectUtility>(sharedFunctions_.get());
}

}  // namespace Quorvane
