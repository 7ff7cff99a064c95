#pragma once
// What the lobby's screens read of the rest of the game, in one place: the player data, the content
// gates, the texts and the screen manager, each answering a safe "nothing" while the root, the store or
// the tables are not there. Table rows are read through Rows.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/UISystem.h"
#include "engine/objects/GameObject.h"
#include "progression/ContentsOpenSystem.h"

namespace engine {
class Preferences;
}  // namespace engine

namespace Quorvane {

class UserDataSystem;

namespace lobby {

UserDataSystem* Store();
UISystem* Screens();
// The newest unlocked stage of the active container; 1 without player data.
int32_t NewestStage();
// Closed without the gate system or the player data.
bool GateOpen(ContentsOpenSystem::ContentsOpenType gate);
// Whether the tutorial was started (the store records it at its start).
bool TutorialStarted(const std::string& key);
bool Owns(std::string_view productId);
engine::Preferences* Prefs();
// The Localize format of key with its placeholders filled.
std::string LocalizedFormat(std::string_view key, const std::string& arg0, const std::string& arg1 = {});
void SetShown(engine::GameObject* object, bool shown);

// Hides screen T when it is loaded and shown.
template <class T>
void HideIfShown(UISystem& ui) {
  T* screen = ui.GetUI<T>();
  if (screen != nullptr && screen->gameObject()->activeSelf()) screen->Hide();
}

}  // namespace lobby
}  // namespace Quorvane
