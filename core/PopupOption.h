#pragma once
// The settings popup: the vibration, sound-effect and music switches, the display language and the restore
// of store purchases. The switches are written to the player's options and ask for a deferred save; the
// language is stored without a save of its own (the next save takes it).
//
// The popup is built once and kept. The switches take the stored options when it is built (only this
// popup changes them). Each show selects the stored language's entry quietly: opening the popup never
// changes the language by itself, and a stored language the list does not offer is shown by its own name.
// Picking an entry whose language differs from the stored one changes the language: the main font's
// fallbacks are reordered, every hidden screen is released (it is built again in the new language at its
// next open) and, at the end of the frame, every localised text on screen is redrawn. The restore button
// works once per popup instance.

#include <string>

#include "core/ConfigEnums.h"
#include "core/IPurchaseManager.h"
#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Text;
}  // namespace engine

namespace Quorvane {

class ToggleController;

class PopupOption final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupOption"};
  static constexpr const char* kLanguageKeyPrefix = "str_popup_option_language_";
  // The drop-down's entries, in order.
  static constexpr ConfigEnums::Language kLanguages[] = {ConfigEnums::Language::en, ConfigEnums::Language::ko,
                                                         ConfigEnums::Language::es};

  // Authored.
  engine::Ref<ToggleController> VibToggle;
  engine::Ref<ToggleController> SoundToggle;
  engine::Ref<ToggleController> MusicToggle;
  engine::Ref<engine::Dropdown> langDropdown;
  engine::Ref<engine::Button> restoreBtn;
  // Part of the template; the popup does not touch them.
  engine::Ref<engine::Button> mailBtn;
  engine::Ref<engine::Button> saveBtn;
  engine::Ref<engine::GameObject> bonusGem;
  engine::Ref<engine::Text> bonusGemText;
  engine::Ref<engine::Text> versionInfo;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void OnShowBefore() override;

  void OnClickVibration(bool isOn);
  void OnClickEffect(bool isOn);
  void OnClickBGM(bool isOn);
  // Changes the language to the entry's (0 en, 1 ko, 2 es; any other index en).
  void OnClickSelectLang(int index);
  void OnClickRestore();

  // The entry of a language; -1 for one the list does not offer.
  static int EntryOf(ConfigEnums::Language language);
  static ConfigEnums::Language LanguageOf(int entry);
  // What the drop-down shows for a language: its entry's text.
  static std::string LanguageName(ConfigEnums::Language language);

 private:
  void SelectStoredLanguage();
  void OnLanguagePicked(int index);
  // The toast with the restore's outcome; the spinner goes at once.
  static void ShowRestoreResult(IPurchaseManager::Result result);
};

}  // namespace Quorvane
