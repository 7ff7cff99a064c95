#pragma once
// Base of the UI elements that draw (Image, Text): a colour, whether the element catches the pointer, and
// the draw command it adds to the frame for its canvas. A graphic needs a RectTransform; it adds one when
// it wakes on an object that has none.

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"

namespace engine {

class DrawList;
struct DrawCommand;
struct CanvasState;
class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // The graphic's own material; the placeholder renderer reads none of its properties.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  // Whether the graphic catches the pointer.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);

  RectTransform* rectTransform() const;
  // The control whose state this graphic shows (Selectable keeps it): while that control cannot be used,
  // the graphic is drawn tinted by its disabledColor.
  const Selectable* stateSource() const;
  void SetStateSource(Selectable* source);
  // Whether the screen point falls on this graphic (its rectangle).
  bool Raycast(Vec2 screenPoint) const;
  // As Raycast, for a graphic drawn with state: a world-space canvas is hit through the main camera.
  bool Raycast(Vec2 screenPoint, const CanvasState& state) const;
  // Adds this graphic's commands with its canvas's sorting and the canvas groups' alpha.
  virtual void Emit(DrawList& out, const CanvasState& state) const = 0;

  void Awake() override;
  // The canvas registry keeps its lists through these; a graphic type that overrides them calls them.
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& f) override;

 protected:
  // A command filled with the sorting key, the rectangle (centre, size and rotation in canvas pixels) and
  // the colour faded by the groups' alpha.
  DrawCommand BaseCommand(const CanvasState& state) const;

 private:
  bool raycastTarget_ = true;
  Material material_;
  Ref<Selectable> stateSource_;
};

}  // namespace engine
