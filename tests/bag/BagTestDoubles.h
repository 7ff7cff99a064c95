#pragma once
// Stand-ins the bag tests register with BagServices and hand to the board and the tray: a bag screen that
// records what the pieces ask of it, a stat panel that counts its calls, wave buffs kept as totals the
// way the battle keeps them, scripted rewarded ads, a start buff of a chosen value, and money flights
// that land when the test says so.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bag/BagServices.h"
#include "bag/IMergeInventory.h"
#include "bag/IMergeStatusGroup.h"
#include "bag/MergeDragState.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponGroup.h"
#include "core/Config.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace Quorvane::test {

class CountingStatusGroup final : public IMergeStatusGroup {
 public:
  void AdditionalAbility(int32_t weaponidx, int32_t weaponlevel, const std::vector<int32_t>& displaced) override {
    lastWeapon = weaponidx;
    lastLevel = weaponlevel;
    lastDisplaced = displaced;
    ++previews;
  }
  void InfoAbilityInit() override { ++recounts; }
  void AbilityCheck() override { ++checks; }
  void ActiveAbilityValueText(bool shown) override { valueTextShown = shown; }

  int previews = 0, recounts = 0, checks = 0;
  int32_t lastWeapon = 0, lastLevel = 0;
  std::vector<int32_t> lastDisplaced;
  bool valueTextShown = true;
};

// The bag screen as the board, the tray and the pieces see it.
class TestMergeInventory final : public engine::Component, public IMergeInventory {
 public:
  engine::Ref<MergeTileGroup> board;
  engine::Ref<MergeWeaponGroup> tray;

  void Bind(engine::Fields& f) override { f("board", board)("tray", tray); }

  BtnState GetBtnState() const override { return state; }
  bool IsWeaponSellDelay() const override { return sellDelay; }
  MergeDragState& DragState() override { return drag; }
  MergeTileGroup* GetMergeTileGroup() override { return board.Get(); }
  MergeWeaponGroup* GetMergeWeaponGroup() override { return tray.Get(); }
  IMergeStatusGroup* GetMergeStatusGroup() override { return &status; }
  void EffectOn(engine::Transform*) override { ++mergeEffects; }
  void ActiveMaxLevelText(engine::Transform* target) override {
    ++maxLevelTexts;
    maxLevelTarget = target;
  }
  bool IsFirstStartFingerShown() const override { return fingerShown; }
  void FingerOff() override { fingerShown = false; }
  void AddNightOpenBagAction(std::function<void()> action) override { nightActions.push_back(std::move(action)); }

  // The bag built for a new run: the board, then the tray.
  void InitRun() {
    board->Init(*this);
    tray->Init(*this);
  }
  void RunNightActions() {
    auto actions = std::move(nightActions);
    nightActions.clear();
    for (auto& a : actions) a();
  }

  BtnState state = BtnState::NightSkip;
  bool sellDelay = false;
  MergeDragState drag;
  CountingStatusGroup status;
  int mergeEffects = 0;
  int maxLevelTexts = 0;
  engine::Transform* maxLevelTarget = nullptr;
  bool fingerShown = false;
  std::vector<std::function<void()>> nightActions;
};

// Wave-buff totals by type, dropped at 0 or below, as the battle keeps them.
class TotalWaveBuffs final : public IWaveBuffs {
 public:
  void AddWaveBuff(int32_t type, int32_t value) override { totals[type] += value; }
  void RemoveBuff(int32_t type, int32_t value) override {
    auto it = totals.find(type);
    if (it == totals.end()) return;
    it->second -= value;
    if (it->second <= 0) totals.erase(it);
  }
  int32_t Total(int32_t type) const {
    auto it = totals.find(type);
    return it == totals.end() ? 0 : it->second;
  }
  std::map<int32_t, int32_t> totals;
};

class FixedStartBuffs final : public IStartBuffs {
 public:
  int32_t CurStartGetBuff(int32_t type) override { return type == buffType ? value : 0; }
  int32_t buffType = 3;  // MoneyX2
  int32_t value = 0;
};

class ScriptedBattleRun final : public IBattleRun {
 public:
  bool IsFirstStartBattle() override { return firstBattle; }
  bool firstBattle = false;
};

class ScriptedAds final : public IRewardedAds {
 public:
  void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) override {
    asked.push_back(placement);
    if (result) result(earns);
  }
  bool RewardNoAds() override { return noAds; }
  bool earns = true;
  bool noAds = false;
  std::vector<ProjectUtility::AdRewardType> asked;
};

// Money flights that land when Land() is called: the grant of a granting flight comes first, as the
// shared reward flight does it.
class HeldFlights final : public IBagPresentation {
 public:
  struct Flight {
    engine::BigInteger amount;
    bool grant = false;
    std::function<void()> onEnd;
  };
  void ShowLuckyText(engine::Vec3, engine::Transform*, std::function<void(engine::GameObject*)> loaded) override {
    ++luckyLabels;
    if (loaded) loaded(nullptr);
  }
  void ReplayLuckyText(engine::GameObject*) override { ++luckyLabels; }
  void FlyMoney(engine::Vec3, const engine::BigInteger& amount, bool grant, std::function<void()> onEnd) override {
    if (grant) {
      if (UserDataSystem* store = ProjectUtility::Store()) {
        store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money), amount, false);
      }
    }
    flights.push_back({amount, grant, std::move(onEnd)});
  }
  void Land() {
    auto landing = std::move(flights);
    flights.clear();
    for (auto& f : landing) {
      landed.push_back(f.amount);
      if (f.onEnd) f.onEnd();
    }
  }
  std::vector<Flight> flights;
  std::vector<engine::BigInteger> landed;
  int luckyLabels = 0;
};

}  // namespace Quorvane::test
