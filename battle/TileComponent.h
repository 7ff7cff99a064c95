#pragma once
// Scrolls the texture of the UI image on its own object: the "_MainTex" offset of the image's material
// moves by moveSpeed UV units per second of scaled time since the component started, diagonally in the
// chosen direction.

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
}

namespace Quorvane {

class TileComponent final : public engine::Component {
 public:
  static constexpr const char* kTextureProperty = "_MainTex";

  enum class moveDir : int32_t {
    LeftTop_To_RightBottom = 0,
    RightTop_To_LeftBottom = 1,
    LeftBottom_To_RightTop = 2,
    RightBottom_To_LeftlTop = 3,
  };

  float moveSpeed = 0.1f;
  moveDir direction = moveDir::LeftTop_To_RightBottom;
  engine::Ref<engine::Image> targetImg;

  void Bind(engine::Fields& f) override;
  void Start() override;
  void Update() override;

 private:
  double startTime_ = 0;
};

}  // namespace Quorvane
