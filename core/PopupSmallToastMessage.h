#pragma once
// The one-line toast features use for a short notice ("not enough", "locked").

#include <string>

#include "core/ToastPopup.h"
#include "core/UIAttributes.h"
#include "engine/objects/Ref.h"

namespace engine {
class Text;
}

namespace Quorvane {

class PopupSmallToastMessage final : public ToastPopup {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupSmallToastMessage"};

  // Authored.
  engine::Ref<engine::Text> desc;

  void Bind(engine::Fields& f) override;

  void Show(const std::string& descText);
  void Show(const std::string& descText, const std::string& ignored);
  void ShowPrepareStage();
  void ShowNewStage() {}

 private:
  using UIBase::Show;
};

}  // namespace Quorvane
