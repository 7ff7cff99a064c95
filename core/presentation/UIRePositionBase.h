#pragma once
// A stacking layout: places the active children of a UI object one after another along one axis, from
// startPadding on and spacing apart, and (with isSetSize) sizes the object to the stacked length, padding
// left out. Only the children's position on that axis changes. Each child's pivot is honoured, so a child
// of any pivot starts where the one before it ended.
//
// The spacing is left out only before the child at the first position of the walk, even when that child
// is hidden: then the first shown child starts one spacing further out.
//
// The children's active states are checked once a frame and any change lays the object out again; a
// relayout also lays out the parent when the parent is a stacking layout too, so nested rows and columns
// follow from the bottom up. Disabling the layout stops the watch; enabling it again lays out and watches
// again.

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class RectTransform;
}

namespace Quorvane {

class UIRePositionBase : public engine::Component {
 public:
  // Authored.
  float startPadding = 0;
  float spacing = 0;
  bool isReverse = false;  // walk the children from the last
  bool isSetSize = true;

  engine::Ref<engine::RectTransform> myRectTr;
  bool isInit = false;
  int childCount = 0;

  void Bind(engine::Fields& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  virtual void UpdatePosition() = 0;

 protected:
  // The walk along one axis: horizontal lays out x and widths, otherwise y and heights. positive: the
  // children go towards +x (RIGHT) or +y (UP).
  void Stack(bool horizontal, bool positive);

 private:
  void Observe();
  std::vector<bool> observed_;  // each child's active state when last seen
  bool observing_ = false;
};

}  // namespace Quorvane
