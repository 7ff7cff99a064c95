#pragma once
// The look of a lobby tab that its animator's states stand for: the selected mark shows while the tab's
// animator is in "Selected" and hides when it enters "Normal". The placeholder renderer draws no clips, so
// this is how a player sees which tab is chosen.

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class TabSelectLook final : public engine::Component {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> selectedLook;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override { listening_.Dispose(); }

 private:
  engine::Subscription listening_;
};

}  // namespace Quorvane
