/*
 * Turns the picture's fields into one draw command on top of the shared base command, and can fit
 * the rectangle to its sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/objects/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (sprite == nullptr || rt == nullptr) return;
  // With stretched anchors the parent's share stays and the delta makes up the rest.
  Vec2 stretch = rt->size() - rt->sizeDelta();
  // In a parent 400 wide with anchors 0 to 1, a sprite 64 wide needs a delta of -336.
  rt->SetSizeDelta(sprite->size - stretch);
}

void Image::Emit(DrawList& out, const CanvasState& state) const {
  DrawCommand cmd = BaseCommand(state);
  cmd.kind = sprite != nullptr ? DrawKind::Sprite : DrawKind::Rect;
  cmd.sprite = sprite;
  cmd.fillMethod = fillMethod;
  cmd.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  out.Add(std::move(cmd));
}

void Image::Bind(Fields& f) {
  Graphic::Bind(f);
  f("sprite", sprite)("fillMethod", fillMethod)("fillAmount", fillAmount);
}

}  // namespace engine
