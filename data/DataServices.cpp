/*
 * Builds the shared registry of services the player data calls, with a neutral default behind each
 * interface. The constructor installs the defaults, so the first Get() already returns a registry
 * that can answer before a library registers.
 */
#include "data/DataServices.h"

#include <memory>

#include "engine/log/Log.h"

namespace Quorvane {

namespace {

class NeutralRunBuffs final : public IRunBuffs {
 public:
  // A factor of 1 or an addend of 0 leaves the caller's value as it was.
  double CardBuff(int32_t, bool multi) override { return multi ? 1.0 : 0.0; }
  double TrainingValue(int32_t, bool multi) override { return multi ? 1.0 : 0.0; }
};

class NeutralBagSnapshotSource final : public IBagSnapshotSource {
 public:
  // nullopt rather than an empty snapshot, so a missing bag screen differs from an empty board.
  std::optional<BagSnapshot> Snapshot() override { return std::nullopt; }
};

class NeutralGameSpeed final : public IGameSpeed {
 public:
  void ResetSpeedValues() override {}
  void StopBoost() override {}
};

class NeutralLobbyScreens final : public ILobbyScreens {
 public:
  void TabOpenCheck(int32_t) override {}
  void RefreshStageBrowser(int32_t) override {}
};

class NeutralTrainingRoom final : public ITrainingRoom {
 public:
  // Logs, unlike the other neutral defaults, because the reward's upgrade would otherwise vanish
  // unnoticed.
  void LevelUpValue(int32_t) override {
    engine::Log::Warning("UserDataSystem::SetReward: no training room is registered; the speed upgrade is not raised");
  }
};

}  // namespace

DataServices& DataServices::Get() {
  static DataServices services;
  return services;
}

DataServices::DataServices() {
  SetNeutral<IRunBuffs>(std::make_unique<NeutralRunBuffs>());
  SetNeutral<IBagSnapshotSource>(std::make_unique<NeutralBagSnapshotSource>());
  SetNeutral<IGameSpeed>(std::make_unique<NeutralGameSpeed>());
  SetNeutral<ILobbyScreens>(std::make_unique<NeutralLobbyScreens>());
  SetNeutral<ITrainingRoom>(std::make_unique<NeutralTrainingRoom>());
}

void DataServices::Reset() { WithdrawAll(); }

}  // namespace Quorvane
