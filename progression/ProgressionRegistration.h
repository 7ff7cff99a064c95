#pragma once
// Hands the game root the between-run service objects (skill cards, training room, weapon book, unit
// cards, start weapons, start buff, content gates), and gives the player data the buffs a run counts of
// the equipped cards and the training room (IRunBuffs). The app keeps one for its whole run, made before
// the first frame with the other libraries' registrations; its end withdraws the buffs it registered.

#include <memory>

namespace Quorvane {

class IRunBuffs;

class ProgressionRegistration final {
 public:
  ProgressionRegistration();
  ~ProgressionRegistration();
  ProgressionRegistration(const ProgressionRegistration&) = delete;
  ProgressionRegistration& operator=(const ProgressionRegistration&) = delete;

 private:
  std::unique_ptr<IRunBuffs> buffs_;
};

}  // namespace Quorvane
