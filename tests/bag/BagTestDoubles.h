#pragma once
// Stand-ins the bag tests hand to the board and the tray and register with BagServices: a bag screen that
// records what the pieces ask of it, a stat panel that counts its calls, and scripted rewarded ads.

#include <functional>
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

class ScriptedAds final : public IRewardedAds {
 public:
  void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) override {
    asked.push_back(placement);
    if (result) result(earns);
  }
  bool earns = true;
  std::vector<ProjectUtility::AdRewardType> asked;
};

}  // namespace Quorvane::test
