#pragma once
// The check screen of the settings popup, for `dunecrawl --scene SettingsCheck` (English) and
// `--scene SettingsCheckKorean`: the game tables are loaded, the player's language is set to the scene's
// and the popup is opened over a plain page. It stands alone, without the game root, over a player and
// switches of its own (in memory, never saved), so a screenshot shows the popup as the game lays it out.

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class UISystem;
class UnsavedPlayerData;
class UnsavedPlayerOptions;

class SettingsPreview final : public engine::Component {
 public:
  SettingsPreview();
  ~SettingsPreview() override;

  // Authored.
  engine::Ref<engine::GameObject> mainUI;
  engine::Ref<engine::GameObject> lockScreen;
  std::string language = "en";  // a Config::Language member name

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Show();
  std::unique_ptr<UISystem> ui_;
  std::unique_ptr<UnsavedPlayerData> player_;
  std::unique_ptr<UnsavedPlayerOptions> options_;
};

}  // namespace Quorvane
