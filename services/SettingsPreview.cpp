/*
 * Opens the settings popup over a player and options held only in memory. Awake puts both into
 * RootServices before it builds the UI system and sets the language; Start then runs Show, which
 * waits for the tables and the config before it opens the popup. OnDestroy withdraws the same two
 * objects.
 */
#include "services/SettingsPreview.h"

#include "core/Config.h"
#include "core/PopupOption.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "core/UnsavedPlayerData.h"
#include "core/UnsavedPlayerOptions.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

// Defined here because destroying the unique_ptr members needs their complete types, which the
// header only forward-declares.
SettingsPreview::SettingsPreview() = default;
SettingsPreview::~SettingsPreview() = default;

void SettingsPreview::Bind(engine::Fields& f) { f("mainUI", mainUI)("lockScreen", lockScreen)("language", language); }

void SettingsPreview::Awake() {
  player_ = std::make_unique<UnsavedPlayerData>();
  options_ = std::make_unique<UnsavedPlayerOptions>();
  RootServices& services = RootServices::Get();
  // The check's own unsaved player stands in for the game's.
  services.Replace<IRootPlayerData>(player_.get());
  services.Replace<IPlayerOptions>(options_.get());
  ui_ = std::make_unique<UISystem>();
  // An unset root is passed over here; Start then returns before Show, so no popup opens without
  // one.
  if (engine::GameObject* main = mainUI.Get()) ui_->SetMainUI(main->transform());
  ui_->LockScreen = lockScreen;
  const std::optional<Config::Language> chosen = Config::ParseLanguage(language);
  if (!chosen) engine::Log::Warning("SettingsPreview: '{}' is not a language of the game; English is shown", language);
  player_->SetLanguage(static_cast<int>(chosen.value_or(Config::Language::en)));
}

void SettingsPreview::Start() {
  if (!mainUI) {
    engine::Log::Error("SettingsPreview: no main UI root is set; nothing is shown");
    return;
  }
  StartRoutine(Show());
}

void SettingsPreview::OnDestroy() {
  RootServices& services = RootServices::Get();
  // Withdrawn while player_ and options_ still own their objects, since RootServices was given raw
  // pointers.
  services.Withdraw<IRootPlayerData>(player_.get());
  services.Withdraw<IPlayerOptions>(options_.get());
}

engine::Routine SettingsPreview::Show() {
  if (!Tables::IsCreate()) co_await Tables::Create();
  if (!Config::IsCreate()) co_await Config::Create();
  ui_->OpenUI<PopupOption>();
}

}  // namespace Quorvane
