/*
 * Runs the countdown of a revival offer and settles it by a free revival, a revival earned through
 * an ad, or a failure. OnCreated reads the time limit and the revive damage, and Init resets the
 * state and chooses which revive button shows. Update, the button handlers and the ad callback all
 * share closerevival: each checks it first and sets it when it settles the offer. CloseToResult is
 * the common end of a decline and a timeout.
 */
#include "bag/PopupRevival.h"

#include "bag/BagServices.h"
#include "bag/PopupStageResult.h"
#include "bag/RunPopupSupport.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {
IRunBattle& Battle() { return BagServices::Get().Service<IRunBattle>(); }
}  // namespace

void PopupRevival::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("ResurrectionBtn", ResurrectionBtn)("FreeBtn", FreeBtn)("CloseBtn", CloseBtn)("TimeText", TimeText);
  f("slider", slider)("shakeDuration", shakeDuration)("shakeStrength", shakeStrength)("vibrato", vibrato);
  f("randomness", randomness);
}

void PopupRevival::OnCreated() {
  // The decline has its own button; the base's close button, when authored, declines as well.
  RunPopupSupport::OnClick(FreeBtn, this, &PopupRevival::OnclickFree);
  RunPopupSupport::OnClick(ResurrectionBtn, this, &PopupRevival::OnClickResurrection);
  RunPopupSupport::OnClick(CloseBtn, this, &PopupRevival::OnClickClose);
  // When both references name the same button, this test keeps the handler from being added to it
  // twice.
  if (closeBtn.Get() != CloseBtn.Get()) RunPopupSupport::OnClick(closeBtn, this, &PopupRevival::OnClickClose);
  const DefineReader define;
  revival_close_time = define.Int("revival_close_time");
  revive_damage = define.Int("revive_damage");
}

void PopupRevival::Init() {
  closerevival = false;
  IsFree = false;
  Revivaldeltime = 0;
  RevivalTime = 0;
  RunPopupSupport::SetText(TimeText, RunPopupSupport::Format("str_desc_timelimite", revival_close_time));
  const UserDataSystem* store = RunPopupSupport::Store();
  // The free button shows while the revival count is 0; OnclickFree raises the count, so later
  // offers show the ad button. Without user data the offer is not free.
  IsFree = store != nullptr && store->GetRecordCount(Config::RecordCountKeys::RevivalCount) == 0;
  if (engine::Slider* s = slider.Get()) s->SetValue(1);
  if (engine::Button* b = ResurrectionBtn.Get()) b->gameObject()->SetActive(!IsFree);
  if (engine::Button* b = FreeBtn.Get()) b->gameObject()->SetActive(IsFree);
}

// Counts in whole steps of unscaled time, at most one per frame. With a limit of 10, the third
// step leaves 7 and sets the slider to 0.7.
void PopupRevival::Update() {
  if (closerevival) return;
  Revivaldeltime += engine::Time::unscaledDeltaTime();
  if (Revivaldeltime < 1.0f) return;
  Revivaldeltime = 0;  // the excess is dropped, as the offer always has
  RevivalTime += 1;
  const float left = static_cast<float>(revival_close_time) - RevivalTime;
  RunPopupSupport::SetText(TimeText, RunPopupSupport::Format("str_desc_timelimite", left));
  if (engine::Slider* s = slider.Get()) {
    // A limit of 0 would divide by zero here; the slider goes to 0 instead, and the offer ends on
    // the first counted second.
    s->SetValue(revival_close_time > 0 ? left / static_cast<float>(revival_close_time) : 0.0f);
  }
  if (RevivalTime >= static_cast<float>(revival_close_time)) CloseToResult();
}

void PopupRevival::OnclickFree() {
  if (closerevival || !IsFree) return;
  closerevival = true;
  Battle().PopupRevival();
  Hide();
  Battle().RevivalDamage(revive_damage);
  if (UserDataSystem* store = RunPopupSupport::Store()) store->AddRecordCount(Config::RecordCountKeys::RevivalCount, 1);
  ShakeAndVibrate();
}

void PopupRevival::OnClickResurrection() {
  // No wait for a pending ad: an ad closed before its reward never reports, and the player may try again.
  if (closerevival) return;
  engine::Ref<PopupRevival> self(this);
  // The callback holds a Ref because the popup may be gone when the ad reports. closerevival stays
  // false until a reward is earned, so the countdown can still end the offer meanwhile.
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(ProjectUtility::AdRewardType::Revival, [self](bool earned) {
    PopupRevival* popup = self.Get();
    if (popup == nullptr) return;
    // Too late: the countdown ran out or the offer was declined while the ad played.
    if (!earned || popup->closerevival) return;
    popup->closerevival = true;
    Battle().RevivalDamage(popup->revive_damage);
    Battle().PopupRevival();
    ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::Revival, ProjectUtility::AdSkipType::Ads);
    popup->Hide();
    popup->ShakeAndVibrate();
  });
}

void PopupRevival::OnClickClose() {
  if (closerevival) return;
  CloseToResult();
}

// Has no guard of its own: both callers test closerevival first, and setting it here before Hide
// turns away later taps and ad results.
void PopupRevival::CloseToResult() {
  closerevival = true;
  Hide();
  if (UISystem* ui = RootSystemOf<UISystem>()) {
    ui->OpenUI<PopupStageResult>([](PopupStageResult* result) { result->Set(false); });
  }
}

void PopupRevival::ShakeAndVibrate() {
  Battle().SelectCamShake(shakeDuration, shakeStrength, vibrato, randomness);
  ProjectUtility::Vibrate();
}

}  // namespace Quorvane
