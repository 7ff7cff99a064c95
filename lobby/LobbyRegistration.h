#pragma once
// Hands the rest of the game what this library builds: the lobby's screen classes (the tab bar, the stage
// browser and the fade, which replace the catalog's plain screens of those names), its components, and
// the lobby's screens as the battle (IBattleLobbyScreens), the player data (ILobbyScreens) and the
// root's reward flights (IRewardTargets) reach them.
// The app keeps one for its whole run, made before the first frame after the core's and the battle's
// registrations; its end withdraws what it registered.

#include <memory>

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

class LobbyScreens;

void RegisterLobbyComponents(engine::ComponentRegistry& registry);

class LobbyRegistration final {
 public:
  LobbyRegistration();
  ~LobbyRegistration();
  LobbyRegistration(const LobbyRegistration&) = delete;
  LobbyRegistration& operator=(const LobbyRegistration&) = delete;

 private:
  std::unique_ptr<LobbyScreens> screens_;
};

}  // namespace Quorvane
