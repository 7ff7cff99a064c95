/*
 * Shows the run's reward and wave progress while the game is stopped, and either resumes the run
 * or ends it with the reward paid out. Init stops the game, fills the texts and sends a report;
 * Hide restores the speed, so the two must stay paired. Continue, the dimmed background and giving
 * up all leave through Hide.
 */
#include "bag/PopupStageGiveup.h"

#include <algorithm>
#include <string>

#include "bag/RunPopupSupport.h"
#include "battle/InGameBaseStage.h"
#include "battle/UnitSystem.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

using Support = RunPopupSupport;

void PopupStageGiveup::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("StageRewardText", StageRewardText)("HighScoreWaveText", HighScoreWaveText)("CurWaveText", CurWaveText);
  f("GiveupBtn", GiveupBtn)("ContinueBtn", ContinueBtn)("DimBtn", DimBtn)("RewardContentsObj", RewardContentsObj);
  f("NoneRewardContentsObj", NoneRewardContentsObj)("RewardValue", RewardValue);
}

void PopupStageGiveup::OnCreated() {
  UIBase::OnCreated();
  Support::OnClick(GiveupBtn, this, &PopupStageGiveup::OnClickGiveUp);
  Support::OnClick(ContinueBtn, this, &PopupStageGiveup::Hide);
  Support::OnClick(DimBtn, this, &PopupStageGiveup::Hide);
}

// Overrides the base so that closing the popup also undoes the StopGame call in Init.
void PopupStageGiveup::Hide() {
  UIBase::Hide();
  Support::RestoreGameSpeed();
}

void PopupStageGiveup::Init() {
  givenUp_ = false;
  // Comes before the user data check, so the game stops even when there is nothing to fill in.
  Support::StopGame();
  UserDataSystem* store = Support::Store();
  if (store == nullptr) return;
  const IUserDataMode& mode = store->ActiveMode();
  const StageData& stage = mode.StageData();
  Support::SetText(StageRewardText, std::to_string(stage.InGameBoneRewardProperty.Value()));
  Support::SetText(HighScoreWaveText, Support::Format("str_popup_return_highestwave", stage.HighScoreWave));
  // The run's first night (wave index 0) is the eve of wave 1, the wave the player is on.
  Support::SetText(CurWaveText, Support::Format("str_ingame_wave_num", std::max(1, stage.WaveIdxProperty.Value())));
  // The report carries the raw wave index: on the first night it sends 0 while the text shows 1.
  QvParameters params{
      {"stage", stage.StartWaveStageIdx},
      {"wave", stage.WaveIdxProperty.Value()},
      {"types", 0},
      {"try", store->GetRecordCount(Config::RecordCountKeys::TryStageClear)},
      {"time", UnitSystem::GetOrderRealStartTime()},
  };
  Support::AppendCards(params, mode);
  params.emplace_back("reroll", store->GetRecordCount(Config::RecordCountKeys::StageRerollCount));
  params.emplace_back("start", mode.PlayerStartWeaponData().EquipWeaponIdx);
  Support::Send("m_wave_fail", params);
}

// Pays the collected bone reward as Material first, then sends the run back to the main screen.
// Init clears givenUp_, so the guard lasts for one opening.
void PopupStageGiveup::OnClickGiveUp() {
  // A second tap while the popup hides would end the run a second time.
  if (givenUp_) return;
  givenUp_ = true;
  if (const IUserDataMode* mode = Support::Mode()) {
    Support::Grant(Config::CurrencyID::Material, mode->StageData().InGameBoneRewardProperty.Value());
  }
  if (InGameBaseStage* stage = Support::CurrentStage()) {
    stage->ReturnMainScreen();
  } else {
    // Even with no stage to end, the popup still hides below, which restores the game speed.
    engine::Log::Error("PopupStageGiveup: there is no battle stage to end the run on");
  }
  Hide();
}

}  // namespace Quorvane
