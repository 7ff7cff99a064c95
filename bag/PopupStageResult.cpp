/*
 * Turns a finished run into a payout in two phases. Set works out the amounts once, keeps them in
 * RewardValue and CandyReward, fills the texts, starts the count-ups and sends the events; a
 * button tap later pays from those stored amounts and ends the run. The boss gems are the
 * exception, since they stay in the saved StageData until PayBossGems takes them. taken_ links the
 * phases: Set clears it and the first tap on either button sets it. Within Set the newest-stage
 * check has to come before the last stage's clear is recorded, because that record changes its
 * answer.
 */
#include "bag/PopupStageResult.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bag/BagServices.h"
#include "bag/PopupRevival.h"
#include "bag/RunPopupSupport.h"
#include "battle/InGameBaseStage.h"
#include "battle/UnitSystem.h"
#include "core/GameRoot.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/StageInfoData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {

using Support = RunPopupSupport;
using Gate = ContentsOpenSystem::ContentsOpenType;

// Amounts are 32-bit; a product beyond the range is held at its limit instead of wrapping.
int32_t Clamped(int64_t value) {
  // The clamp runs on the 64-bit value before the cast, so callers must widen one factor before
  // multiplying. For example 1,000,000,000 times 3 comes out as 2,147,483,647.
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Relies on the order of the stage table: the row at the end is taken as the final stage. With an
// empty table no stage is the last one.
bool IsLastStage(int32_t stage) {
  const std::span<const StageInfoData> stages = Rows::Stages();
  return !stages.empty() && stages.back().stage == stage;
}

// The pose reset follows the skin change so that the figure stands in the new skin's setup pose;
// the current animation is then set again under its own name. A missing figure is skipped.
void DressFigure(engine::SkeletonFigure* figure, const std::string& skin) {
  if (figure == nullptr) return;
  figure->SetSkin(skin);
  figure->SetToSetupPose();
  figure->SetAnimationName(figure->AnimationName());
}

// Drives both sliders with the same value, so the caller needs not care which of the two result
// layouts is visible. The refs are taken by value because the coroutine runs on after the call
// returns, and they are resolved again on each frame so that a slider that is gone is skipped.
engine::Routine FillSliders(engine::Ref<engine::Slider> failed, engine::Ref<engine::Slider> success, float duration,
                            float endvalue) {
  float elapsed = 0;
  // A duration of 0 skips the loop, and with it the division, and goes straight to the end value.
  while (elapsed < duration) {
    const float value = endvalue * std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (engine::Slider* s = failed.Get()) s->SetValue(value);
    if (engine::Slider* s = success.Get()) s->SetValue(value);
    co_await engine::NextFrame();
    // Unscaled time keeps the bar moving even while the game's time scale is 0.
    elapsed += engine::Time::unscaledDeltaTime();
  }
  // The loop ends without having written the exact end value, so it is set once more here.
  if (engine::Slider* s = failed.Get()) s->SetValue(endvalue);
  if (engine::Slider* s = success.Get()) s->SetValue(endvalue);
}

// Same scheme as FillSliders for a number: with an end value of 120 over 1 second, the text reads
// 30 after a quarter of a second. Values on the way are rounded to whole numbers.
engine::Routine CountUp(engine::Ref<engine::Text> text, float duration, float endvalue) {
  float elapsed = 0;
  while (elapsed < duration) {
    const float value = endvalue * std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (engine::Text* t = text.Get()) t->text = std::to_string(static_cast<int64_t>(std::nearbyint(value)));
    co_await engine::NextFrame();
    elapsed += engine::Time::unscaledDeltaTime();
  }
  if (engine::Text* t = text.Get()) t->text = std::to_string(static_cast<int64_t>(endvalue));
}

// Stops the earlier routine before starting the next; otherwise two of them would write to the
// same widget in turns. The caller stores the returned handle in the same field it passed as
// previous. Without a root nothing is started and the handle is empty, so the widgets keep what
// Set wrote before.
engine::RoutineHandle OnRoot(engine::Routine routine, engine::RoutineHandle& previous) {
  previous.Stop();
  GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

}  // namespace

void PopupStageResult::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("HighScoreWaveText", HighScoreWaveText)("WaveText", WaveText)("FailedObj", FailedObj)("SuccessObj", SuccessObj);
  f("SuccessAdRewardText", SuccessAdRewardText)("FailedAdRewardText", FailedAdRewardText);
  f("FailedGuageText", FailedGuageText)("SuccessWaveText", SuccessWaveText)("FailedWaveText", FailedWaveText);
  f("BaseRewardText", BaseRewardText)("AdRewardBtn", AdRewardBtn)("RewardBtn", RewardBtn);
  f("FailedSlider", FailedSlider)("SuccessSlider", SuccessSlider)("SuccessEffect", SuccessEffect);
  f("FailedskeletonGraphic", FailedskeletonGraphic)("SuccessskeletonGraphic", SuccessskeletonGraphic);
  f("BaseRewardRoot", BaseRewardRoot)("AdObj", AdObj)("BossRewardAdGemText", BossRewardAdGemText);
  f("BossRewardGemText", BossRewardGemText)("BossRewardGemObj", BossRewardGemObj);
  f("BaseBossRewardGemObj", BaseBossRewardGemObj)("AdCandyText", AdCandyText)("AdCandyObj", AdCandyObj);
  f("CandyNormalText", CandyNormalText)("CandyNormalObj", CandyNormalObj)("baserewardvalue", baserewardvalue);
  f("BaseBossGemRewardMulti", BaseBossGemRewardMulti);
}

void PopupStageResult::OnCreated() {
  Support::OnClick(RewardBtn, this, &PopupStageResult::OnClickReward);
  Support::OnClick(AdRewardBtn, this, &PopupStageResult::OnClickAdReward);
}

// Both buttons call this before EndRun, so the game speed is restored before the stage is told to
// return to the main screen.
void PopupStageResult::Hide() {
  UIBase::Hide();
  Support::RestoreGameSpeed();
}

// The stage number is part of the key, so a mark belongs to one stage: stage 20 gives
// "LastStageClear_20". If the table later grows past 20, IsLastStage(20) turns false and that mark
// no longer counts in RunOnNewestStage.
std::string PopupStageResult::LastStageClearKey(int32_t stage) { return "LastStageClear_" + std::to_string(stage); }

// StartWaveStageIdx is the stage the run was started on, StageIdx the newest one unlocked. The
// answer depends on the moment of the call: for the last stage it turns false once Set has
// recorded the clear.
bool PopupStageResult::RunOnNewestStage(bool issuccess) {
  UserDataSystem* store = Support::Store();
  if (store == nullptr) return false;
  const StageData& stage = store->ActiveMode().StageData();
  const bool lastCleared =
      IsLastStage(stage.StartWaveStageIdx) && store->GetRecordCount(LastStageClearKey(stage.StartWaveStageIdx)) > 0;
  if (issuccess) {
    // On success the unlock has already moved on: a run on stage 5 that opened stage 6 has
    // StageIdx 6, and 6 - 1 matches 5. Replaying stage 3 at that point gives 5 against 3 and does
    // not count.
    if (stage.StageIdx - 1 == stage.StartWaveStageIdx) return true;
    // The last stage stays the newest after its clear: only its first clear counts.
    return stage.StageIdx == stage.StartWaveStageIdx && IsLastStage(stage.StageIdx) && !lastCleared;
  }
  // A failure unlocks nothing, so the two indices are compared directly.
  return stage.StageIdx == stage.StartWaveStageIdx && !lastCleared;
}

// Meant to run once per finished run, while the run's data and the bag screen are still there.
// Besides filling the popup it changes record counts and sends events, so a second call would
// report the same run again.
void PopupStageResult::Set(bool issuccess) {
  UserDataSystem* store = Support::Store();
  if (store == nullptr) {
    engine::Log::Error("PopupStageResult: there is no player data; the result shows nothing");
    return;
  }
  IUserDataMode& mode = store->ActiveMode();
  const StageData& stage = mode.StageData();
  const DefineReader define;
  IsSuccess = issuccess;
  taken_ = false;
  // With the gate closed there is no ad offer: the base reward block is hidden and the main number
  // shows the plain amount, which is then also what the ad button pays in material.
  const bool adOpen = Support::GateOpen(Gate::ResultStageReward);
  Support::SetShown(AdCandyObj, false);
  Support::SetShown(FailedObj, !issuccess);
  Support::SetShown(SuccessObj, issuccess);
  Support::SetShown(BaseRewardRoot, adOpen);
  Support::SetShown(AdObj, adOpen);
  const int32_t wave = stage.WaveIdxProperty.Value();
  Support::SetText(HighScoreWaveText, Support::Format("str_popup_return_highestwave", stage.HighScoreWave));
  Support::SetText(WaveText, Support::Format("str_ingame_wave_num", wave));

  // Must be read before the clear is recorded further down, or the first clear of the last stage
  // would lose its bonus and its candy.
  onNewest_ = RunOnNewestStage(issuccess);
  // The package buffs are added to the stage factor, not multiplied with it. If bonus_caps were 2
  // and the packages gave 1 and 0, the factor would be 3: 40 collected material pays 120, and the
  // ad offer shows 360 at the default baserewardvalue of 3.
  const int64_t multiplier = (onNewest_ ? define.Int("bonus_caps") : 1) +
                             Support::PackageBuff(Config::PackageType::StarterPackage) +
                             Support::PackageBuff(Config::PackageType::ProPackage);
  RewardValue = Clamped(static_cast<int64_t>(stage.InGameBoneRewardProperty.Value()) * multiplier);
  const int32_t shown = adOpen ? Clamped(static_cast<int64_t>(RewardValue) * baserewardvalue) : RewardValue;
  Support::SetText(FailedAdRewardText, std::to_string(shown));
  Support::SetText(SuccessAdRewardText, "0");
  ValueUpOverTime(1.0f, static_cast<float>(shown));
  Support::SetText(BaseRewardText, std::to_string(RewardValue));
  Support::SetShown(SuccessEffect, issuccess);

  // A missing row costs only the figures and the progress display; the wave count falls back to 0
  // and the payout goes on.
  const StageInfoData* row = Rows::Stage(stage.StartWaveStageIdx);
  if (row == nullptr) {
    engine::Log::Warning("PopupStageResult: stage {} has no StageInfo row; the progress shows no waves",
                         stage.StartWaveStageIdx);
  } else {
    DressFigure(FailedskeletonGraphic.Get(), row->nation);
    DressFigure(SuccessskeletonGraphic.Get(), row->nation);
  }
  const int32_t waveCount = row != nullptr ? row->wave_count : 0;
  if (engine::Slider* s = FailedSlider.Get()) s->SetValue(0);
  if (engine::Slider* s = SuccessSlider.Get()) s->SetValue(0);
  // A stage without waves shows no progress instead of dividing by zero.
  const float progress = waveCount > 0 ? static_cast<float>(wave - 1) / static_cast<float>(waveCount) : 0.0f;
  // A success fills the bar completely whatever the wave index says. A failure does not count the
  // wave that was lost: falling in wave 6 of 20 gives 5 / 20, so the bar stops at 0.25 and the
  // texts read "5/20" and "25%".
  FillSliderOverTime(1.0f, issuccess ? 1.0f : progress);
  Support::SetText(FailedWaveText, std::to_string(wave - 1) + "/" + std::to_string(waveCount));
  Support::SetText(SuccessWaveText, std::to_string(waveCount) + "/" + std::to_string(waveCount));
  // The cast cuts the fraction off, so two of three waves read 66%, not 67%.
  Support::SetText(FailedGuageText, std::to_string(static_cast<int32_t>(progress * 100.0f)) + "%");

  const int32_t gem = stage.BossClearRewardGem;
  Support::SetShown(BossRewardGemObj, gem > 0);
  Support::SetShown(BaseBossRewardGemObj, gem > 0);
  Support::SetText(BossRewardAdGemText, std::to_string(Clamped(static_cast<int64_t>(gem) * BaseBossGemRewardMulti)));
  Support::SetText(BossRewardGemText, std::to_string(gem));

  // Cleared first because the popup can be set again: without this, a result that earns no candy
  // would still pay the previous one's.
  CandyReward = 0;
  Support::SetShown(AdCandyObj, false);
  Support::SetShown(CandyNormalObj, false);
  if (engine::Text* t = CandyNormalText.Get()) t->gameObject()->SetActive(false);
  if (Support::GateOpen(Gate::StageClearCandy) && onNewest_) {
    Support::SetShown(AdCandyObj, issuccess);
    Support::SetShown(CandyNormalObj, issuccess);
    if (engine::Text* t = CandyNormalText.Get()) t->gameObject()->SetActive(issuccess);
    if (issuccess) {
      CandyReward = define.Int("stage_clear_candy");
      // The ad offer doubles the candy, with the same factor 2 that OnClickAdReward applies; both
      // places have to change together.
      Support::SetText(AdCandyText, std::to_string(Clamped(2 * static_cast<int64_t>(CandyReward))));
      Support::SetText(CandyNormalText, std::to_string(CandyReward));
    }
  }
  if (issuccess) {
    // Only a last stage whose index could not advance needs the mark, since elsewhere the moved
    // StageIdx already tells a first clear from a replay.
    if (onNewest_ && IsLastStage(stage.StartWaveStageIdx) && stage.StageIdx == stage.StartWaveStageIdx) {
      store->AddRecordCount(LastStageClearKey(stage.StartWaveStageIdx), 1);
    }
    SendSuccessEvents();
  } else {
    SendFailureEvents();
  }
}

void PopupStageResult::ValueUpOverTime(float duration, float endvalue) {
  valueUp_ = OnRoot(CountUp(SuccessAdRewardText, duration, endvalue), valueUp_);
}

void PopupStageResult::FillSliderOverTime(float duration, float endvalue) {
  fill_ = OnRoot(FillSliders(FailedSlider, SuccessSlider, duration, endvalue), fill_);
}

// Runs only from Set, which has already made sure that the player data exists.
void PopupStageResult::SendSuccessEvents() {
  UserDataSystem* store = Support::Store();
  IUserDataMode& mode = store->ActiveMode();
  Support::PlaySound("effect_stageclear");
  QvParameters params{
      {"stage", mode.StageData().StartWaveStageIdx},
      {"time", UnitSystem::GetOrderRealStartTime()},
      {"time_all", UnitSystem::GetOrderFirstRealStartTime()},
      {"try", store->GetRecordCount(Config::RecordCountKeys::TryStageClear)},
      {"ads_cnt", store->GetRecordCount(Config::RecordCountKeys::InGmaeAdsRewardCount)},
      {"reroll", store->GetRecordCount(Config::RecordCountKeys::StageRerollCount)},
  };
  Support::AppendCards(params, mode);
  params.emplace_back("start", mode.PlayerStartWeaponData().EquipWeaponIdx);
  params.emplace_back("bag", mode.StageData().BagSlotCount);
  Support::Send("m_stage_clear", params);
  // The resets follow the event because its "try" value is read from TryStageClear; reset earlier,
  // it would report 0.
  store->ResetRecordCount(Config::RecordCountKeys::StageClearAllTimeCount);
  store->ResetRecordCount(Config::RecordCountKeys::TryStageClear);
  store->ResetRecordCount(Config::RecordCountKeys::WaveFailedCount);
  SendWeaponEvent("m_stage_weapon");
}

// Also relies on Set's check for player data. TryStageClear is left alone here, so it carries over
// a failure and is cleared only by a success.
void PopupStageResult::SendFailureEvents() {
  UserDataSystem* store = Support::Store();
  IUserDataMode& mode = store->ActiveMode();
  Support::PlaySound("effect_stagefail");
  QvParameters params{
      {"stage", mode.StageData().StartWaveStageIdx},
      {"wave", mode.StageData().WaveIdxProperty.Value()},
      {"types", 1},
      {"try", store->GetRecordCount(Config::RecordCountKeys::TryStageClear)},
      {"time", UnitSystem::GetOrderRealStartTime()},
      {"ads_cnt", store->GetRecordCount(Config::RecordCountKeys::InGmaeAdsRewardCount)},
      {"reroll", store->GetRecordCount(Config::RecordCountKeys::StageRerollCount)},
  };
  Support::AppendCards(params, mode);
  params.emplace_back("start", mode.PlayerStartWeaponData().EquipWeaponIdx);
  store->AddRecordCount(Config::RecordCountKeys::WaveFailedCount, 1);
  Support::Send("m_wave_fail", params);
  SendWeaponEvent("m_wave_weapon");
}

// Needs the bag screen for the totals and the placed pieces, which is why it is sent from Set and
// not after the run has ended. Without a bag screen or player data the event is dropped.
void PopupStageResult::SendWeaponEvent(const char* name) {
  IMergeInventory* bag = Support::BagScreen();
  IUserDataMode* mode = Support::Mode();
  if (bag == nullptr || mode == nullptr) return;
  const IRunBagScreen::StatusTotals totals = BagServices::Get().Service<IRunBagScreen>().Totals();
  QvParameters params{
      {"stage", mode->StageData().StartWaveStageIdx},
      {"att", totals.attack},
      {"heal", totals.heal},
      {"shld", totals.shield},
      {"bag", mode->StageData().BagSlotCount},
  };
  Support::AppendPlacedPieces(params, *bag);
  Support::Send(name, params);
}

void PopupStageResult::HideRevival() {
  if (!IsSuccess) return;
  UISystem* ui = RootSystemOf<UISystem>();
  PopupRevival* revival = ui != nullptr ? ui->GetUI<PopupRevival>() : nullptr;
  // Only a visible popup is hidden, so the hide steps do not run for one that is already closed.
  if (revival != nullptr && revival->gameObject()->activeSelf()) revival->Hide();
}

// A missing stage is only logged; the callers carry on with whatever they still have to pay.
void PopupStageResult::EndRun() {
  if (InGameBaseStage* stage = Support::CurrentStage()) {
    stage->ReturnMainScreen();
  } else {
    engine::Log::Error("PopupStageResult: there is no battle stage to end the run on");
  }
}

// Static, so the ad callback can use it without holding on to the popup. The gems are read from
// the save at the time of the call: 10 saved gems with a multiplier of 2 pay 20. Setting them to 0
// keeps a second call from paying again. The save also runs when there are no gems, since it
// covers the grants the caller made just before.
void PopupStageResult::PayBossGems(int64_t multiplier) {
  UserDataSystem* store = Support::Store();
  if (store == nullptr) return;
  StageData& stage = store->ActiveMode().StageData();
  if (stage.BossClearRewardGem > 0) {
    Support::Grant(Config::CurrencyID::Cash, static_cast<int64_t>(stage.BossClearRewardGem) * multiplier);
    stage.BossClearRewardGem = 0;
  }
  // The last step of every payout: the result reaches the disk now, not with the deferred save that a
  // quit within 30 s would lose.
  store->Save(true);
}

// Material is granted before the run ends, candy and gems after it. PayBossGems has to stay last
// so that its save includes both grants.
void PopupStageResult::OnClickReward() {
  if (taken_) return;
  taken_ = true;
  HideRevival();
  Support::Grant(Config::CurrencyID::Material, RewardValue);
  Hide();
  EndRun();
  Support::Grant(Config::CurrencyID::Candy, CandyReward);
  PayBossGems(1);
}

void PopupStageResult::OnClickAdReward() {
  if (taken_) return;
  // Set on the tap and not on the ad's success, so a failed ad does not bring back the plain
  // reward.
  taken_ = true;
  HideRevival();
  if (Support::GateOpen(Gate::ResultStageReward)) {
    // The run ends before the ad reports, so the ad's payout is fixed now.
    const int64_t material = static_cast<int64_t>(RewardValue) * baserewardvalue;
    const int64_t candy = 2 * static_cast<int64_t>(CandyReward);
    const int64_t gemMultiplier = BaseBossGemRewardMulti;
    // The callback captures plain numbers and no pointer to the popup, which is already hidden by
    // the time a later report arrives. With RewardValue 120 and CandyReward 5 it would pay 360 and
    // 10 at the default multiplier. The gem amount is not captured, only its multiplier.
    BagServices::Get().Service<IRewardedAds>().ShowRewardAD(
        ProjectUtility::AdRewardType::StageClearReward, [material, candy, gemMultiplier](bool earned) {
          if (!earned) return;
          Support::Grant(Config::CurrencyID::Material, material);
          ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::StageClearReward, ProjectUtility::AdSkipType::Ads);
          Support::Grant(Config::CurrencyID::Candy, candy);
          PayBossGems(gemMultiplier);
        });
  } else {
    Support::Grant(Config::CurrencyID::Material, RewardValue);
    PayBossGems(1);
  }
  Hide();
  EndRun();
}

}  // namespace Quorvane
