#include "engine/ui/Text.h"

#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Emit(DrawList& out, const CanvasState& state) const {
  if (text.empty()) return;
  DrawCommand cmd = BaseCommand(state);
  cmd.kind = DrawKind::Text;
  cmd.text = text;
  // A scaled label (a punch tween, a scaled panel) draws its glyphs scaled with it.
  const RectTransform* rt = rectTransform();
  float scale = rt != nullptr ? std::fabs(rt->lossyScale().y) : 1.0f;
  if (state.worldSpace) scale *= state.camera != nullptr ? state.camera->pixelsPerUnit() : 0.0f;
  cmd.fontSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  cmd.align = alignment;
  out.Add(std::move(cmd));
}

void Text::Bind(Fields& f) {
  Graphic::Bind(f);
  f("text", text)("fontSize", fontSize)("alignment", alignment);
}

}  // namespace engine
