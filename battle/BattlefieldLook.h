#pragma once
// The battlefield's look, owned by the wave director (InGameBattle): the ground, the decoration and the
// player's images in the day or night colours, the camp fire lit by night, and the stage's weather. The day
// colours come from the stage's decoration; the night colours are the same on every stage.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class Component;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Quorvane {

class BattlefieldLook final {
 public:
  explicit BattlefieldLook(engine::Component& owner) : owner_(owner) {}
  BattlefieldLook(const BattlefieldLook&) = delete;
  BattlefieldLook& operator=(const BattlefieldLook&) = delete;

  // Authored: the scenery that takes the look.
  engine::Ref<engine::SpriteRenderer> GroundSprite;
  engine::Ref<engine::GameObject> CampFireObj;
  std::vector<engine::Ref<engine::SpriteRenderer>> DecoList;
  std::vector<engine::Ref<engine::SpriteRenderer>> PlayerImgList;
  engine::Ref<engine::GameObject> WeatherObj;
  float backgroundtime = 1;  // seconds a change between day and night takes
  std::string DayDecoColor;
  std::string DayGroundColor;

  // The day colours of the stage's decoration; a stage without its row keeps the last ones.
  void SetStageLook(int32_t stage);
  // The stage's weather under the owner, the last one gone first; none when the stage names none.
  void LoadWeather(int32_t stage);
  void ClearWeather();
  // The colours of day or night, at once (duration 0) or over duration. At once by night the player's images
  // keep their colours.
  void SetGroundColours(bool isday, float duration);
  // The camp fire and the colours of day or night over backgroundtime.
  void DayAndNight(bool isday);
  void SetCampFire(bool lit);

 private:
  engine::Component& owner_;
};

}  // namespace Quorvane
