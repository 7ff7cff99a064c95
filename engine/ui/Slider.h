#pragma once
// A value between minValue and maxValue (whole numbers when asked), shown by stretching the fill
// rectangle from the left and placing the handle, left to right. Pressing or dragging on it sets the value
// from the pointer's x while interactable. onValueChanged is called only when the value changes.

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  UiEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;    // its right edge follows the value
  Ref<RectTransform> handleRect;  // placed at the value

  float value() const { return value_; }
  void SetValue(float v);
  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  // The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Awake() override;
  void Bind(Fields& f) override;

 protected:
  // A slider's own image is its track: a bar that only shows progress keeps its colours.
  bool UsesOwnGraphic() const override { return false; }

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vec2 screenPoint);
  void UpdateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine
