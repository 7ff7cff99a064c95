/*
 * Builds a small stand-alone currency scene and plays one gem reward in it. Awake fills a private
 * store, registers it as the currency data service and creates the screen manager; Start relies on
 * both to show the bar and the toast and to launch the coins. OnDestroy takes the service
 * registration back.
 */
#include "services/PresentationPreview.h"

#include "core/CurrencyEffect.h"
#include "core/HudCurrencyTop.h"
#include "core/PopupToastmessage.h"
#include "core/RewardFly.h"
#include "core/RootServices.h"
#include "core/UISystem.h"
#include "data/HudCurrencyData.h"
#include "data/UserDataSystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {
constexpr int kGemReward = 250;
}  // namespace

PresentationPreview::PresentationPreview() = default;
// Defined here because the unique_ptr members need the complete UserDataSystem and UISystem, which
// the header only declares.
PresentationPreview::~PresentationPreview() = default;

void PresentationPreview::Bind(engine::Fields& f) {
  f("mainUI", mainUI)("lockScreen", lockScreen)("rewardSource", rewardSource);
}

void PresentationPreview::Awake() {
  store_ = std::make_unique<UserDataSystem>();
  store_->Load();
  // Start adds kGemReward to this balance: 120 + 250 = 370 is what the store holds while the coins
  // are still flying.
  store_->Cash.SetValue(120);
  store_->ActiveMode().Money().SetValue(engine::BigInteger(15400));
  store_->ActiveMode().Material().SetValue(engine::BigInteger(320));
  store_->ActiveMode().Candy().SetValue(12);
  store_->SyncHUDCurrency(-1);
  for (int currency : {3, 4}) store_->SyncHUDCurrency(currency);
  UserDataSystem* store = store_.get();
  // The lambda keeps a raw pointer into store_. That holds because data_ is declared after store_
  // and so is released before it.
  data_ = std::make_shared<HudCurrencyData>([store] { return store; });
  // The check's own store stands in for the game's.
  RootServices::Get().Replace<IHudCurrencyData>(data_.get());
  ui_ = std::make_unique<UISystem>();
  if (engine::GameObject* main = mainUI.Get()) ui_->SetMainUI(main->transform());
  ui_->LockScreen = lockScreen;
}

void PresentationPreview::Start() {
  engine::GameObject* main = mainUI.Get();
  if (main == nullptr) {
    engine::Log::Error("PresentationPreview: no main UI root is set; nothing is shown");
    return;
  }
  engine::Assets& assets = engine::Engine::Current().assets();
  engine::GameObject* barObject = assets.Instantiate("UI/Component/HudCurrencyTop", main);
  HudCurrencyTop* bar = barObject != nullptr ? barObject->GetComponent<HudCurrencyTop>() : nullptr;

  ui_->OpenUI<PopupToastmessage>(
      [](PopupToastmessage* toast) { toast->Show("Reward", "250 gems are on their way to your purse."); });

  // Granted first; the counter follows when the coins land.
  store_->Cash.SetValue(store_->Cash.Value() + kGemReward);
  engine::GameObject* flight = assets.Instantiate(RewardFly::kCurrencyTemplate, main);
  auto* coins = flight != nullptr ? flight->GetComponent<CurrencyEffect>() : nullptr;
  // Checked after the grant, so a missing bar or effect costs only the flight; the toast and the
  // new balance stay.
  if (coins == nullptr || bar == nullptr || bar->GetCashIconTr() == nullptr) {
    engine::Log::Error("PresentationPreview: the currency bar or the fly effect did not load");
    return;
  }
  // Without an authored source the coins start from the main UI root.
  const engine::Vec3 from = rewardSource ? rewardSource->position() : main->transform()->position();
  coins->Set(2, engine::BigInteger(kGemReward), from, bar->GetCashIconTr()->position(), nullptr, 0, true);
}

// Withdrawn by the same pointer that Awake registered, while data_ still owns the object.
void PresentationPreview::OnDestroy() { RootServices::Get().Withdraw<IHudCurrencyData>(data_.get()); }

}  // namespace Quorvane
