#pragma once
// The fly effect of a currency reward: a burst of coin icons of the reward's currency that flies from where
// the reward was earned to the counter that shows it. Only when the coins land is the counter's mirror
// synchronised, so the counter changes at the landing, not at the grant. One object per reward; it
// destroys itself one second after its end callback.
//
// Timeline with no delay: the coins burst out at once and gather again from 1 s; the group flies for
// 1.6 s and lands (mirror synchronised, sound "get"); 3.5 s later it hides and OnEnd runs (5.1 s); the
// object goes one second after that. Everything runs on scaled time, so a paused game holds the flight.
//
// Each currency group's children but the last are its coin icons; the last keeps its authored look.

#include <functional>

#include "engine/bigint/BigInteger.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quorvane {

class CurrencyEffect final : public engine::Component {
 public:
  static constexpr float kBurstRadius = 50;
  static constexpr float kGatherDelay = 1.0f;
  static constexpr float kGatherSeconds = 0.6f;
  static constexpr float kFlightSeconds = 1.6f;
  static constexpr float kShowAfterLanding = 3.5f;
  static constexpr float kLingerAfterEnd = 1.0f;

  // Authored: one icon group per currency.
  engine::Ref<engine::GameObject> MoneyItem;
  engine::Ref<engine::GameObject> GemItem;
  engine::Ref<engine::GameObject> MineralItem;
  engine::Ref<engine::GameObject> CandyItem;
  engine::Ref<engine::GameObject> PiggyItem;  // never flies
  engine::Ref<engine::Text> RewardCount;

  void Bind(engine::Fields& f) override;

  // currencyID: a Config::CurrencyID. A currency without a group shows nothing and runs OnEnd at once.
  void Set(int currencyID, const engine::BigInteger& currencyCount, engine::Vec3 worldStartPos,
           engine::Vec3 worldEndPos, std::function<void()> OnEnd, float delay, bool iscurrenytext);

  // The group of a currency, or null.
  engine::GameObject* GroupOf(int currencyID) const;

 private:
  void ChooseCoins(engine::GameObject& group, const engine::BigInteger& amount) const;
  void Burst(engine::GameObject& group) const;
};

}  // namespace Quorvane
