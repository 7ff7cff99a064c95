#pragma once
// Hands the game root the service objects this library builds and the engine the components of the
// battle scene, its templates and its screens (the battle's screens replace the core's stand-ins of the
// same name), and gives the root the battle host (IInGameHost) and the player data the game speed
// (IGameSpeed). The app keeps one for its whole run, made before the first frame after the core's
// registrations; its end withdraws the services it registered.

#include <memory>

namespace Quorvane {

class IGameSpeed;
class IInGameHost;

class BattleRegistration final {
 public:
  BattleRegistration();
  ~BattleRegistration();
  BattleRegistration(const BattleRegistration&) = delete;
  BattleRegistration& operator=(const BattleRegistration&) = delete;

 private:
  std::unique_ptr<IInGameHost> host_;
  std::unique_ptr<IGameSpeed> gameSpeed_;
};

}  // namespace Quorvane
