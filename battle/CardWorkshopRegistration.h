#pragma once
// Hands the game root the skill-card, training-room and weapon-book service objects, and gives the player
// data the buffs a run counts of the equipped cards and the training room (IRunBuffs). The app keeps one
// for its whole run, made before the first frame with the battle library's other registrations; its end
// withdraws the buffs it registered.

#include <memory>

namespace Quorvane {

class IRunBuffs;

class CardWorkshopRegistration final {
 public:
  CardWorkshopRegistration();
  ~CardWorkshopRegistration();
  CardWorkshopRegistration(const CardWorkshopRegistration&) = delete;
  CardWorkshopRegistration& operator=(const CardWorkshopRegistration&) = delete;

 private:
  std::unique_ptr<IRunBuffs> buffs_;
};

}  // namespace Quorvane
