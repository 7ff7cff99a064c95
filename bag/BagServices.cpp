/*
 * Holds the bag's services for the whole process and gives four of them a neutral version at
 * construction and again after a reset. The ad neutrals only log and grant nothing, and the
 * bag-screen neutral returns null and default totals. The battle neutral does real work: it finds
 * the running battle at each call and forwards to it.
 */
#include "bag/BagServices.h"

#include <memory>

#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameMode.h"
#include "battle/InGameSystem.h"
#include "battle/PanAndZoom.h"
#include "core/RootSystemOf.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

class NeutralRewardedAds final : public IRewardedAds {
 public:
  void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) override {
    engine::Log::Warning("BagServices: no ad service is registered; the rewarded ad {} earns nothing",
                         ProjectUtility::AdRewardTypeName(placement));
    // The answer comes before ShowRewardAD returns, so a caller must be ready for its callback at
    // once. Calling an empty std::function would throw, hence the test.
    if (result) result(false);
  }
};

// The calls go to the wave director and the battle camera of the registered battle mode; without one
// they are noted in the log and change nothing.
class NeutralRunBattle final : public IRunBattle {
 public:
  void PopupRevival() override {
    if (InGameBattle* battle = Battle("revives no character")) battle->PopupRevival();
  }
  void RevivalDamage(int32_t percent) override {
    if (InGameBattle* battle = Battle("deals no revival damage")) battle->RevivalDamage(percent);
  }
  void SupplieActive(bool active) override {
    if (InGameBattle* battle = Battle("has no supply crate")) battle->SupplieActive(active);
  }
  void SelectCamShake(float duration, float strength, int32_t vibrato, float randomness) override {
    // The camera hangs on the mode, not on the stage, so this call needs no battle object and does
    // its own lookup.
    const InGameMode* mode = Mode();
    PanAndZoom* camera = mode != nullptr ? mode->ingameCamera.Get() : nullptr;
    if (camera == nullptr) {
      Note("shakes no camera");
      return;
    }
    camera->SelectCamShake(duration, strength, vibrato, randomness);
  }

 private:
  // The argument finishes the sentence, as in "no battle is running; it revives no character".
  static void Note(const char* what) { engine::Log::Warning("BagServices: no battle is running; it {}", what); }
  static InGameMode* Mode() {
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    return host != nullptr ? host->CurInGame.Get() : nullptr;
  }
  // Walks from the root system to the mode, its stage and the stage's battle. The first missing
  // link makes the rest null, so one note is logged and the caller skips its action.
  static InGameBattle* Battle(const char* what) {
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    const InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
    const InGameBaseStage* stage = mode != nullptr ? mode->stage.Get() : nullptr;
    InGameBattle* battle = stage != nullptr ? stage->GetBattle() : nullptr;
    if (battle == nullptr) Note(what);
    return battle;
  }
};

// Answers as if no bag screen were loaded; BagRegistration registers its BagScreens for the same
// interface.
class NeutralRunBagScreen final : public IRunBagScreen {
 public:
  IMergeInventory* LoadedBagScreen() override { return nullptr; }
  StatusTotals Totals() override { return {}; }
};

class NeutralInterstitialAds final : public IInterstitialAds {
 public:
  // There is no callback here, so no caller waits for an outcome.
  void ShowInterstitialAD(AdInterType idx) override {
    engine::Log::Info("BagServices: no ad service is registered; the interstitial {} is not shown",
                      static_cast<int32_t>(idx));
  }
};

}  // namespace

BagServices& BagServices::Get() {
  // Built on the first call, and the constructor installs the neutrals, so even the first caller
  // finds them.
  static BagServices services;
  return services;
}

BagServices::BagServices() { InstallNeutrals(); }

void BagServices::InstallNeutrals() {
  SetNeutral<IRewardedAds>(std::make_unique<NeutralRewardedAds>());
  SetNeutral<IRunBattle>(std::make_unique<NeutralRunBattle>());
  SetNeutral<IRunBagScreen>(std::make_unique<NeutralRunBagScreen>());
  SetNeutral<IInterstitialAds>(std::make_unique<NeutralInterstitialAds>());
}

void BagServices::Reset() {
  // The neutrals are installed last, so the four interfaces have one again whatever the withdrawal
  // removed.
  WithdrawAll();
  InstallNeutrals();
}

}  // namespace Quorvane
