#pragma once
// The toast features use for a message with an optional title line.

#include <string>

#include "core/ToastPopup.h"
#include "core/UIAttributes.h"
#include "engine/objects/Ref.h"

namespace engine {
class Text;
}

namespace Quorvane {

class PopupToastmessage final : public ToastPopup {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupToastmessage"};

  // Authored.
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> desc;

  void Bind(engine::Fields& f) override;

  // The title line shows only when title is not empty.
  void Show(const std::string& titleText, const std::string& descText);
  void Show(const std::string& titleText, const std::string& descText, const std::string& imageName);
  void ShowPrepareStage();
  void ShowNewStage() {}

 private:
  using UIBase::Show;
};

}  // namespace Quorvane
