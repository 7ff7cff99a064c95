/*
 * Shows a currency reward as coin icons flying to a counter, in one call to Set. Set hides
 * everything left visible, picks the currency's group, lets ChooseCoins decide which icons show
 * and Burst scatter them, then queues the rest as one tween sequence. The later steps run from
 * callbacks long after Set has returned, so they reach objects through Refs that are tested again
 * when used.
 */
#include "core/CurrencyEffect.h"

#include <vector>

#include "core/Config.h"
#include "core/FlyTweens.h"
#include "core/IHudCurrencyData.h"
#include "core/QvUtility.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void CurrencyEffect::Bind(engine::Fields& f) {
  f("MoneyItem", MoneyItem)("GemItem", GemItem)("MineralItem", MineralItem)("CandyItem", CandyItem);
  f("PiggyItem", PiggyItem)("RewardCount", RewardCount);
}

// Piggy is missing here on purpose of the mapping: no ID leads to PiggyItem, so Set only ever
// hides it. Any ID without a case gives null, which Set treats as nothing to fly.
engine::GameObject* CurrencyEffect::GroupOf(int currencyID) const {
  using C = Config::CurrencyID;
  switch (static_cast<C>(currencyID)) {
    case C::Money:
      return MoneyItem.Get();
    case C::Cash:
      return GemItem.Get();
    case C::Material:
      return MineralItem.Get();
    case C::Candy:
      return CandyItem.Get();
  }
  return nullptr;
}

void CurrencyEffect::Set(int currencyID, const engine::BigInteger& currencyCount, engine::Vec3 worldStartPos,
                         engine::Vec3 worldEndPos, std::function<void()> OnEnd, float delay, bool iscurrenytext) {
  // Cash amounts are written out in full, while the other currencies go through
  // CalculateMoneyToString.
  const bool gems = currencyID == static_cast<int>(Config::CurrencyID::Cash);
  if (engine::Text* label = RewardCount.Get()) {
    label->text = gems ? currencyCount.ToString() : QvUtility::CalculateMoneyToString(currencyCount);
  }
  // The chosen group is hidden here too and appears only once the delay has passed.
  for (const auto& group : {MoneyItem, GemItem, MineralItem, CandyItem, PiggyItem}) {
    QvUtility::SetActiveCheck(group, false);
  }
  if (RewardCount) QvUtility::SetActiveCheck(RewardCount->gameObject(), iscurrenytext);

  engine::GameObject* group = GroupOf(currencyID);
  if (group == nullptr) {
    // Nothing to fly; the caller still goes on.
    engine::Log::Warning("CurrencyEffect: no icon group for currency {}; the reward is not shown", currencyID);
    // OnEnd runs before the release and inside Set itself, so a caller must be ready for it before
    // Set returns.
    if (OnEnd) OnEnd();
    engine::Engine::Current().assets().ReleaseInstance(gameObject());
    return;
  }
  group->transform()->SetPosition(worldStartPos);
  if (RewardCount) RewardCount->transform()->SetPosition(worldStartPos);
  ChooseCoins(*group, currencyCount);
  Burst(*group);

  engine::Ref<engine::GameObject> groupRef(group);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::Sequence flight = engine::Tweens::NewSequence();
  flight.SetTarget(gameObject());
  flight.AppendInterval(delay);
  flight.AppendCallback([groupRef] {
    engine::GameObject* g = groupRef.Get();
    if (g == nullptr) return;
    g->SetActive(true);
    if (auto* emitter = g->GetComponent<engine::ParticleSystem>()) emitter->Play();
  });
  // The whole group moves, so the icons can still be gathering inside it: with no delay they
  // finish at 1.6 s, just as it lands.
  flight.Append(FlatMoveTo(group->transform(), worldEndPos, kFlightSeconds).SetEase(engine::Ease::InExpo));
  flight.AppendCallback([currencyID] {
    if (IHudCurrencyData* data = RootServices::Get().currencyData()) data->SyncHUDCurrency(currencyID);
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("get");
  });
  flight.AppendInterval(kShowAfterLanding);
  flight.AppendCallback([groupRef, OnEnd = std::move(OnEnd)] {
    QvUtility::SetActiveCheck(groupRef, false);
    if (OnEnd) OnEnd();
  });
  flight.AppendInterval(kLingerAfterEnd);
  flight.AppendCallback([self] {
    if (engine::GameObject* o = self.Get()) engine::Engine::Current().assets().ReleaseInstance(o);
  });
}

// Shows as many icons as the reward has units, up to all of them. With six children there are five
// icons: an amount of 5 or more shows all five, 3 shows three, 0 shows none.
void CurrencyEffect::ChooseCoins(engine::GameObject& group, const engine::BigInteger& amount) const {
  const int coins = static_cast<int>(group.childCount()) - 1;
  if (coins <= 0) return;
  // Compared as big integers first, so an amount too large for int64 never reaches the narrowing
  // below.
  if (amount >= engine::BigInteger(coins)) {
    for (int i = 0; i < coins; ++i) group.GetChild(static_cast<size_t>(i))->SetActive(true);
    return;
  }
  // Fewer coins than icons: that many distinct icons, drawn at random.
  std::vector<bool> shown(static_cast<size_t>(coins), false);
  const int want = static_cast<int>(std::max<int64_t>(0, amount.ToInt64()));
  // Repeated draws are thrown away. The loop can finish because want is below coins here, so an
  // undrawn icon is always left.
  for (int drawn = 0; drawn < want;) {
    const int index = engine::Random::Range(0, coins);
    if (shown[static_cast<size_t>(index)]) continue;
    shown[static_cast<size_t>(index)] = true;
    ++drawn;
  }
  for (int i = 0; i < coins; ++i) group.GetChild(static_cast<size_t>(i))->SetActive(shown[static_cast<size_t>(i)]);
}

void CurrencyEffect::Burst(engine::GameObject& group) const {
  const int coins = static_cast<int>(group.childCount()) - 1;
  for (engine::GameObject* child : group.children()) {
    // A move still running from before would pull the child away from the position set next.
    engine::Tweens::Kill(child->transform());
    child->transform()->SetLocalPosition({0, 0, 0});
  }
  // The last child is left out, so it stays at the group's centre while the icons scatter around
  // it.
  for (int i = 0; i < coins; ++i) {
    engine::Transform* coin = group.GetChild(static_cast<size_t>(i))->transform();
    coin->SetLocalPosition(
        {engine::Random::Range(-kBurstRadius, kBurstRadius), engine::Random::Range(-kBurstRadius, kBurstRadius), 0});
    engine::LocalMoveTo(coin, {0, 0, 0}, kGatherSeconds).SetDelay(kGatherDelay).SetEase(engine::Ease::InQuart);
  }
}

}  // namespace Quorvane
