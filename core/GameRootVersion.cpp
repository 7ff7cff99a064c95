// The forced-update check of the boot: an app older than the build the design data asks for shows
// PopupUpdate, and the boot waits until the player closes it.

#include <charconv>

#include "core/CoreRows.h"
#include "core/DefineData.h"
#include "core/GameRoot.h"
#include "core/PopupUpdate.h"
#include "core/RootServices.h"
#include "core/UISystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"

namespace Quorvane {

namespace {
constexpr const char* kVersionKey = "VexloLastVersion";
constexpr int kUpdatePopupOrder = 30001;  // above every other popup and toast

// The version text's last part after ".", as a decimal 32-bit integer.
std::optional<int> BuildNumber(const std::string& version) {
  const size_t dot = version.rfind('.');
  const std::string last = dot == std::string::npos ? version : version.substr(dot + 1);
  int value = 0;
  auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), value);
  if (ec != std::errc() || end != last.data() + last.size() || last.empty()) return std::nullopt;
  return value;
}

engine::Preferences& Prefs() {
  static engine::Preferences fallback;  // in memory only, when the app gave none
  engine::Preferences* p = RootServices::Get().preferences;
  return p != nullptr ? *p : fallback;
}

void SavePrefs() {
  engine::Preferences& prefs = Prefs();
  if (!prefs.Path().empty()) prefs.Save();
}
}  // namespace

bool GameRoot::ForceUpdateByAppVersion() {
  auto build = BuildNumber(RootServices::Get().appVersion);
  if (!build) return false;
  const DefineData* row = CoreRows::Constant("version_aos");
  if (row == nullptr) return false;
  engine::Log::Info("appversion:{}", *build);
  engine::Log::Info("ForceUpdaeVersion:{}", row->value);
  if (*build >= row->value) return false;
  Prefs().SetInt(kVersionKey, *build);
  SavePrefs();
  engine::Log::Info("Success Remote Config Version Good:{}", row->value);
  return true;
}

void GameRoot::InitLastVersionCheck() {
  engine::Preferences& prefs = Prefs();
  if (!prefs.HasKey(kVersionKey)) {
    // The first start of an installation records its build and never shows the popup.
    if (auto build = BuildNumber(RootServices::Get().appVersion)) {
      prefs.SetInt(kVersionKey, *build);
      SavePrefs();
    }
    isLastVersionCheck = true;
    return;
  }
  if (!ForceUpdateByAppVersion()) {
    isLastVersionCheck = true;
    return;
  }
  auto* ui = Get<UISystem>();
  if (ui == nullptr) {
    engine::Log::Error("GameRoot: no screen manager to open the forced-update popup; the boot goes on");
    isLastVersionCheck = true;
    return;
  }
  ui->OpenUI<PopupUpdate>([this](PopupUpdate* popup) {
    if (engine::Canvas* canvas = popup->canvas()) canvas->sortingOrder = kUpdatePopupOrder;
    popup->action = [this](bool value) { isLastVersionCheck = value; };
  });
  // Without its popup the check cannot ask the player; the boot goes on rather than hang.
  struct Watch final {
    static engine::Routine Run(GameRoot* root, UISystem* ui) {
      engine::WaitUntil loaded([ui] { return !ui->IsLoading<PopupUpdate>(); });
      co_await loaded;
      if (ui->GetUI<PopupUpdate>() == nullptr) {
        engine::Log::Error("GameRoot: the forced-update popup {} could not be opened; the boot goes on",
                           UISystem::GetUIPath<PopupUpdate>());
        root->isLastVersionCheck = true;
      }
    }
  };
  StartRoutine(Watch::Run(this, ui));
}

}  // namespace Quorvane
