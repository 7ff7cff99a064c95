#pragma once
// The bar of currency counters that screens embed as their CurrencyTop. Its counters follow the store's HUD
// mirrors, which change only when a fly effect lands (or when code synchronises them), so a counter changes
// as the coins arrive, not at the grant. The gem and gem-bank counters show the mirror itself; the money,
// material and candy counters redraw when their mirror changes and then show the real amount of that
// moment. The run-material counter follows the run's reward directly. The bar also shows the money and
// material multipliers and offers its icons as the landing points of fly effects.
//
// Every field is optional: a missing label has no counter. The bindings are made once, when the bar's
// object is created, and released with it.

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Quorvane {

class HudCurrencyTop final : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::Text> CashText;
  engine::Ref<engine::Text> MoneyText;
  engine::Ref<engine::Text> MineralText;
  engine::Ref<engine::Text> CandyText;
  engine::Ref<engine::Text> PiggyCashText;
  engine::Ref<engine::Text> BattleBoneText;
  engine::Ref<engine::Text> MoneyBuffText;
  engine::Ref<engine::Text> MaterialBuffText;
  bool IsBuffValueCheck = false;
  engine::Ref<engine::Transform> CashIconTr;
  engine::Ref<engine::Transform> MoneyIconTr;
  engine::Ref<engine::Transform> MineralIconTr;
  engine::Ref<engine::Transform> CandyIconTr;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  // Binds every present counter to the store, then shows the multipliers.
  void SyncData();
  // Recomputes and shows the two multipliers; nothing without MoneyBuffText.
  void BuffSync();

  engine::Transform* GetCashIconTr() const { return CashIconTr.Get(); }
  engine::Transform* GetMoneyIconTr() const { return MoneyIconTr.Get(); }
  engine::Transform* GetMineralIconTr() const { return MineralIconTr.Get(); }
  engine::Transform* GetCandyIconTr() const { return CandyIconTr.Get(); }

 private:
  bool synced_ = false;
};

}  // namespace Quorvane
