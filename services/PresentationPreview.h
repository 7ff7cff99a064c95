#pragma once
// The check screen of the shared presentation services, for `dunecrawl --scene PresentationCheck`: a
// currency bar over a store of its own (in memory, never saved), a toast, and a gem reward flying from
// the chest to the bar's gem counter, which changes when the coins land. It stands alone, without the game
// root, so a screenshot shows these services exactly as a screen would.

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quorvane {

class HudCurrencyData;
class UISystem;
class UserDataSystem;

class PresentationPreview final : public engine::Component {
 public:
  PresentationPreview();
  ~PresentationPreview() override;

  // Authored.
  engine::Ref<engine::GameObject> mainUI;
  engine::Ref<engine::GameObject> lockScreen;
  engine::Ref<engine::Transform> rewardSource;  // where the reward flies from

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<UserDataSystem> store_;
  std::unique_ptr<UISystem> ui_;
  std::shared_ptr<HudCurrencyData> data_;
};

}  // namespace Quorvane
