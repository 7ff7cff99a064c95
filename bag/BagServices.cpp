#include "bag/BagServices.h"

#include <memory>

#include "battle/InGameMode.h"
#include "battle/InGameSystem.h"
#include "battle/PanAndZoom.h"
#include "battle/RootSystemOf.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

class NeutralRewardedAds final : public IRewardedAds {
 public:
  void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) override {
    engine::Log::Warning("BagServices: no ad service is registered; the rewarded ad {} earns nothing",
                         ProjectUtility::AdRewardTypeName(placement));
    if (result) result(false);
  }
};

class NeutralRunBattle final : public IRunBattle {
 public:
  void PopupRevival() override { Note("revives no character"); }
  void RevivalDamage(int32_t percent) override {
    engine::Log::Warning("BagServices: no battle is registered; the revival's {}% damage hits no enemy", percent);
  }
  void SupplieActive(bool active) override { Note(active ? "shows no supply crate" : "hides no supply crate"); }
  // The battle camera exists: its shake is real.
  void SelectCamShake(float duration, float strength, int32_t vibrato, float randomness) override {
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    const InGameMode* mode = host != nullptr ? host->CurInGame.Get() : nullptr;
    PanAndZoom* camera = mode != nullptr ? mode->ingameCamera.Get() : nullptr;
    if (camera == nullptr) {
      Note("shakes no camera");
      return;
    }
    camera->SelectCamShake(duration, strength, vibrato, randomness);
  }

 private:
  static void Note(const char* what) { engine::Log::Warning("BagServices: no battle is registered; it {}", what); }
};

class NeutralRunBagScreen final : public IRunBagScreen {
 public:
  IMergeInventory* LoadedBagScreen() override { return nullptr; }
  StatusTotals Totals() override { return {}; }
};

}  // namespace

BagServices& BagServices::Get() {
  static BagServices services;
  return services;
}

BagServices::BagServices() { InstallNeutrals(); }

void BagServices::InstallNeutrals() {
  SetNeutral<IRewardedAds>(std::make_unique<NeutralRewardedAds>());
  SetNeutral<IRunBattle>(std::make_unique<NeutralRunBattle>());
  SetNeutral<IRunBagScreen>(std::make_unique<NeutralRunBagScreen>());
}

void BagServices::Reset() {
  WithdrawAll();
  InstallNeutrals();
}

}  // namespace Quorvane
