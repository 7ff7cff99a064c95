#pragma once
// A choice among text options. The caption shows the chosen option; a click opens a plain list of the
// options under the control, drawn above everything on its own canvas, each item drawn like the control
// (its image's sprite and colour, the caption's text colour and size), and choosing one sets the value
// and closes the list. onValueChanged is called only when the index changes; onItemChosen at every pick
// from the list, the option already chosen included, after onValueChanged.

#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;

class Dropdown final : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;  // call RefreshShownValue after changing them
  Ref<Text> captionText;
  UiEvent<int> onValueChanged;
  UiEvent<int> onItemChosen;

  int value() const { return value_; }
  // Clamped to the options; 0 when there are none.
  void SetValue(int index);
  // As SetValue, but tells no listener: for code that shows a state rather than the player choosing one.
  void SetValueWithoutNotify(int index);
  // Writes the chosen option into the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  GameObject* list() const { return list_.Get(); }

  void OnPointerClick(const PointerEventData& e) override;
  void Awake() override;
  void OnDisable() override;
  void Bind(Fields& f) override;

 private:
  int Clamp(int index) const;
  void AddItem(GameObject* list, int index, float itemHeight);

  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace engine
