/*
 * Turns taps on the lobby's tab toggles into page switches. A toggle's value change calls
 * ChangeTab, which records CurrentTab, has SelectTab lower the loaded pages and open the chosen
 * one, and then settles the animators. Content gates decide whether a gated tab can be toggled,
 * and taps on the lock buttons go to OnClickLock and at most raise a toast. Work at show time runs
 * in two routines: one picks the default tab and applies the locks at the end of the frame, the
 * other waits a little longer and sets IsInit.
 */
#include "lobby/HUDTotal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/LocalizedText.h"
#include "core/PopupSmallToastMessage.h"
#include "core/QvParameter.h"
#include "core/RootAnalytics.h"
#include "core/SoundPlayer.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/TutorialKey.h"
#include "data/UserDataSystem.h"
#include "data/tables/ContentsOpenData.h"
#include "data/tables/StageInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "lobby/LobbyAccess.h"
#include "lobby/LobbyPages.h"
#include "lobby/LobbyScreenTypes.h"
#include "lobby/PageLobbyBattle.h"

namespace Quorvane {

namespace {

using Gate = ContentsOpenSystem::ContentsOpenType;
using Tab = HUDTotal::LobbyTab;

// How long OnShowAfter waits past the end of the frame before it sets IsInit; on the first show,
// ChangeTab leaves out its own click sound until then.
constexpr float kSettleSeconds = 0.1f;

// The gate of a tab's page; none for Fight and the placeholders.
std::optional<Gate> GateOf(int tab) {
  switch (static_cast<Tab>(tab)) {
    case Tab::Shop:
      return Gate::Shop;
    case Tab::Card:
      return Gate::SkillCardOpen;
    case Tab::TrainingRoom:
      return Gate::WorkShop;
    default:
      return std::nullopt;
  }
}

// True for 4, 5 and 6: tab 3 has a page and 7 is past the end.
bool IsPlaceholder(int tab) { return tab >= static_cast<int>(Tab::BossRoom) && tab < HUDTotal::kTabCount; }

// A tab's animator takes the look asked for last: the other look's trigger is withdrawn, so a "Normal"
// given to every tab just before a tab's "Selected" cannot take that tab back to normal a frame later.
void SetLook(engine::Animator* anim, std::string_view look) {
  if (anim == nullptr) return;
  anim->ResetTrigger(look == "Selected" ? "Normal" : "Selected");
  anim->SetTrigger(look);
}

void PlayButtonSound() {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("btn");
}

// The callback is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary would dangle once the routine suspends.
engine::Routine AtEndOfFrame(std::function<void()> then) {
  co_await engine::EndOfFrame();
  then();
}

engine::Routine AtEndOfFrameThenWait(float seconds, std::function<void()> then) {
  co_await engine::EndOfFrame();
  co_await engine::Wait(seconds);
  then();
}

}  // namespace

void HUDTotal::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("lobbyToggles", lobbyToggles)("LockBtns", LockBtns)("LockObjList", LockObjList)("lobbyBtns", lobbyBtns);
  f("defualtOption", defualtOption);
}

void HUDTotal::OnCreated() {
  UIBase::OnCreated();
  IsInit = false;
  engine::Ref<HUDTotal> self = this;
  for (int i = 0; i < static_cast<int>(lobbyToggles.size()); ++i) {
    engine::Toggle* toggle = lobbyToggles[i].Get();
    if (toggle == nullptr) continue;
    // Switched off before the listener is added, so this reset cannot reach ChangeTab.
    toggle->SetIsOn(false);
    toggle->onValueChanged.AddListener([self, i](bool value) {
      if (HUDTotal* me = self.Get()) me->ChangeTab(i, value);
    });
  }
  for (int i = 0; i < static_cast<int>(LockBtns.size()); ++i) {
    if (engine::Button* lock = LockBtns[i].Get()) {
      lock->onClick.AddListener([self, i] {
        if (HUDTotal* me = self.Get()) me->OnClickLock(i);
      });
    }
  }
}

void HUDTotal::CustomSortingOrder() {
  if (engine::Canvas* c = canvas()) c->sortingOrder = kSortingOrder;
}

engine::Toggle* HUDTotal::ToggleAt(int tab) const {
  return tab >= 0 && tab < static_cast<int>(lobbyToggles.size()) ? lobbyToggles[tab].Get() : nullptr;
}

engine::Animator* HUDTotal::AnimatorAt(int tab) const {
  engine::Toggle* toggle = ToggleAt(tab);
  return toggle != nullptr ? toggle->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

engine::GameObject* HUDTotal::GetLabToggles() const {
  engine::Toggle* toggle = ToggleAt(static_cast<int>(Tab::TrainingRoom));
  return toggle != nullptr ? toggle->gameObject() : nullptr;
}

void HUDTotal::OnShowBefore() {
  UIBase::OnShowBefore();
  engine::Ref<HUDTotal> self = this;
  StartRoutine(AtEndOfFrame([self] {
    HUDTotal* me = self.Get();
    if (me == nullptr) return;
    engine::Toggle* chosen = me->ToggleAt(me->defualtOption);
    // A toggle that is already on has no change to report, so ChangeTab is called directly;
    // otherwise SetIsOn leads to the same call through the listener. If the shop (0) was current
    // and the default is Fight (2), this show goes back to Fight.
    if (chosen != nullptr && chosen->isOn()) {
      if (engine::Animator* anim = me->AnimatorAt(me->defualtOption)) SetLook(anim, "Selected");
      me->ChangeTab(me->defualtOption, true);
    } else if (chosen != nullptr) {
      chosen->SetIsOn(true);
    }
    // Every mark goes off first because ApplyGateLocks visits just the three gated tabs; the marks
    // of the other tabs stay hidden.
    for (const auto& mark : me->LockObjList) lobby::SetShown(mark.Get(), false);
    me->ApplyGateLocks();
  }));
}

void HUDTotal::OnShowAfter() {
  UIBase::OnShowAfter();
  engine::Ref<HUDTotal> self = this;
  StartRoutine(AtEndOfFrameThenWait(kSettleSeconds, [self] {
    HUDTotal* me = self.Get();
    if (me == nullptr) return;
    me->IsInit = true;
    if (UISystem* ui = lobby::Screens()) {
      lobby::HideIfShown<lobby::PageLobbyWorkShop>(*ui);
      lobby::HideIfShown<lobby::PageLobbyShop>(*ui);
      lobby::HideIfShown<lobby::PageLobbyCards>(*ui);
    }
    if (engine::Animator* anim = me->AnimatorAt(static_cast<int>(Tab::Fight))) {
      PlayButtonSound();
      SetLook(anim, "Selected");
    }
  }));
}

// Keeps mark and toggle opposite: a closed gate shows the mark and blocks the toggle. The tab must
// be 0 or more, as only its upper end is checked before LockObjList is indexed.
void HUDTotal::SetLock(int tab, bool open) {
  if (tab < static_cast<int>(LockObjList.size())) lobby::SetShown(LockObjList[tab].Get(), !open);
  if (engine::Toggle* toggle = ToggleAt(tab)) toggle->interactable = open;
}

void HUDTotal::ApplyGateLocks() {
  for (Tab tab : {Tab::Shop, Tab::TrainingRoom, Tab::Card}) {
    const int i = static_cast<int>(tab);
    // GateOf has a value for these three tabs; a tab without a gate in this list would dereference
    // an empty optional.
    SetLock(i, lobby::GateOpen(*GateOf(i)));
  }
}

void HUDTotal::TabOpenCheck(int tab) {
  // Only the training room and the cards unlock while the lobby is open; the shop is looked at again at
  // the next show. Any other tab would come out locked for good (the Fight tab among them), so it is left
  // as it is.
  if (tab != static_cast<int>(Tab::TrainingRoom) && tab != static_cast<int>(Tab::Card)) {
    engine::Log::Warning(
        "HUDTotal: TabOpenCheck of tab {} changes nothing; only the training room and the cards "
        "are checked",
        tab);
    return;
  }
  SetLock(tab, lobby::GateOpen(*GateOf(tab)));
}

void HUDTotal::TargetChangeTab(int tab) {
  engine::Toggle* toggle = ToggleAt(tab);
  // Goes through the toggle, so the listener and ChangeTab do the rest as they do for a tap.
  if (toggle != nullptr && !toggle->isOn()) toggle->SetIsOn(true);
}

void HUDTotal::AllTabsNormal() {
  for (int i = 0; i < static_cast<int>(lobbyToggles.size()); ++i) {
    if (engine::Animator* anim = AnimatorAt(i)) SetLook(anim, "Normal");
  }
}

void HUDTotal::ChangeTab(int tab, bool on) {
  if (tab == CurrentTab) return;
  // Recorded before the SetIsOn(true) further down, which calls back into this method: the inner
  // call must find the tab already current and stop at the check above.
  CurrentTab = tab;
  if (on) SelectTab(tab);
  // This also withdraws the "Selected" that SelectTab has just given, so the chosen tab's look has
  // to be set again at the end.
  AllTabsNormal();
  engine::Animator* anim = AnimatorAt(tab);
  if (anim == nullptr) return;
  if (!on) {
    SetLook(anim, "Normal");
    return;
  }
  if (IsInit) PlayButtonSound();
  if (engine::Toggle* toggle = ToggleAt(tab); toggle != nullptr && !toggle->isOn()) toggle->SetIsOn(true);
  SetLook(anim, "Selected");
}

// Opens the page behind a tab without touching CurrentTab, which ChangeTab records first. A
// placeholder opens nothing, yet the loaded pages are still lowered and its look is still set.
void HUDTotal::SelectTab(int tab) {
  UISystem* ui = lobby::Screens();
  if (ui == nullptr) return;
  // Every lobby page goes down, those opened from another tab's page among them, so the chosen page is
  // the one on top.
  LobbyPages::LowerAll(*ui);

  // The shop, card and training-room pages come later; until then they open as their plain pages and
  // are raised without their own set-up.
  auto raise = [](UIBase* page) {
    // Runs when OpenUI hands the page over, after LowerAll has put the loaded pages at 100, so 101
    // places this one above them.
    if (engine::Canvas* c = page != nullptr ? page->canvas() : nullptr) c->sortingOrder = kRaisedPageOrder;
  };
  switch (static_cast<Tab>(tab)) {
    case Tab::Shop:
      ui->OpenUI<lobby::PageLobbyShop>(raise);
      break;
    case Tab::Card:
      ui->OpenUI<lobby::PageLobbyCards>(raise);
      break;
    case Tab::TrainingRoom:
      ui->OpenUI<lobby::PageLobbyWorkShop>(raise);
      break;
    case Tab::Fight:
      // The newest stage is read inside the callback, so it is the value when the page is ready,
      // not when the tab was tapped.
      ui->OpenUI<PageLobbyBattle>([](PageLobbyBattle* page) {
        page->CustomSortingOrder();
        page->Set(lobby::NewestStage());
        FirstReviewPrompt();
      });
      break;
    default:
      break;
  }
  AllTabsNormal();
  if (engine::Animator* anim = AnimatorAt(tab)) {
    PlayButtonSound();
    SetLook(anim, "Selected");
  }
}

void HUDTotal::FirstReviewPrompt() {
  UserDataSystem* store = lobby::Store();
  if (store == nullptr) return;
  // The count marks the prompt as used. Unmet conditions below leave it at 0, so the next time the
  // Fight page opens from its tab they are tried again.
  if (store->GetRecordCount(Config::RecordCountKeys::FirstReviewPopup) != 0) return;
  if (!lobby::GateOpen(Gate::ReviewPopup) || !lobby::TutorialStarted(TutorialKey::TrainingRoom)) return;
  // Counted before the popup opens, so a second call finds 1 and stops even while the popup is
  // still loading.
  store->AddRecordCount(Config::RecordCountKeys::FirstReviewPopup, 1);
  if (UISystem* ui = lobby::Screens()) ui->OpenUI<lobby::PopupReview>();
}

void HUDTotal::OnClickLock(int tab) {
  UISystem* ui = lobby::Screens();
  if (ui == nullptr) return;
  // One toast at a time; a toast still loading counts, so a quick second tap shows and sends nothing more.
  PopupSmallToastMessage* toast = ui->GetUI<PopupSmallToastMessage>();
  if ((toast != nullptr && toast->gameObject()->activeSelf()) || ui->IsLoading<PopupSmallToastMessage>()) return;
  if (IsPlaceholder(tab)) {
    ui->OpenUI<PopupSmallToastMessage>([](PopupSmallToastMessage* t) { t->Show(LocalizedText("str_toast_notyet")); });
    return;
  }
  if (GateOf(tab).has_value()) ShowLockedToast(tab);
}

void HUDTotal::ShowLockedToast(int tab) {
  const int gate = static_cast<int>(*GateOf(tab));
  const ContentsOpenData* row = Rows::ContentsOpen(gate);
  if (row == nullptr) {
    engine::Log::Error("HUDTotal: tab {} is locked by gate {}, which has no ContentsOpen row; no toast", tab, gate);
    return;
  }
  const StageInfoData* stage = Rows::Stage(row->stage);
  if (stage == nullptr) {
    engine::Log::Warning("HUDTotal: gate {} opens at stage {}, which has no StageInfo row; no toast", gate, row->stage);
    return;
  }
  // For a row with stage 5 the placeholders get "5" and the localized name of stage 5. The lambda
  // below copies the text, because the toast may finish loading after this method has returned.
  const std::string text =
      lobby::LocalizedFormat("str_toast_locked", std::to_string(row->stage), LocalizedText(stage->name));
  // Not tested for null again: OnClickLock, the one caller, has already returned without a
  // UISystem.
  UISystem* ui = lobby::Screens();
  ui->OpenUI<PopupSmallToastMessage>([text](PopupSmallToastMessage* t) { t->Show(text); });
  // The event carries the player's newest stage, not the stage that opens the shop.
  if (tab == static_cast<int>(Tab::Shop)) SendRootEvent("m_shop_enter", {QvParameter("stage", lobby::NewestStage())});
}

}  // namespace Quorvane
