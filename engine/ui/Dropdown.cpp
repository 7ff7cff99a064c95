/*
 * Holds the index of the chosen option and keeps it within the options, the caption in step with
 * it, and a list of buttons while the control is open. A click goes through OnPointerClick to Show
 * or Hide; Show builds the list as a child object and AddItem wires each item back to SetValue,
 * onItemChosen and Hide. list_ is the only record of being open, so Show and Hide both work
 * through it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kListSortingOrder = 30000;  // above every authored canvas of its layer
}

// With three options, 7 becomes 2 and -1 becomes 0. The empty case returns early because
// std::clamp needs an upper bound that is not below the lower one.
int Dropdown::Clamp(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

// The new index is stored and shown before the listeners run, so one that reads value() sees it.
// An index that clamps to the current one returns without touching the caption.
void Dropdown::SetValue(int index) {
  int next = Clamp(index);
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamp(index);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The options may have shrunk since the value was set; the index is pulled back into range here
  // without telling onValueChanged.
  value_ = Clamp(value_);
  if (Text* caption = captionText.Get()) {
    caption->text = options.empty() ? std::string() : options[static_cast<size_t>(value_)];
  }
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
  (void)e;
  if (!IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty() || gameObject() == nullptr) return;
  RectTransform* self = rectTransform();
  const float itemHeight = self != nullptr ? self->size().y : 60.0f;
  GameObject* list = GameObject::Create("Dropdown List", gameObject());
  auto* rt = list->AddComponent<RectTransform>();
  // Hangs below the control, as wide as it.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0});
  rt->SetPivot({0.5f, 1});
  // The anchors already span the control's width, so the width delta is 0; three options of height
  // 60 make a list 180 high.
  rt->SetSizeDelta({0, itemHeight * static_cast<float>(options.size())});
  rt->SetAnchoredPosition({0, 0});
  auto* canvas = list->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "Top";
  canvas->sortingOrder = kListSortingOrder;
  for (size_t i = 0; i < options.size(); ++i) AddItem(list, static_cast<int>(i), itemHeight);
  list_ = list;
}

void Dropdown::AddItem(GameObject* list, int index, float itemHeight) {
  GameObject* item = GameObject::Create("Item " + std::to_string(index), list);
  auto* rt = item->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, itemHeight});
  // Items hang from the list's top edge and y points up, so with a height of 60 item 2 sits at
  // -120.
  rt->SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
  // An item looks like the control (its sprite and tint), so the caption's colour reads on it as well.
  auto* background = item->AddComponent<Image>();
  if (const Image* own = GetComponent<Image>()) {
    background->sprite = own->sprite;
    background->color = own->color;
  }
  auto* button = item->AddComponent<Button>();
  // The listener holds a Ref and looks it up at the click. It looks again before Hide, because the
  // listeners called in between may have removed the control.
  Ref<Dropdown> self = this;
  button->onClick.AddListener([self, index] {
    if (Dropdown* d = self.Get()) {
      d->SetValue(index);
      d->onItemChosen.Invoke(index);
      if (Dropdown* still = self.Get()) still->Hide();
    }
  });

  GameObject* label = GameObject::Create("Label", item);
  auto* labelRt = label->AddComponent<RectTransform>();
  labelRt->SetAnchorMin({0, 0});
  labelRt->SetAnchorMax({1, 1});
  labelRt->SetSizeDelta({0, 0});
  auto* text = label->AddComponent<Text>();
  text->text = options[static_cast<size_t>(index)];
  // The label covers the whole item, so it must not catch the pointer in place of the item's
  // image.
  text->SetRaycastTarget(false);
  if (Text* caption = captionText.Get()) {
    text->color = caption->color;
    text->fontSize = caption->fontSize;
  }
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Object::Destroy(list);
  // Makes IsExpanded false from here on, so a following Show builds a new list.
  list_.Reset();
}

void Dropdown::Awake() {
  Selectable::Awake();
  RefreshShownValue();
}

void Dropdown::OnDisable() { Hide(); }

void Dropdown::Bind(Fields& f) {
  Selectable::Bind(f);
  f("options", options)("value", value_)("captionText", captionText);
}

}  // namespace engine
