#pragma once
// One card of the supplies pick: a weapon at a level with its picture and grade frames, the marks that the
// weapon is already on the board or would merge with a placed piece, and its take and information buttons.
// The third card (order 2) is taken after a rewarded ad; a failed or unfinished ad takes nothing.

#include <cstdint>
#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

class SuppliescComponent final : public engine::Component {
 public:
  static constexpr int32_t kAdOrder = 2;

  // ---- authored ----
  engine::Ref<engine::Image> WeaponImg, WeaponEpicImg, InnerWeaponEpic, WeaponLegendImg, WeaponLegendInnerImg;
  engine::Ref<engine::Text> WeaponGradeText;
  engine::Ref<engine::GameObject> EquipObj, MergeSucessobj;
  engine::Ref<engine::Button> ClickBtn, InfoBtn;

  int32_t WeaponIdx = 0;
  int32_t Level = 0;
  int32_t Order = 0;
  std::function<void(int32_t, int32_t)> ClickAction;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  void Set(int32_t weaponidx, int32_t level, int32_t order, std::function<void(int32_t, int32_t)> clickaction);
  void OnClickClickBtn();
  void OnClickInfo();

 private:
  void Take();
};

}  // namespace Quorvane
