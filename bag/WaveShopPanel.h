#pragma once
// The wave shop's panel and the scene references it gives the shop. The shop's own template is a shell
// (its canvas, its shade and the screen component), which the battle can open as a plain screen while the
// bag library is not in the process; the shop builds the panel from its component template when it is
// created and takes the panel's references as its own.

#include <vector>

#include "bag/WaveShopComponent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

struct WaveShopRefs {
  std::vector<engine::Ref<WaveShopComponent>> WaveShopComponentList;  // the cards, in display order
  engine::Ref<engine::Text> ReRollPirceText;
  engine::Ref<engine::Button> ReRollBtn;
  engine::Ref<engine::Button> StartBtn;
  engine::Ref<engine::Button> StateBtn;

  void BindRefs(engine::Fields& f) {
    f("WaveShopComponentList", WaveShopComponentList)("ReRollPirceText", ReRollPirceText)("ReRollBtn", ReRollBtn);
    f("StartBtn", StartBtn)("StateBtn", StateBtn);
  }
};

class WaveShopPanel final : public engine::Component, public WaveShopRefs {
 public:
  static constexpr const char* kTemplate = "UI/Component/WaveShopPanel";
  void Bind(engine::Fields& f) override { BindRefs(f); }
};

}  // namespace Quorvane
