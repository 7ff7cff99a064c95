#include "data/DataServices.h"

#include <memory>

namespace Quorvane {

namespace {

class NeutralRunBuffs final : public IRunBuffs {
 public:
  double CardBuff(int32_t, bool multi) override { return multi ? 1.0 : 0.0; }
  double TrainingValue(int32_t, bool multi) override { return multi ? 1.0 : 0.0; }
};

class NeutralBagSnapshotSource final : public IBagSnapshotSource {
 public:
  std::optional<BagSnapshot> Snapshot() override { return std::nullopt; }
};

class NeutralGameSpeed final : public IGameSpeed {
 public:
  void ResetSpeedValues() override {}
  void StopBoost() override {}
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
}

void DataServices::Reset() { WithdrawAll(); }

}  // namespace Quorvane
