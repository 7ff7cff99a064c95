/*
 * Keeps the currency labels of a top bar in step with the player data. SyncData, run from Awake,
 * subscribes each label the bar has to its mirror, and from then on the mirrors push changes to
 * the text. The multiplier labels have no subscription: BuffSync computes them when it is called.
 * Both methods do nothing while no player data is registered.
 */
#include "core/HudCurrencyTop.h"

#include "core/IHudCurrencyData.h"
#include "core/NumberText.h"
#include "core/QvUtility.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

// The multiplier label: "x1.25", shown only above 1 and only where the bar may show multipliers.
void ShowMultiplier(const engine::Ref<engine::Text>& label, double value, bool allowed) {
  engine::Text* text = label.Get();
  if (text == nullptr) return;
  // The text is written even when the label stays hidden.
  text->text = "x" + NumberText::F2(value);
  QvUtility::SetActiveCheck(text->gameObject(), allowed && value > 1.0);
}

}  // namespace

void HudCurrencyTop::Bind(engine::Fields& f) {
  f("CashText", CashText)("MoneyText", MoneyText)("MineralText", MineralText)("CandyText", CandyText);
  f("PiggyCashText", PiggyCashText)("BattleBoneText", BattleBoneText)("MoneyBuffText", MoneyBuffText);
  f("MaterialBuffText", MaterialBuffText)("IsBuffValueCheck", IsBuffValueCheck)("CashIconTr", CashIconTr);
  f("MoneyIconTr", MoneyIconTr)("MineralIconTr", MineralIconTr)("CandyIconTr", CandyIconTr);
}

void HudCurrencyTop::Awake() { SyncData(); }

void HudCurrencyTop::SyncData() {
  // Guards against a second set of subscriptions when SyncData is called again.
  if (synced_) return;
  IHudCurrencyData* data = RootServices::Get().currencyData();
  // Returns before synced_ is set, so a later call can still connect the bar once the data is
  // registered.
  if (data == nullptr) {
    engine::Log::Warning("HudCurrencyTop: no player data is registered; '{}' keeps its authored counters",
                         gameObject()->Path());
    return;
  }
  synced_ = true;
  // A label captured by handle: the bar may outlive a label destroyed with part of its screen.
  auto setter = [](engine::Ref<engine::Text> label) {
    // The returned function owns its copy of the handle, so it does not depend on the setter or on
    // this call's locals.
    return [label](const std::string& value) {
      if (engine::Text* text = label.Get()) text->text = value;
    };
  };
  if (CashText) {
    // A label whose mirror is null is skipped, and the other labels still connect.
    if (auto* mirror = data->HUDCash()) {
      AddSubscription(mirror->Subscribe([set = setter(CashText)](const int32_t& v) { set(std::to_string(v)); }));
    }
  }
  if (MineralText) {
    if (auto* mirror = data->HUDMineral()) {
      // The pushed value is ignored and serves only as a signal; the text comes from the player
      // data itself. That data is looked up at each change because it may no longer be registered.
      // The money and candy labels work the same way.
      AddSubscription(mirror->Subscribe([set = setter(MineralText)](const engine::BigInteger&) {
        IHudCurrencyData* d = RootServices::Get().currencyData();
        if (d != nullptr) set(QvUtility::CalculateMoneyToString(d->Material()));
      }));
    }
  }
  if (MoneyText) {
    if (auto* mirror = data->HUDMoney()) {
      AddSubscription(mirror->Subscribe([set = setter(MoneyText)](const engine::BigInteger&) {
        IHudCurrencyData* d = RootServices::Get().currencyData();
        if (d != nullptr) set(QvUtility::CalculateMoneyToString(d->Money()));
      }));
    }
  }
  if (CandyText) {
    if (auto* mirror = data->HUDCandy()) {
      AddSubscription(mirror->Subscribe([set = setter(CandyText)](const engine::BigInteger&) {
        IHudCurrencyData* d = RootServices::Get().currencyData();
        if (d != nullptr) set(std::to_string(d->Candy()));
      }));
    }
  }
  if (PiggyCashText) {
    if (auto* mirror = data->HUDPiggyBankCash()) {
      AddSubscription(mirror->Subscribe([set = setter(PiggyCashText)](const int32_t& v) { set(std::to_string(v)); }));
    }
  }
  if (BattleBoneText) {
    if (auto* reward = data->InGameBoneReward()) {
      AddSubscription(reward->Subscribe([set = setter(BattleBoneText)](const int32_t& v) { set(std::to_string(v)); }));
    }
  }
  BuffSync();
}

// Must be called again whenever a buff changes, since nothing here listens for that.
void HudCurrencyTop::BuffSync() {
  if (!MoneyBuffText) return;
  IHudCurrencyData* data = RootServices::Get().currencyData();
  if (data == nullptr) return;
  constexpr int kCoinGain = static_cast<int>(Config::WorkShopIdx::CoinGain);
  constexpr int kUpgradeMaterial = static_cast<int>(Config::WorkShopIdx::UpgradeMaterial);
  // Factors multiply, so 1 is neutral: 1.25 from cards and 1.2 from training give 1.5, which is
  // shown, while 1 times 1 hides the label.
  const double money = data->CardBuff(kCoinGain) * data->TrainingValue(kCoinGain);
  // Material gain takes its factors from the cards and the two packages, with no training value.
  const double material = data->CardBuff(kUpgradeMaterial) * data->PackageBuff(Config::PackageType::StarterPackage) *
                          data->PackageBuff(Config::PackageType::ProPackage);
  ShowMultiplier(MoneyBuffText, money, IsBuffValueCheck);
  ShowMultiplier(MaterialBuffText, material, IsBuffValueCheck);
}

}  // namespace Quorvane
