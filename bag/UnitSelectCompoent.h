#pragma once
// One choice card of the unit selection popup: the unit's picture and description, the mark of the chosen
// card and its button. A component on the card's object, so the template binds each card as a whole.

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

class UnitSelectCompoent final : public engine::Component {
 public:
  engine::Ref<engine::Image> UnitImg;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::GameObject> SelectObj;
  engine::Ref<engine::Button> SelectBtn;
  int32_t SelectUnitIdx = 0;

  void Bind(engine::Fields& f) override;
  // Shows a unit's picture (by sprite name) and its text.
  void Show(const std::string& image, const std::string& text);
  void SetInteractable(bool interactable);
};

}  // namespace Quorvane
