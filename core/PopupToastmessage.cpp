/*
 * Fills a toast of title and text; the longer Show and ShowPrepareStage both end in the
 * two-argument Show.
 */
#include "core/PopupToastmessage.h"

#include "core/LocalizedText.h"
#include "core/QvUtility.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PopupToastmessage::Bind(engine::Fields& f) {
  ToastPopup::Bind(f);
  f("title", title)("desc", desc);
}

void PopupToastmessage::Show(const std::string& titleText, const std::string& descText) {
  if (engine::Text* t = title.Get()) {
    t->text = titleText;
    // Set both ways on each call, so a title line hidden by an untitled message comes back for the
    // next titled one.
    QvUtility::SetActiveCheck(t->gameObject(), !titleText.empty());
  }
  if (engine::Text* t = desc.Get()) t->text = descText;
}

void PopupToastmessage::Show(const std::string& titleText, const std::string& descText, const std::string& imageName) {
  (void)imageName;
  Show(titleText, descText);
}

// The empty title hides the title line.
void PopupToastmessage::ShowPrepareStage() { Show(std::string(), LocalizedText("str_stage_allclear")); }

}  // namespace Quorvane
