#include "bag/BagServices.h"

#include <memory>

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
  void SelectCamShake(float, float, int32_t, float) override { Note("shakes no camera"); }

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
