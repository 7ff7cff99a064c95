#pragma once
// The keys of the scripted tutorials. A key is what the store's Tutorial list saves once the tutorial has
// started and what names its asset ("Tutorial_<key>"), so the texts never change; code names a tutorial only
// through these.

namespace Quorvane {

class TutorialKey final {
 public:
  static constexpr const char* Journey = "1";           // the milestone journey
  static constexpr const char* SkillCard = "2";         // the skill cards, when their content opens
  static constexpr const char* TrainingRoom = "3";      // the training room, when its content opens
  static constexpr const char* TrainingFollowUp = "4";  // the training room's follow-up from stage 3 on
  static constexpr const char* StartWeapon = "5";       // the start weapons, when their content opens
};

}  // namespace Quorvane
