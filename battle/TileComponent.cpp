/*
 * Works out the offset from the time since Start instead of adding a little each frame, so the
 * frame rate does not change the speed and no rounding error builds up.
 */
#include "battle/TileComponent.h"

#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Quorvane {

void TileComponent::Bind(engine::Fields& f) { f("moveSpeed", moveSpeed)("direction", direction); }

void TileComponent::Start() {
  targetImg = gameObject()->GetComponent<engine::Image>();
  startTime_ = engine::Time::time();
  if (engine::Image* image = targetImg.Get()) {
    image->material().SetTextureOffset(kTextureProperty, {});
  } else {
    engine::Log::Warning("TileComponent on '{}': no Image on the object; nothing scrolls", gameObject()->name());
  }
}

void TileComponent::Update() {
  engine::Image* image = targetImg.Get();
  if (image == nullptr) return;
  // The times are subtracted as doubles before narrowing, which keeps precision late in a session.
  // Five seconds at 0.1 give 0.5.
  const float o = static_cast<float>(engine::Time::time() - startTime_) * moveSpeed;
  engine::Vec2 offset;
  // A larger offset samples further along the texture, so the picture moves the opposite way: {-o,
  // o} shifts it right and down.
  switch (direction) {
    case moveDir::LeftTop_To_RightBottom:
      offset = {-o, o};
      break;
    case moveDir::RightTop_To_LeftBottom:
      offset = {o, o};
      break;
    case moveDir::LeftBottom_To_RightTop:
      offset = {-o, -o};
      break;
    case moveDir::RightBottom_To_LeftlTop:
      offset = {o, -o};
      break;
  }
  image->material().SetTextureOffset(kTextureProperty, offset);
}

}  // namespace Quorvane
