#pragma once
// One food row of the stat sheet: the food's state text, picture and value in the run. A food without a
// FoodInfo row keeps its old texts.

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

class FoodStateComponent final : public engine::Component {
 public:
  int32_t FoodIdx = 0;
  engine::Ref<engine::Text> FoodNameText;
  engine::Ref<engine::Image> FoodImg;
  engine::Ref<engine::Text> FoodValueText;
  void Bind(engine::Fields& f) override;
  void Set(int32_t foodidx);
};

}  // namespace Quorvane
