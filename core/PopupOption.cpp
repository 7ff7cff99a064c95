/*
 * Carries the settings popup's controls to the player's options, the sound player, the language
 * and the purchase service. OnCreated sets up the widgets and attaches their handlers, and
 * OnShowBefore reselects the stored language. A picked entry goes through OnLanguagePicked, which
 * drops the language already in use, to OnClickSelectLang, which stores the new one before a
 * redraw is scheduled. The restore button raises the loading overlay, and ShowRestoreResult takes
 * it down when the purchase service reports.
 */
#include "core/PopupOption.h"

#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/GameRoot.h"
#include "core/Loading.h"
#include "core/LoadingPages.h"
#include "core/Localize.h"
#include "core/LocalizedText.h"
#include "core/PopupToastmessage.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "core/UISystem.h"
#include "core/presentation/LocalizeDefineValue.h"
#include "core/presentation/LocalizeString.h"
#include "core/presentation/ToggleController.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

Config::Language StoredLanguage() {
  return static_cast<Config::Language>(RootServices::Get().Service<IRootPlayerData>().Language());
}

IPlayerOptions& Options() { return RootServices::Get().Service<IPlayerOptions>(); }

UISystem* Screens() {
  GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->Get<UISystem>() : nullptr;
}

// The boot's loading overlay, or null before it is up.
Loading* Overlay() {
  GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->Loading.Get() : nullptr;
}

// Every localised text on screen in the current language: the labels, the tuning-value labels, then the
// screen manager's own list (the loading overlay among them).
void RefreshTexts() {
  LocalizeString::RefreshAll();
  LocalizeDefineValue::RefreshAll();
  if (UISystem* ui = Screens()) ui->RefreshLocalize();
}

// Takes the callback by value so that the coroutine frame owns it across the wait; a reference
// could dangle by the time the frame ends.
engine::Routine AtEndOfFrame(std::function<void()> callback) {
  co_await engine::EndOfFrame();
  callback();
}

}  // namespace

void PopupOption::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("VibToggle", VibToggle)("SoundToggle", SoundToggle)("MusicToggle", MusicToggle)("langDropdown", langDropdown)(
      "restoreBtn", restoreBtn)("mailBtn", mailBtn)("saveBtn", saveBtn)("bonusGem", bonusGem)(
      "bonusGemText", bonusGemText)("versionInfo", versionInfo);
}

int PopupOption::EntryOf(ConfigEnums::Language language) {
  for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
    if (kLanguages[i] == language) return i;
  }
  return -1;
}

ConfigEnums::Language PopupOption::LanguageOf(int entry) {
  // Checked before indexing, so the -1 that EntryOf can return gives en instead of a read outside
  // the array.
  if (entry < 0 || entry >= static_cast<int>(std::size(kLanguages))) return ConfigEnums::Language::en;
  return kLanguages[entry];
}

std::string PopupOption::LanguageName(ConfigEnums::Language language) {
  const std::string key = kLanguageKeyPrefix + Config::NameOf(language);
  // A language without its own entry text is shown by its code rather than as a missing key.
  if (CoreRows::Text(key) == nullptr) return Config::NameOf(language);
  return LocalizedText(key);
}

void PopupOption::OnCreated() {
  UIBase::OnCreated();
  IPlayerOptions& options = Options();
  // The handlers hold this Ref and resolve it on each call, doing nothing when it gives null.
  engine::Ref<PopupOption> self = this;
  auto bindSwitch = [&](ToggleController* toggle, bool state, void (PopupOption::*handler)(bool)) {
    if (toggle == nullptr) return;
    // The stored state goes in before the listener is attached, so it is not taken for a change by
    // the player.
    toggle->Init(state);
    toggle->setToggleListener([self, handler](bool isOn) {
      if (PopupOption* me = self.Get()) (me->*handler)(isOn);
    });
  };
  bindSwitch(VibToggle.Get(), options.Vib(), &PopupOption::OnClickVibration);
  bindSwitch(SoundToggle.Get(), options.Effect(), &PopupOption::OnClickEffect);
  bindSwitch(MusicToggle.Get(), options.Bgm(), &PopupOption::OnClickBGM);
  if (engine::Button* restore = restoreBtn.Get()) {
    restore->onClick.AddListener([self] {
      if (PopupOption* me = self.Get()) me->OnClickRestore();
    });
  }
  if (engine::Dropdown* dropdown = langDropdown.Get()) {
    // Entries are added in kLanguages order, so an item's index is also its index in kLanguages;
    // EntryOf and LanguageOf rely on this.
    dropdown->options.clear();
    for (ConfigEnums::Language language : kLanguages) dropdown->options.push_back(LanguageName(language));
    dropdown->RefreshShownValue();
    dropdown->onItemChosen.AddListener([self](int index) {
      if (PopupOption* me = self.Get()) me->OnLanguagePicked(index);
    });
  }
}

void PopupOption::OnShowBefore() {
  // After the base has brought the children back, so a drop-down waking for the first show does not
  // write its own first entry over the selection.
  UIBase::OnShowBefore();
  SelectStoredLanguage();
}

void PopupOption::SelectStoredLanguage() {
  engine::Dropdown* dropdown = langDropdown.Get();
  if (dropdown == nullptr) return;
  const Config::Language stored = StoredLanguage();
  const int entry = EntryOf(stored);
  // With es stored, entry is 2 and is selected as it is. A language outside the list gives -1, so
  // entry 0 is selected and the caption is overwritten below, after the value is set, with the
  // stored language's name.
  dropdown->SetValueWithoutNotify(entry < 0 ? 0 : entry);
  if (entry < 0) {
    if (engine::Text* caption = dropdown->captionText.Get()) caption->text = LanguageName(stored);
  }
}

// With ko stored, index 1 is dropped and index 2 goes on. A stored language outside the list gives
// -1, which equals no entry's index, so even entry 0, selected in its place, passes the test.
void PopupOption::OnLanguagePicked(int index) {
  // The entry of the language already in use changes nothing.
  if (EntryOf(StoredLanguage()) == index) return;
  OnClickSelectLang(index);
}

void PopupOption::OnClickVibration(bool isOn) {
  IPlayerOptions& options = Options();
  options.SetVib(isOn);
  options.RequestSave();
}

void PopupOption::OnClickEffect(bool isOn) {
  IPlayerOptions& options = Options();
  options.SetEffect(isOn);
  if (SoundPlayer* player = SoundPlayer::Instance()) player->soundon = isOn;
  options.RequestSave();
}

void PopupOption::OnClickBGM(bool isOn) {
  IPlayerOptions& options = Options();
  options.SetBgm(isOn);
  if (SoundPlayer* player = SoundPlayer::Instance()) player->BgmSwitch(isOn);
  options.RequestSave();
}

void PopupOption::OnClickSelectLang(int index) {
  const Config::Language language = LanguageOf(index);
  RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(language));
  if (Config* config = Config::Instance()) config->UpdateFallbackOrder(language);
  if (UISystem* ui = Screens()) ui->ClearDeActiveUI();
  if (GameRoot* root = GameRoot::GetInstance()) {
    root->WaitEndFrameCallback(RefreshTexts);
  } else {
    // Without a game root, the popup's own routine gives the same wait for the end of the frame.
    StartRoutine(AtEndOfFrame(RefreshTexts));
  }
}

void PopupOption::OnClickRestore() {
  engine::Button* restore = restoreBtn.Get();
  // The interactable flag doubles as the once-only mark: it is cleared before the request and not
  // set again here, so a second call returns at this test.
  if (restore == nullptr || !restore->interactable) return;
  restore->interactable = false;
  // Raised before the request, so that a result reported at once still finds the overlay to hide.
  if (Loading* overlay = Overlay()) overlay->Show(false);
  // The callback is a static method and holds no popup, so it does not need this one to be alive
  // when the result comes.
  RootServices::Get().Service<IPurchaseManager>().RestorePurchase(ShowRestoreResult);
}

void PopupOption::ShowRestoreResult(IPurchaseManager::Result result) {
  const std::string title = LocalizedText("str_restore");
  const std::string desc =
      LocalizedText(result == IPurchaseManager::Result::Success ? "str_restore_success" : "str_restore_fail");
  if (UISystem* ui = Screens()) {
    // The texts are captured by copy, so the callback does not depend on this function's locals.
    ui->OpenUI<PopupToastmessage>([title, desc](PopupToastmessage* toast) { toast->Show(title, desc); });
  } else {
    engine::Log::Warning("PopupOption: no screen manager for the restore result: {}", desc);
  }
  // Outside the test above, so the overlay comes down even when no toast can be opened.
  if (Loading* overlay = Overlay()) overlay->Hide(true, nullptr);
}

}  // namespace Quorvane
