#pragma once
// How the board and the tray keep the bag screen they belong to: the interface, guarded by a weak handle
// to the screen's component, so a screen that has gone reads as none.

#include "bag/IMergeInventory.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class MergeInventoryLink final {
 public:
  void Set(IMergeInventory& inventory) {
    inventory_ = &inventory;
    component_ = dynamic_cast<engine::Component*>(&inventory);
  }
  IMergeInventory* Get() const {
    if (inventory_ == nullptr) return nullptr;
    return component_ != nullptr ? inventory_ : nullptr;
  }

 private:
  IMergeInventory* inventory_ = nullptr;
  engine::Ref<engine::Component> component_;
};

}  // namespace Quorvane
