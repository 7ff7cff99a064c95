/*
 * Plays a battle run as one coroutine that awaits its opening, then loops: wait for the empty
 * field, record the clear, and play the night or the win. The nested routines are awaited, so the
 * steps stay strictly in sequence. Screens and battle mechanics report back through local signals
 * whose triggers are passed as callbacks. A missing store or crate cuts the current step short,
 * and the loop goes on to wait for the next report.
 */
#include "battle/RunDirector.h"

#include <utility>
#include <vector>

#include "battle/BattleServices.h"
#include "battle/FoodSystem.h"
#include "battle/IBagScreens.h"
#include "battle/InGameBattle.h"
#include "core/Config.h"
#include "core/RootAnalytics.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "progression/ContentsOpenSystem.h"

namespace Quorvane {
namespace {

constexpr int32_t kStageEventLastStage = 3;
// The starter pieces of the first battle ever, each once at level 1.
constexpr int32_t kStarterWeapons[] = {1, 2, 17};

StageData* RunStage() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  return store != nullptr ? &store->ActiveMode().StageData() : nullptr;
}

IBagScreens& Bag() { return BattleServices::Get().Service<IBagScreens>(); }

// A point of the list drawn uniformly; null for an empty list.
engine::Transform* DrawPoint(const std::vector<engine::Ref<engine::Transform>>& points) {
  if (points.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three points must give 0, 1 or 2.
  return points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].Get();
}

// Does nothing while the merge inventory is not loaded; the routine then simply goes on to wait
// for the next empty field.
void OpenBagForNight(bool isfirst) {
  if (Bag().IsMergeInventoryLoaded()) Bag().NightOpenBag(isfirst);
}

}  // namespace

void RunDirector::BeginNewRun() { Begin(true); }

void RunDirector::BeginContinuedRun() { Begin(false); }

void RunDirector::EndRun() { run_.Stop(); }

void RunDirector::Begin(bool opening) {
  // The old routine is stopped before the signal is replaced, since it may be waiting on that very
  // signal.
  EndRun();
  fieldEmpty_ = engine::RoutineSignal{};  // a report of the earlier run's field is not this run's
  run_ = battle_.StartRoutine(Run(opening));
}

engine::Routine RunDirector::Run(bool opening) {
  if (opening) co_await Opening();
  for (;;) {
    co_await fieldEmpty_;
    switch (RecordWaveClear()) {
      case WaveEnd::None:
        break;
      case WaveEnd::Night:
        co_await Night();
        break;
      case WaveEnd::StageWon:
        co_await StageWon();
        co_return;
    }
  }
}

engine::Routine RunDirector::Opening() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) co_return;
  if (store->GetRecordCount(Config::RecordCountKeys::FirstStartBattleCount) == 0) {
    battle_.IsFirstStartBattle = true;
    // Counted before the first wait, so a run stopped during the tutorial has still used up the
    // one-time opening.
    store->AddRecordCount(Config::RecordCountKeys::FirstStartBattleCount, 1);
    co_await engine::Wait(kTutorialDelay);
    engine::RoutineSignal closed;
    Bag().OpenTutorialInGameMerge(closed.Trigger());
    co_await closed;
    IBagScreens& bag = Bag();
    if (!bag.IsMergeInventoryLoaded()) co_return;
    for (int32_t weapon : kStarterWeapons) bag.SetSelectWeapon(weapon, 1);
    bag.NightOpenBag(true);
    bag.SetFirstStart();
    co_return;
  }
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  if (gates != nullptr && gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::StartAd)) {
    engine::RoutineSignal closed;
    Bag().OpenStartBuff(closed.Trigger());
    co_await closed;
  }
  co_await SuppliesVisit(DrawPoint(battle_.SupplyTrList), true);
}

engine::Routine RunDirector::SuppliesVisit(engine::Transform* tr, bool isfirst) {
  engine::RoutineSignal placed;
  battle_.PlaceSupplies(tr, placed.Trigger());
  co_await placed;
  if (battle_.Supplies.Get() == nullptr) co_return;  // no crate: the template was reported
  co_await engine::Wait(kSuppliesPickDelay);
  const StageData* stage = RunStage();
  // The battle may have ended during the four seconds; then neither the pick nor the bag is
  // opened.
  if (stage == nullptr || !stage->IsStartBattle.Value()) co_return;
  engine::RoutineSignal closed;
  Bag().OpenSuppliesSelected(closed.Trigger());
  co_await closed;
  OpenBagForNight(isfirst);
}

RunDirector::WaveEnd RunDirector::RecordWaveClear() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return WaveEnd::None;
  StageData& stage = store->ActiveMode().StageData();
  // Sets the kill count to the wave's full number, and skips the write when it already matches.
  if (stage.WaveDeathCountProerty.Value() != stage.WaveStartUnitCount)
    stage.WaveDeathCountProerty.SetValue(stage.WaveStartUnitCount);
  const int32_t wave = stage.WaveIdxProperty.Value();
  // Checked before the unlock below raises StageIdx; after it the two stage numbers would no
  // longer match and the last wave's event would be lost.
  if (stage.StageIdx <= kStageEventLastStage && stage.StageIdx == stage.StartWaveStageIdx)
    SendRootEvent("m_wave_clear", {QvParameter("stage", stage.StartWaveStageIdx), QvParameter("wave", wave)});
  // With LastWaveIdx at 10, wave 9 leads to the night and wave 10 to the win.
  if (wave < battle_.LastWaveIdx) return WaveEnd::Night;
  // Only the newest stage unlocks another: with StageIdx 5, winning stage 5 makes it 6, while a
  // replay of stage 3 leaves it at 5.
  if (stage.StartWaveStageIdx >= stage.StageIdx) {
    stage.HighScoreWave = 1;
    stage.SetStageIdx(stage.StageIdx + 1);
  }
  // A cleared stage is saved at once: the result screen may be the last thing the player sees.
  store->Save(true);
  return WaveEnd::StageWon;
}

engine::Routine RunDirector::Night() {
  engine::RoutineSignal landed;
  battle_.WaveClearWeaponGet(landed.Trigger());
  co_await landed;
  // The night flag is set only after the drops have landed, and before the change from day to
  // night is started.
  if (StageData* stage = RunStage()) stage->IsNightProperty.SetValue(true);
  battle_.DayAndNight(false, nullptr);
  co_await engine::Wait(kDayNightActionDelay);
  const StageData* stage = RunStage();
  if (stage == nullptr) co_return;
  const FoodSystem* foods = RootSystemOf<FoodSystem>();
  // Without a food system both settings are passed as 0.
  switch (InGameBattle::VisitorAfterWave(stage->WaveIdxProperty.Value(),
                                         foods != nullptr ? foods->supply_appear_wave : 0,
                                         foods != nullptr ? foods->food_appear_carriage : 0)) {
    case InGameBattle::NightVisitor::Supplies:
      co_await SuppliesVisit(DrawPoint(battle_.SupplyTrList), false);
      break;
    case InGameBattle::NightVisitor::Carriage: {
      co_await engine::Wait(kCarriageDelay);
      engine::RoutineSignal closed;
      battle_.AddFoodCarriage(closed.Trigger());
      co_await closed;
      OpenBagForNight(false);
      break;
    }
    case InGameBattle::NightVisitor::None:
      OpenBagForNight(false);
      break;
  }
}

engine::Routine RunDirector::StageWon() {
  if (battle_.IsBossStage) co_await engine::Wait(kBossResultDelay);
  Bag().OpenStageResult(true);
}

}  // namespace Quorvane
