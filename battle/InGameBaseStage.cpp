/*
 * Takes a run into and out of the battle scene. FirstStartWave and ReStartWave check their table
 * rows, write the run's state to the player-data store and then request a fade; the battle itself
 * starts in the fade's callback, under full cover. ReturnMainScreen goes the other way: it clears
 * the state and the field first and reopens the lobby under cover. The fade callbacks hold a Ref
 * to the stage, so they do nothing once it is destroyed.
 */
#include "battle/InGameBaseStage.h"

#include <algorithm>
#include <utility>

#include "battle/BattleServices.h"
#include "battle/InGameBattle.h"
#include "core/IGameNotifications.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "data/tables/FoodInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/WaveInfo.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "progression/AfterRunQueue.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/StartWeaponSystem.h"

namespace Quorvane {

namespace {

// Null when the tables, the StageInfo table or the row is absent; the callers treat all three
// alike and refuse the run.
const StageInfoData* StageRow(int32_t stage) {
  const Tables* tables = Tables::Instance();
  const StageInfo* stages = tables != nullptr ? tables->GetTable<StageInfo>() : nullptr;
  return stages != nullptr ? stages->GetData(stage) : nullptr;
}

// A saved wave is continued only within its stage and with its WaveInfo row: any other would start a day
// that brings no enemy and never ends.
bool IsPlayableWave(const StageInfoData& stage, int32_t wave) {
  // Waves count from 1 and the last one is included: with a wave_count of 20, waves 1 to 20 pass,
  // while 0 and 21 are refused.
  if (wave < 1 || wave > stage.wave_count) return false;
  const Tables* tables = Tables::Instance();
  const WaveInfo* waves = tables != nullptr ? tables->GetTable<WaveInfo>() : nullptr;
  return waves != nullptr && waves->GetData(wave) != nullptr;
}

// How many times a saved food is bought again: its saved level, within what the wave shop sells.
int32_t RebuyCount(const InGameFoodData& food) {
  const Tables* tables = Tables::Instance();
  const FoodInfo* foods = tables != nullptr ? tables->GetTable<FoodInfo>() : nullptr;
  const FoodInfoData* row = foods != nullptr ? foods->GetData(food.FoodIdx) : nullptr;
  if (row == nullptr) {
    engine::Log::Warning("InGameBaseStage: the saved food {} has no FoodInfo row; it is bought once", food.FoodIdx);
    return 1;
  }
  // With max_lv 5, a saved level of 3 gives 3, 0 gives 1 and 9 gives 5. The inner max keeps the
  // upper bound at 1 or more, because std::clamp is undefined when its upper bound lies below its
  // lower one.
  return std::clamp(food.FoodLevel, 1, std::max(1, row->max_lv));
}

}  // namespace

void InGameBaseStage::Bind(engine::Fields& f) { f("Battle", Battle)("skeletonGraphic", skeletonGraphic); }

void InGameBaseStage::SkinStage(const StageInfoData& row) {
  engine::SkeletonFigure* figure = skeletonGraphic.Get();
  if (figure == nullptr) return;
  figure->SetSkin(row.nation);
  figure->SetToSetupPose();
}

void InGameBaseStage::FirstStartWave(int32_t startstaegidx, std::function<void()> fadeaction) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  const StageInfoData* row = StageRow(startstaegidx);
  // Both checks stand before the first write, so a refused start leaves the saved run and the
  // scene as they were.
  if (store == nullptr || row == nullptr) {
    engine::Log::Error("InGameBaseStage: stage {} has no StageInfo row (or there is no player data); no run starts",
                       startstaegidx);
    return;
  }
  StageData& stage = store->ActiveMode().StageData();
  stage.InGameDataClear();
  // Holds only until the fade covers the screen: StartBattle then sets the index to 0, and
  // NextStartWave counts it up to 1 for the first day.
  stage.WaveIdxProperty.SetValue(1);
  gameObject()->SetActive(true);
  stage.FirstBattleInit(0);
  stage.StartWaveStageIdx = startstaegidx;
  BattleServices::Get().Service<IAdsAbility>().ClearAbility();
  wavedisposables.Clear();
  SkinStage(*row);
  BattleServices::Get().Service<IBattleLobbyScreens>().Fade(
      [self = engine::Ref<InGameBaseStage>(this), fadeaction = std::move(fadeaction)] {
        if (InGameBaseStage* me = self.Get()) me->RunStartAtFullCover(fadeaction);
      });
}

void InGameBaseStage::RunStartAtFullCover(const std::function<void()>& fadeaction) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  // The first battle ever opens no start-buff popup, so it always opens the bag itself: the first run
  // can be played whatever the start-ad gate says.
  const bool firstBattle =
      store != nullptr && store->GetRecordCount(Config::RecordCountKeys::FirstStartBattleCount) == 0;
  if (InGameBattle* battle = Battle.Get()) battle->StartBattle();
  if (fadeaction) fadeaction();
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  const bool startAdOpen = gates != nullptr && gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::StartAd);
  // With the start-ad gate closed the bag opens here on every new run. With the gate open it opens
  // here only for the first battle; later runs leave it closed at this point.
  if (!startAdOpen || firstBattle) BattleServices::Get().Service<IBagScreens>().OpenMergeInventoryInit();
  BattleServices::Get().Service<IBattleLobbyScreens>().HideLobbyPages();
}

// Unlike a new run, this does not call InGameDataClear: the food list of the interrupted run is
// still needed below.
void InGameBaseStage::ReStartWave(int32_t startstageidx, int32_t waveidx) {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  const StageInfoData* row = StageRow(startstageidx);
  if (store == nullptr || row == nullptr) {
    engine::Log::Error(
        "InGameBaseStage: the saved run's stage {} has no StageInfo row (or there is no player data); it is not "
        "continued",
        startstageidx);
    return;
  }
  if (!IsPlayableWave(*row, waveidx)) {
    engine::Log::Error(
        "InGameBaseStage: the saved run's wave {} is not a wave of stage {} (waves 1 to {}, each with its WaveInfo "
        "row); it is not continued",
        waveidx, startstageidx, row->wave_count);
    return;
  }
  IUserDataMode& mode = store->ActiveMode();
  StageData& stage = mode.StageData();
  stage.WaveIdxProperty.SetValue(waveidx);
  gameObject()->SetActive(true);
  stage.StartWaveStageIdx = startstageidx;
  BattleServices::Get().Service<IAdsAbility>().ClearAbility();
  SkinStage(*row);
  // The saved foods are bought again in their order, each up to its saved level, so their effects apply
  // as they did in the interrupted run.
  for (const InGameFoodData& food : mode.InGameData().InGameFoodList) {
    const int32_t times = RebuyCount(food);
    // AddFoodData is called once per level, so a food saved at level 3 is added three times.
    for (int32_t i = 0; i < times; ++i) mode.FoodDataGroup().AddFoodData(food.FoodIdx);
  }
  wavedisposables.Clear();
  BattleServices::Get().Service<IBattleLobbyScreens>().Fade([self = engine::Ref<InGameBaseStage>(this), waveidx] {
    if (InGameBaseStage* me = self.Get()) me->ContinueAtFullCover(waveidx);
  });
}

// The battle is set back to its wave before the bag opens on top of it, and the lobby pages go
// last, all while the fade hides the change.
void InGameBaseStage::ContinueAtFullCover(int32_t waveidx) {
  if (InGameBattle* battle = Battle.Get()) battle->ReStartBattle(waveidx);
  BattleServices::Get().Service<IBagScreens>().OpenMergeInventoryReStart();
  BattleServices::Get().Service<IBattleLobbyScreens>().HideLobbyPages();
}

void InGameBaseStage::ReturnMainScreen() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store != nullptr) {
    IUserDataMode& mode = store->ActiveMode();
    StageData& stage = mode.StageData();
    store->ResetRecordCount(Config::RecordCountKeys::StageRerollCount);
    // Battle updates and the wave-clear check both depend on this flag. Dropping it before the
    // rest is cleared keeps the battle from spawning or ending a wave on half-cleared data.
    stage.IsStartBattle.SetValue(false);
    stage.InGameDataClear();
    mode.FoodDataGroup().FoodDataList.Clear();
    wavedisposables.Clear();
    if (StartWeaponSystem* startWeapons = RootSystemOf<StartWeaponSystem>()) startWeapons->WaveStartBuffList.clear();
    mode.InGamePlayerData().CurShiledValueProperty.SetValue(0.0);
    stage.UnitCountProperty.SetValue(0);
  } else {
    // Without player data there is no state to clear, but the wave's subscriptions must still go.
    wavedisposables.Clear();
  }
  BattleServices::Get().Service<IAdsAbility>().ClearAbility();
  // The field is emptied here, before the fade is requested, so no enemy or projectile of the run
  // is left to act while the screen darkens.
  if (InGameBattle* battle = Battle.Get()) battle->StageClear();
  BattleServices::Get().Service<IBattleLobbyScreens>().Fade([self = engine::Ref<InGameBaseStage>(this)] {
    if (InGameBaseStage* me = self.Get()) me->AfterRunAtFullCover();
  });
}

// The lobby screens are requested without a callback, so nothing here waits for them to load. The
// after-run queue starts last, once the bag and the run's popups have been told to close.
void InGameBaseStage::AfterRunAtFullCover() {
  IGameNotifications& badges = RootServices::Get().Service<IGameNotifications>();
  badges.UpdateNotification(AfterRunQueue::kMileStoneRewardBadge, -1);
  IBattleLobbyScreens& lobby = BattleServices::Get().Service<IBattleLobbyScreens>();
  lobby.OpenStageBrowser(nullptr);
  lobby.OpenTabBar(nullptr);
  IBagScreens& bag = BattleServices::Get().Service<IBagScreens>();
  bag.HideMergeInventory();
  bag.HideRunPopups();
  badges.UpdateNotification(AfterRunQueue::kAdGemBadge, -1);
  AfterRunQueue::Start();
}

void InGameBaseStage::UnLoad() {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->Init();
}

void InGameBaseStage::Init() {
  if (InGameBattle* battle = Battle.Get()) battle->Init();
}

}  // namespace Quorvane
