#pragma once
// Hands the game root the skill-card, training-room and weapon-book service objects. The app calls it
// once, before the first frame, with the battle library's other registrations.

namespace Quorvane {

void RegisterCardWorkshop();

}  // namespace Quorvane
