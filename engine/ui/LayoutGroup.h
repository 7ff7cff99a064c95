#pragma once
// Base of the layout groups: places the active children that have a RectTransform inside this rectangle,
// less the padding, aligned by childAlignment (the nine points shared with text alignment). Hidden
// children are skipped and take no room. Layout runs when the group is enabled, every LateUpdate (so
// children added, shown or hidden this frame are placed before drawing) and on demand with Rebuild().
// A placed child is anchored at the group's top-left corner.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAlign childAlignment = TextAlign::UpperLeft;

  // Places the children now.
  virtual void Rebuild() = 0;

  RectTransform* rectTransform() const;
  void Awake() override;
  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }
  void Bind(Fields& f) override;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // Puts child's rectangle of the given size at left/top pixels from this rectangle's top-left corner.
  static void Place(RectTransform* child, float left, float top, Vec2 size);
  float AlignX() const;  // 0 left, 0.5 centre, 1 right
  float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
};

}  // namespace engine
