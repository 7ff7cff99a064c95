/*
 * Runs the bag screen through a run, tying the board, the tray and the status group to the stage's
 * days and nights. Init or ReStart prepares the screen, then SubscribeRun lets the stage's wave,
 * night and death count, together with the player's currencies, drive the texts, buttons and
 * music. The night skip sells what is left in the tray, waits, and then hands over to the next
 * wave. The widgets belong to a separately built panel whose references are copied in, so they are
 * checked for null before use. Delayed work holds a Ref and looks the screen up again when it
 * runs.
 */
#include "bag/PopupInGameMergeInventory.h"

#include <memory>
#include <string>
#include <utility>

#include "bag/BagServices.h"
#include "bag/MergeInventorySpeedComponent.h"
#include "bag/MergeStatusGroup.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PopupMoneyNotEnough.h"
#include "bag/PopupStates.h"
#include "bag/RunPopups.h"
#include "battle/BoardSlotCount.h"
#include "battle/BossHpProgress.h"
#include "battle/FoodSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/HudCurrencyTop.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/PlainScreen.h"
#include "core/RootSystemOf.h"
#include "core/ScreenCatalog.h"
#include "core/SoundPlayer.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/InGameData.h"
#include "data/PlayerStartWeaponData.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "data/tables/StageInfoData.h"
#include "data/tables/WaveInfoData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/CardSystem.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/DefineReader.h"
#include "progression/StartWeaponSystem.h"

namespace Quorvane {

namespace {

// A missing button counts as not interactable, so without a night skip button
// RefreshRerollAvailability keeps the reroll disabled.
bool Interactable(const engine::Ref<engine::Button>& button) {
  const engine::Button* b = button.Get();
  return b != nullptr && b->interactable;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
  if (engine::Button* b = button.Get()) b->interactable = value;
}

void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

std::string Pair(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// Any link between the host and the battle may be missing, and the answer is then null.
// StartNextWave takes that null as the sign to raise the wave itself.
InGameBattle* CurrentBattle() {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  InGameBaseStage* stage = mode != nullptr ? mode->stage.Get() : nullptr;
  return stage != nullptr ? stage->Battle.Get() : nullptr;
}

// Without a running battle (the bag's own screen checks) the bag raises the wave and ends the night as the
// wave director's step does, so the run goes on.
void RaiseWave(IUserDataMode& mode) {
  StageData& stage = mode.StageData();
  const int32_t next = stage.WaveIdxProperty.Value() + 1;
  // The record only rises: going from wave 4 to wave 5 leaves a record of 8 alone.
  if (next > stage.HighScoreWave) stage.HighScoreWave = next;
  // Written before WaveIdxProperty, because OnWave reads this total when the new wave number
  // reaches it; in the other order the counter would show the previous wave's total. Without a row
  // for the next wave the old total stays.
  if (const WaveInfoData* row = Rows::Wave(next)) stage.WaveStartUnitCount = row->unit_count;
  stage.WaveDeathCountProerty.SetValue(0);
  stage.WaveIdxProperty.SetValue(next);
  stage.IsNightProperty.SetValue(false);
}

}  // namespace

// ---- layout ----

float PopupInGameMergeInventory::CloseBagHeight(int32_t bagSlotCount) { return bagSlotCount == 9 ? -715.0f : -903.0f; }

engine::Vec3 PopupInGameMergeInventory::BagEquipOffset(int32_t bagSlotCount) {
  return bagSlotCount >= 9 && bagSlotCount <= 11 ? engine::Vec3{0, 0, 0} : engine::Vec3{0, -70, 0};
}

// Counts other than 9, 10 and 11 reach the last pair, so 12 slots give x -308 and y 365.
engine::Vec2 PopupInGameMergeInventory::WeaponEquipOffsetVec(int32_t bagSlotCount) {
  if (bagSlotCount == 9) return {-275, 215};
  if (bagSlotCount == 10 || bagSlotCount == 11) return {-308, 215};
  return {-308, 365};
}

// The stage's length picks the rule. With longFirst 4 and longSecond 8, a stage of 12 waves
// answers true for waves 4 and 8, while a stage of 9 waves looks at shortFirst alone.
bool PopupInGameMergeInventory::IsForcedInterstitialWave(int32_t cleared, int32_t waveCount, int32_t shortFirst,
                                                         int32_t longFirst, int32_t longSecond) {
  if (waveCount >= 10) return cleared == longFirst || cleared == longSecond;
  return cleared == shortFirst;
}

// A remainder by 0 is undefined, so that divisor is answered first and matches wave 0 alone; -1
// matches every wave. Otherwise the remainder decides: with divisor 3, wave 6 matches and wave 7
// does not.
bool PopupInGameMergeInventory::IsWaveMultiple(int32_t w, int32_t divisor) {
  if (divisor == 0) return w == 0;
  if (divisor == -1) return true;
  return w % divisor == 0;
}

// ---- creation ----

void MergeInventoryRefs::BindRefs(engine::Fields& f) {
  f("OpenBagBtn", OpenBagBtn)("CloseBagBtn", CloseBagBtn)("NightSkipBtn", NightSkipBtn)("RerollBtn", RerollBtn);
  f("StateBtn", StateBtn)("PauseBtn", PauseBtn)("PopupTr", PopupTr)("RerollCostText", RerollCostText);
  f("WaveCountText", WaveCountText)("UnitCountText", UnitCountText)("UnitCountSlider", UnitCountSlider);
  f("NextWaveRewardImg", NextWaveRewardImg)("SellRewardText", SellRewardText)("Reddot", Reddot);
  f("EffectFxObj", EffectFxObj)("ShinyEffectObj", ShinyEffectObj)("WaveObj", WaveObj);
  f("FirstStartFingerObj", FirstStartFingerObj)("GuidObj", GuidObj)("MaxTextAnim", MaxTextAnim);
  f("MergeTileGroup", MergeTileGroupRef)("MergeWeaponGroup", MergeWeaponGroupRef);
  f("MergeStatusGroup", MergeStatusGroupRef)("InventorySpeed", InventorySpeed)("CurrencyTop", CurrencyTop);
  f("BossHpProgress", BossHpProgress);
}

void PopupInGameMergeInventory::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("PanelTemplate", PanelTemplate);
}

// Instantiates the template under this object and takes over the panel's references. On failure an
// object without the panel component is destroyed again and the references stay as they were,
// which the null checks elsewhere tolerate.
void PopupInGameMergeInventory::BuildPanel() {
  engine::GameObject* object = engine::Engine::Current().assets().Instantiate(PanelTemplate, gameObject());
  MergeInventoryPanel* panel = object != nullptr ? object->GetComponent<MergeInventoryPanel>() : nullptr;
  if (panel == nullptr) {
    engine::Log::Error(
        "PopupInGameMergeInventory: the panel template '{}' did not build a MergeInventoryPanel; the "
        "bag screen shows nothing",
        PanelTemplate);
    if (object != nullptr) engine::Object::Destroy(object);
    return;
  }
  // Assigns just the MergeInventoryRefs base of both objects, so a reference added to that base
  // and to BindRefs arrives here without further code.
  static_cast<MergeInventoryRefs&>(*this) = static_cast<const MergeInventoryRefs&>(*panel);
}

void PopupInGameMergeInventory::OnCreated() {
  UIBase::OnCreated();
  // Must come before the listeners are added: until the panel is built the button references lead
  // nowhere, and listen would skip them silently.
  BuildPanel();
  const DefineReader define;
  reroll_value = define.Int("reroll_value");
  reroll_value_increase = define.Int("reroll_value_increase");
  wave_remaintime = define.Int("wave_remaintime");
  engine::Ref<PopupInGameMergeInventory> self(this);
  // Binds a member function to a button. The listener keeps a Ref instead of this, so a click that
  // arrives after the screen is gone does nothing.
  auto listen = [&self](const engine::Ref<engine::Button>& button, void (PopupInGameMergeInventory::*action)()) {
    if (engine::Button* b = button.Get()) {
      b->onClick.AddListener([self, action] {
        if (PopupInGameMergeInventory* me = self.Get()) (me->*action)();
      });
    }
  };
  listen(OpenBagBtn, &PopupInGameMergeInventory::OpenBag);
  listen(CloseBagBtn, &PopupInGameMergeInventory::CloseBag);
  listen(NightSkipBtn, &PopupInGameMergeInventory::OnClickNightSkip);
  listen(RerollBtn, &PopupInGameMergeInventory::OnClickReroll);
  listen(PauseBtn, &PopupInGameMergeInventory::OnClickPause);
  listen(StateBtn, &PopupInGameMergeInventory::OnClickStateBtn);
}

void PopupInGameMergeInventory::OnHideBefore() {
  // Actions queued in one run never reach the next.
  NightOpenBagActionList.clear();
  EndSellDelay();
}

void PopupInGameMergeInventory::EndSellDelay() {
  // A sale cut short by the hide (its delay stops with the screen) must not keep the next run locked.
  isWeaponSellDelay_ = false;
  // The reroll button is left alone here. Init and ReStart settle it afterwards through
  // ResetReroll, which reads both the flag and this button, so EndSellDelay has to run before
  // that.
  SetInteractable(NightSkipBtn, true);
  SetActive(ShinyEffectObj, true);
}

void PopupInGameMergeInventory::OnDestroy() {
  NightOpenBagActionList.clear();
  // The subscriptions sit on stage, mode and store values that do not belong to this screen, so
  // they are dropped here. The same goes for the camera's tween, which would otherwise go on
  // moving a camera the screen merely borrowed.
  disposables_.Clear();
  panelTween_.Kill();
  cameraTween_.Kill();
}

// ---- run starts ----

void PopupInGameMergeInventory::SetBoardSize() {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  if (mode == nullptr) return;
  mode->StageData().BagSlotCount = BoardSlotCount();
}

void PopupInGameMergeInventory::FetchCamera() {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  InGameMode* mode = host != nullptr ? host->GetInGame<InGameMode>() : nullptr;
  // Looked up at each run start. Without a mode the reference is empty, and MovePanel then moves
  // the panel alone.
  Cam = mode != nullptr ? engine::Ref<engine::Camera>(mode->MainCamera()) : engine::Ref<engine::Camera>();
}

void PopupInGameMergeInventory::WriteCameraHeights() {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  InGameSystem* host = RootSystemOf<InGameSystem>();
  // The heights are set from the slot count, so both run starts call this after SetBoardSize and
  // before OpenBag, which reads a camera height from the same host.
  if (mode != nullptr && host != nullptr) host->SetCameraHeights(mode->StageData().BagSlotCount);
}

void PopupInGameMergeInventory::ResetReroll() {
  // Runs at each run start and whenever day breaks, so every night begins at the base price again.
  // The price is set before the refresh because the button's state is judged by it.
  RerollCount = 0;
  RerollCost = reroll_value;
  if (engine::Text* text = RerollCostText.Get()) text->text = std::to_string(RerollCost);
  RefreshRerollAvailability();
}

void PopupInGameMergeInventory::Init() {
  NightOpenBagActionList.clear();
  EndSellDelay();
  // Comes first among the board steps, since the camera heights set later in this method are taken
  // from the BagSlotCount written here.
  SetBoardSize();
  FetchCamera();
  ChangeBtnState(BtnState::Close);
  if (MergeTileGroup* board = MergeTileGroupRef.Get()) board->Init(*this);
  if (MergeStatusGroup* status = MergeStatusGroupRef.Get()) status->Init();
  if (MergeWeaponGroup* tray = MergeWeaponGroupRef.Get()) tray->Init(*this);
  ResetReroll();
  SetButtonShown(RerollBtn, false);
  SetActive(BossHpProgress, false);
  SetActive(FirstStartFingerObj, false);
  SetActive(GuidObj, false);
  SetActive(WaveObj, false);
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  SetButtonShown(PauseBtn, gates != nullptr && gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::ExitBtn));
  if (HudCurrencyTop* bar = CurrencyTop.Get()) bar->BuffSync();
  WriteCameraHeights();
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  // Read now and captured by value, so the piece placed after the delay is the one chosen when the
  // run began. Without a mode the index is 0.
  const int32_t startWeapon = mode != nullptr ? mode->PlayerStartWeaponData().EquipWeaponIdx : 0;
  After(kStartEquipDelay, [self = engine::Ref<PopupInGameMergeInventory>(this), startWeapon] {
    PopupInGameMergeInventory* me = self.Get();
    MergeWeaponGroup* tray = me != nullptr ? me->MergeWeaponGroupRef.Get() : nullptr;
    if (tray != nullptr) tray->FristEquipWeapon(startWeapon, 1);
  });
  PlacePanelAt(kDayY);
  SetActive(Reddot, false);
  SetActive(EffectFxObj, false);
  if (engine::Animator* anim = MaxTextAnim.Get()) anim->gameObject()->SetActive(false);
  if (mode != nullptr) {
    // Has to be known before SubscribeRun, because the wave text prints it as the last wave and
    // the wave handler is called as soon as it subscribes. Without a stage row the earlier count
    // stays.
    if (const StageInfoData* row = Rows::Stage(mode->StageData().StartWaveStageIdx)) CurLastWaveCount = row->wave_count;
  }
  // The screen object serves more than one run. If the last run's subscriptions stayed, each
  // change would be handled twice, possibly with the other Form.
  disposables_.Clear();
  if (engine::Text* text = WaveCountText.Get()) {
    text->text = LocalizeExtention::GetFormat(CoreRows::Texts(), "str_popup_return_wave", 1, CurLastWaveCount);
  }
  if (Rows::Wave(1) != nullptr && mode != nullptr) {
    if (engine::Text* text = UnitCountText.Get()) text->text = Pair(0, mode->StageData().WaveStartUnitCount);
    if (engine::Slider* slider = UnitCountSlider.Get()) slider->SetValue(0);
  }
  SubscribeRun(Form::NewRun);
  OpenBag();
  if (MergeInventorySpeedComponent* speed = InventorySpeed.Get()) speed->Init();
}

// Mirrors Init for a continued run: the tray places its stored pieces again instead of receiving a
// start weapon, and the wave's icon is chosen at once from the current wave, since no change of
// night is there to trigger it.
void PopupInGameMergeInventory::ReStart() {
  EndSellDelay();
  SetBoardSize();
  FetchCamera();
  ChangeBtnState(BtnState::Close);
  if (MergeTileGroup* board = MergeTileGroupRef.Get()) board->Init(*this);
  if (MergeStatusGroup* status = MergeStatusGroupRef.Get()) status->Init();
  if (MergeInventorySpeedComponent* speed = InventorySpeed.Get()) speed->Init();
  After(kStartEquipDelay, [self = engine::Ref<PopupInGameMergeInventory>(this)] {
    PopupInGameMergeInventory* me = self.Get();
    MergeWeaponGroup* tray = me != nullptr ? me->MergeWeaponGroupRef.Get() : nullptr;
    if (tray == nullptr) return;
    tray->ReStart(*me);
    // Follows the tray's ReStart, so the status group starts its ability information when the
    // pieces have been put back.
    if (MergeStatusGroup* status = me->MergeStatusGroupRef.Get()) status->InfoAbilityInit();
  });
  ResetReroll();
  SetButtonShown(RerollBtn, false);
  SetActive(BossHpProgress, false);
  SetActive(FirstStartFingerObj, false);
  SetActive(GuidObj, false);
  WriteCameraHeights();
  PlacePanelAt(kDayY);
  SetActive(Reddot, false);
  SetActive(EffectFxObj, false);
  if (engine::Animator* anim = MaxTextAnim.Get()) anim->gameObject()->SetActive(false);
  disposables_.Clear();
  SubscribeRun(Form::ContinuedRun);
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  if (mode != nullptr) ChooseNextWaveRewardImg(mode->StageData().WaveIdxProperty.Value());
  OpenBag();
}

void PopupInGameMergeInventory::SubscribeRun(Form form) {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  UserDataSystem* store = ProjectUtility::Store();
  // Without a mode or a store nothing is subscribed at all, and the texts keep what the run start
  // wrote.
  if (mode == nullptr || store == nullptr) return;
  StageData& stage = mode->StageData();
  engine::Ref<PopupInGameMergeInventory> self(this);
  auto wave = [self, form](const int32_t& x) {
    if (PopupInGameMergeInventory* me = self.Get()) me->OnWave(x, form);
  };
  // Takes any value type because one handler serves both money and cash. It ignores the value and
  // reads both currencies again, as the reroll may be paid from either.
  auto currency = [self](const auto&) {
    if (PopupInGameMergeInventory* me = self.Get()) me->RefreshRerollAvailability();
  };
  if (form == Form::NewRun) {
    disposables_.Add(stage.WaveIdxProperty.Subscribe(wave));
    disposables_.Add(mode->Money().Subscribe(currency));
    disposables_.Add(store->Cash.Subscribe(currency));
  } else {
    disposables_.Add(mode->Money().Subscribe(currency));
    disposables_.Add(store->Cash.Subscribe(currency));
    // Must precede the wave subscription just below, whose immediate first call prints this count.
    if (const StageInfoData* row = Rows::Stage(stage.StartWaveStageIdx)) CurLastWaveCount = row->wave_count;
    disposables_.Add(stage.WaveIdxProperty.Subscribe(wave));
  }
  // The day and night handler hears changes only, not the current value. The property keeps its own copy
  // of the observer, so the flag is shared between the copies.
  auto first = std::make_shared<bool>(true);
  disposables_.Add(stage.IsNightProperty.Subscribe([self, form, first](const bool& night) {
    // Subscribing calls the handler at once with the current value; that call finds true, turns
    // the flag to false and leaves. Later calls find false and go on to OnNight.
    if (std::exchange(*first, false)) return;
    if (PopupInGameMergeInventory* me = self.Get()) me->OnNight(night, form);
  }));
  // Subscribed last on purpose of order: its immediate call writes the real count over the figure
  // OnWave has just shown. A continued run with 7 of 20 thus ends up showing 7/20.
  disposables_.Add(stage.WaveDeathCountProerty.Subscribe([self](const int32_t& count) {
    if (PopupInGameMergeInventory* me = self.Get()) me->SetUnitCount(count);
  }));
}

void PopupInGameMergeInventory::OnWave(int32_t wave, Form form) {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  if (engine::Text* text = WaveCountText.Get()) {
    text->text = LocalizeExtention::GetFormat(CoreRows::Texts(), "str_popup_return_wave", wave, CurLastWaveCount);
  }
  const WaveInfoData* row = Rows::Wave(wave);
  if (row == nullptr || mode == nullptr) return;
  const int32_t total = mode->StageData().WaveStartUnitCount;
  const int32_t shown = form == Form::NewRun ? 0 : row->unit_count;
  if (engine::Text* text = UnitCountText.Get()) text->text = Pair(shown, total);
  if (engine::Slider* slider = UnitCountSlider.Get()) {
    // An empty total would divide by zero, so the slider is set to 0 in that case.
    slider->SetValue(total != 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0.0f);
  }
}

void PopupInGameMergeInventory::OnNight(bool night, Form form) {
  SetActive(WaveObj, !night);
  SoundPlayer* sound = SoundPlayer::Instance();
  if (night) {
    // Refills the night's time from the value read in OnCreated, so each night starts with the
    // full amount.
    NightTimeProperty.SetValue(wave_remaintime);
    if (sound != nullptr) sound->SetBGMVolume(sound->BGM_VOLUME() * 0.5f);
    // A continued run keeps the wave buffs its start weapons carried; a new run's list is emptied.
    if (form == Form::NewRun) {
      if (StartWeaponSystem* startWeapons = RootSystemOf<StartWeaponSystem>()) startWeapons->WaveStartBuffList.clear();
    }
    return;
  }
  ResetReroll();
  ChangeBtnState(BtnState::Close);
  // Pieces are dragged only at night: a first-run hint the player never acted on goes with the night,
  // instead of pointing at an empty tray all day.
  FingerOff();
  // A selection left from the night would still name a piece once dragging has ended; the board's
  // tile selection is cleared with it.
  drag_.CurSelectMergeWeaponComponent = nullptr;
  if (MergeTileGroup* board = MergeTileGroupRef.Get()) board->SelectTileClear();
  if (sound != nullptr) sound->SetBGMVolume(sound->BGM_VOLUME());
  SetButtonShown(RerollBtn, false);
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  // The night skip ends the night before it raises the wave, so the stored number is still the old
  // one here. After wave 4 the icon is therefore chosen for wave 5.
  if (mode != nullptr) ChooseNextWaveRewardImg(mode->StageData().WaveIdxProperty.Value() + 1);
}

void PopupInGameMergeInventory::ChooseNextWaveRewardImg(int32_t wave) {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  const FoodSystem* foods = RootSystemOf<FoodSystem>();
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  if (mode == nullptr || foods == nullptr) return;
  const StageData& stage = mode->StageData();
  // The night icon is the fallback, and the first matching case wins. The candy needs its content
  // open, the last wave, and the stage the run started on. If supplies came every 5 waves and the
  // wave shop every 3, wave 15 would show supplies.
  const char* icon = "Common_Icon_MileStone_Night";
  if (gates != nullptr && gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::StageClearCandy) &&
      wave == CurLastWaveCount && stage.StageIdx == stage.StartWaveStageIdx) {
    icon = "Common_Icon_Goods_Candy";
  } else if (IsWaveMultiple(wave, foods->supply_appear_wave)) {
    icon = "Common_Icon_MileStone_Supplies";
  } else if (IsWaveMultiple(wave, foods->food_appear_carriage)) {
    icon = "Common_Icon_MileStone_WaveShop";
  }
  Config* config = Config::Instance();
  engine::Image* image = NextWaveRewardImg.Get();
  if (config != nullptr && image != nullptr) image->sprite = config->GetCommonImg(icon);
}

// ---- buttons and panel ----

void PopupInGameMergeInventory::ChangeBtnState(BtnState state) {
  // The state names the button on offer, not the condition of the bag: OpenBag sets Close, since
  // an open bag can be closed, and CloseBag sets Open. Other methods test CurBtnState, so the
  // buttons should be switched through here alone.
  CurBtnState = state;
  SetButtonShown(OpenBagBtn, state == BtnState::Open);
  SetButtonShown(CloseBagBtn, state == BtnState::Close);
  SetButtonShown(NightSkipBtn, state == BtnState::NightSkip);
}

void PopupInGameMergeInventory::PlacePanelAt(float y) {
  // A move still running would pull the panel away from the place set here.
  panelTween_.Kill();
  if (engine::RectTransform* panel = PopupTr.Get()) {
    panel->SetAnchoredPosition(engine::Vec2{panel->anchoredPosition().x, y});
  }
}

void PopupInGameMergeInventory::MovePanel(float panelY, float cameraY) {
  // Both old moves are stopped first, otherwise a quick change between open and closed would leave
  // two tweens writing the same position. The new ones start from wherever the panel and camera
  // are now.
  panelTween_.Kill();
  cameraTween_.Kill();
  if (engine::RectTransform* panel = PopupTr.Get()) {
    panelTween_ = engine::AnchoredMoveYTo(panel, panelY, kMoveTime).SetEase(engine::Ease::OutExpo).SetUpdate(true);
  }
  if (engine::Camera* camera = Cam.Get()) {
    cameraTween_ =
        engine::MoveYTo(camera->transform(), cameraY, kMoveTime).SetEase(engine::Ease::OutExpo).SetUpdate(true);
  }
}

void PopupInGameMergeInventory::OpenBag() {
  SetActive(Reddot, false);
  ChangeBtnState(BtnState::Close);
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  MovePanel(kDayY, host != nullptr ? host->camera_open_bag : 0.0f);
}

void PopupInGameMergeInventory::CloseBag() {
  ChangeBtnState(BtnState::Open);
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  // Without a mode the board is taken to have 9 slots, which gives -715; larger boards go down to
  // -903.
  MovePanel(CloseBagHeight(mode != nullptr ? mode->StageData().BagSlotCount : 9),
            host != nullptr ? host->camera_close_bag : 0.0f);
}

void PopupInGameMergeInventory::NightOpenBag(bool isfirst) {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  MovePanel(kNightY, host != nullptr ? host->camera_open_night : 0.0f);
  ChangeBtnState(BtnState::NightSkip);
  // The first night offers neither a reroll nor an ad piece.
  SetButtonShown(RerollBtn, !isfirst);
  RefreshRerollAvailability();
  if (!isfirst) {
    if (MergeWeaponGroup* tray = MergeWeaponGroupRef.Get()) tray->AdWeaponCheck();
  }
  After(kNightActionDelay, [self = engine::Ref<PopupInGameMergeInventory>(this)] {
    PopupInGameMergeInventory* me = self.Get();
    if (me == nullptr) return;
    // Actions may queue more; those wait for the next night.
    std::vector<std::function<void()>> actions = std::move(me->NightOpenBagActionList);
    me->NightOpenBagActionList.clear();
    for (auto& action : actions) {
      if (action) action();
    }
    // Cleared as it is used, so the finger and the guide appear on one night; they wait for the
    // delay and the queued actions.
    if (me->IsFirstStart) {
      me->IsFirstStart = false;
      SetActive(me->FirstStartFingerObj, true);
      SetActive(me->GuidObj, true);
    }
  });
}

// ---- the night skip ----

void PopupInGameMergeInventory::OnClickNightSkip() {
  // Refuses a second tap during the sale's delay, which would otherwise hand over to the next wave
  // twice, and a tap that arrives when the button is no longer the one on offer.
  if (isWeaponSellDelay_ || CurBtnState != BtnState::NightSkip) return;
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  if (mode != nullptr && gates != nullptr &&
      gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::InterisenseAd)) {
    if (const StageInfoData* row = Rows::Stage(mode->StageData().StartWaveStageIdx)) {
      const DefineReader define;
      if (IsForcedInterstitialWave(mode->StageData().WaveIdxProperty.Value(), row->wave_count,
                                   define.Int("forceads_short_first"), define.Int("forceads_long_first"),
                                   define.Int("forceads_long_second"))) {
        BagServices::Get().Service<IInterstitialAds>().ShowInterstitialAD(IInterstitialAds::AdInterType::StageAd);
      }
    }
  }
  MergeWeaponGroup* tray = MergeWeaponGroupRef.Get();
  if (tray != nullptr && !tray->TrayPieces().empty()) {
    // While a piece holds the gesture the tray refuses the sale; the night goes on.
    if (!tray->NightEndWeaponSell({})) return;
    // Locks the screen until the delay below ends. The sale was given an empty action, so it is
    // this delay, not the end of the money flight, that starts the next wave.
    isWeaponSellDelay_ = true;
    SetActive(ShinyEffectObj, false);
    SetInteractable(NightSkipBtn, false);
    SetInteractable(RerollBtn, false);
    After(kSellDelay, [self = engine::Ref<PopupInGameMergeInventory>(this)] {
      PopupInGameMergeInventory* me = self.Get();
      if (me == nullptr) return;
      SetActive(me->ShinyEffectObj, true);
      SetInteractable(me->NightSkipBtn, true);
      me->isWeaponSellDelay_ = false;
      // Placed after the flag and the night skip button are restored, because the refresh reads
      // both and would otherwise leave the reroll disabled.
      me->RefreshRerollAvailability();
      me->NightSkipHandOff();
    });
    return;
  }
  NightSkipHandOff();
}

void PopupInGameMergeInventory::NightSkipHandOff() {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  if (mode == nullptr) return;
  // Ends the night first, while the wave number is still the old one: OnNight resets the reroll,
  // drops the selection and chooses the icon from that number plus one.
  mode->StageData().IsNightProperty.SetValue(false);
  StartNextWave();
  OpenBag();
  // Called once the night flag and the wave have changed, so that it works on the new wave's state
  // and not on the night just left.
  mode->InGameData().InGameSaveData();
  ProjectUtility::Vibrate();
}

void PopupInGameMergeInventory::StartNextWave() {
  // A running battle raises the wave itself; RaiseWave is used when there is none, so the wave
  // never goes up through both.
  if (InGameBattle* battle = CurrentBattle()) {
    battle->NextStartWave();
    return;
  }
  if (IUserDataMode* mode = ProjectUtility::ActiveMode()) RaiseWave(*mode);
}

// ---- the reroll ----

void PopupInGameMergeInventory::RefreshRerollAvailability() {
  engine::Button* button = RerollBtn.Get();
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  UserDataSystem* store = ProjectUtility::Store();
  if (button == nullptr || mode == nullptr || store == nullptr) return;
  const engine::BigInteger money = mode->Money().Value();
  const engine::BigInteger price(RerollCost);
  bool affordable = money >= price;
  // Missing money can be covered by cash, one for each started ten and one more when it divides
  // evenly. With a price of 50 and 20 money, 30 is missing, and 30 / 10 + 1 asks for 4 cash; 5
  // missing asks for 1.
  if (!affordable) affordable = (price - money) / engine::BigInteger(10) + engine::BigInteger(1) <= store->Cash.Value();
  button->interactable = Interactable(NightSkipBtn) && !isWeaponSellDelay_ && affordable;
}

void PopupInGameMergeInventory::BuyReroll() {
  // Expects the price to be paid already, because it replaces RerollCost. With a base of 10 and an
  // increase of 5, the first reroll costs 10, the next 15 and the one after 20, until ResetReroll.
  ++RerollCount;
  RerollCost = reroll_value + reroll_value_increase * RerollCount;
  if (engine::Text* text = RerollCostText.Get()) text->text = std::to_string(RerollCost);
  if (MergeWeaponGroup* tray = MergeWeaponGroupRef.Get()) tray->ReRollAction();
  // The button answers for the price that applies now.
  RefreshRerollAvailability();
}

void PopupInGameMergeInventory::OnClickReroll() {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  UserDataSystem* store = ProjectUtility::Store();
  if (mode == nullptr || store == nullptr || isWeaponSellDelay_) return;
  // A piece held by a finger would vanish under it: nothing is paid while the gesture is on.
  if (drag_.IsBusy()) return;
  const engine::BigInteger money = mode->Money().Value();
  if (money >= engine::BigInteger(RerollCost)) {
    // Payment is a reward with a negative amount. It stands before BuyReroll, which raises
    // RerollCost; the other way round the player would pay the next price.
    store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money),
                     -engine::BigInteger(RerollCost), true);
    BuyReroll();
    return;
  }
  const int64_t shortfall = (engine::BigInteger(RerollCost) - money).ToInt64();
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) return;
  engine::Ref<PopupInGameMergeInventory> self(this);
  ui->OpenUI<PopupMoneyNotEnough>([self, shortfall](PopupMoneyNotEnough* popup) {
    popup->Set(
        static_cast<int32_t>(shortfall),
        [self] {
          UserDataSystem* s = ProjectUtility::Store();
          PopupInGameMergeInventory* me = self.Get();
          if (s == nullptr || me == nullptr) return;
          // Takes whatever money there is when the popup's action runs, not the amount seen at the
          // click, as it may have changed while the popup was open.
          s->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money),
                       -s->ActiveMode().Money().Value(), true);
          me->BuyReroll();
        },
        PopupMoneyNotEnough::NotEnoughType::Weapon, -1);
  });
}

// ---- other listeners ----

void PopupInGameMergeInventory::OnClickPause() { RunPopups::OpenStageGiveup(); }

void PopupInGameMergeInventory::OnClickStateBtn() {
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->OpenUI<PopupStates>([](PopupStates* sheet) { sheet->Init(); });
}

void PopupInGameMergeInventory::EnemyKillAddWeapon(int32_t weaponidx, int32_t weaponlevel) {
  engine::GameObject* dot = Reddot.Get();
  if (CurBtnState == BtnState::Close && dot != nullptr && !dot->activeSelf()) dot->SetActive(true);
  if (MergeWeaponGroup* tray = MergeWeaponGroupRef.Get()) tray->AddGachaWeapon(weaponidx, weaponlevel, true);
}

void PopupInGameMergeInventory::SetUnitCount(int32_t unitcount) {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  const int32_t total = mode != nullptr ? mode->StageData().WaveStartUnitCount : 0;
  if (engine::Text* text = UnitCountText.Get()) text->text = Pair(unitcount, total);
  if (engine::Slider* slider = UnitCountSlider.Get()) {
    // Moves the slider as a share of the wave's total: 5 of 20 sets 0.25 and shows 5/20. Without a
    // total it stays at 0.
    slider->SetValue(total != 0 ? static_cast<float>(unitcount) / static_cast<float>(total) : 0.0f);
  }
}

void PopupInGameMergeInventory::ShowSellMoney(int32_t weaponidx, int32_t weaponlevel) {
  engine::Text* text = SellRewardText.Get();
  if (text == nullptr) return;
  const WeaponInfoData* row = Rows::Weapon(weaponidx, weaponlevel);
  // Without a row for this weapon and level the text is emptied, so the price of an earlier piece
  // does not linger.
  text->text = row != nullptr ? "+" + std::to_string(row->price) : std::string();
}

// ---- what the board and the tray ask ----

MergeTileGroup* PopupInGameMergeInventory::GetMergeTileGroup() { return MergeTileGroupRef.Get(); }
MergeWeaponGroup* PopupInGameMergeInventory::GetMergeWeaponGroup() { return MergeWeaponGroupRef.Get(); }
IMergeStatusGroup* PopupInGameMergeInventory::GetMergeStatusGroup() { return MergeStatusGroupRef.Get(); }

void PopupInGameMergeInventory::EffectOn(engine::Transform* root) {
  engine::GameObject* fx = EffectFxObj.Get();
  if (fx == nullptr || root == nullptr) return;
  // There is a single effect object, moved from place to place: a new call takes it away from the
  // earlier target.
  fx->SetParent(root->gameObject(), false);
  fx->transform()->SetLocalPosition(engine::Vec3{0, 0, 0});
  // Switching it off and on makes it start afresh even when it is still showing from the call
  // before.
  fx->SetActive(false);
  fx->SetActive(true);
  // Without this, the hide timer of an earlier call would cut the new effect short: a second call
  // halfway through kEffectTime would get just half of its time.
  effectHide_.Stop();
  effectHide_ = StartRoutine(UIBase::WaitCallback(kEffectTime, [fx = EffectFxObj] { SetActive(fx, false); }));
}

void PopupInGameMergeInventory::ActiveMaxLevelText(engine::Transform* target) {
  engine::Animator* anim = MaxTextAnim.Get();
  if (anim == nullptr || target == nullptr) return;
  // One label serves all pieces, so it is hung under the target and set 100 above its origin. As
  // in EffectOn, the earlier hide timer is stopped before a new one starts.
  anim->gameObject()->SetParent(target->gameObject(), false);
  anim->transform()->SetLocalPosition(engine::Vec3{0, 100, 0});
  anim->gameObject()->SetActive(true);
  anim->Play("MaxLevel");
  maxTextHide_.Stop();
  maxTextHide_ = StartRoutine(UIBase::WaitCallback(kMaxTextTime, [anim = MaxTextAnim] {
    if (engine::Animator* a = anim.Get()) a->gameObject()->SetActive(false);
  }));
}

bool PopupInGameMergeInventory::IsFirstStartFingerShown() const {
  const engine::GameObject* finger = FirstStartFingerObj.Get();
  return finger != nullptr && finger->activeSelf();
}

void PopupInGameMergeInventory::FingerOff() {
  SetActive(FirstStartFingerObj, false);
  SetActive(GuidObj, false);
}

void PopupInGameMergeInventory::AddNightOpenBagAction(std::function<void()> action) {
  NightOpenBagActionList.push_back(std::move(action));
}

Quorvane::BossHpProgress* PopupInGameMergeInventory::GetBossHpProgress() const {
  const engine::GameObject* bar = BossHpProgress.Get();
  // Inside the class the plain name means the field, a reference to the bar's object, so the
  // component type needs its namespace. The result is null when the object or its component is
  // missing.
  return bar != nullptr ? bar->GetComponent<Quorvane::BossHpProgress>() : nullptr;
}

engine::Vec3 PopupInGameMergeInventory::GetStateBtnTr() const {
  const engine::Button* button = StateBtn.Get();
  // A missing button gives the zero vector, which a caller cannot tell from a real position at the
  // origin.
  return button != nullptr ? button->transform()->position() : engine::Vec3{0, 0, 0};
}

// ---- helpers ----

void PopupInGameMergeInventory::After(float seconds, std::function<void()> action) {
  // The routine belongs to this screen, yet callers that touch the screen still capture a Ref and
  // check it when the action runs.
  StartRoutine(UIBase::WaitCallback(seconds, std::move(action)));
}

void PopupInGameMergeInventory::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace Quorvane
