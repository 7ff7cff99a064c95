/*
 * Writes a text into the toast's single line; the two-argument Show and ShowPrepareStage both go
 * through the one-argument Show, which does nothing when desc is not bound.
 */
#include "core/PopupSmallToastMessage.h"

#include "core/LocalizedText.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PopupSmallToastMessage::Bind(engine::Fields& f) {
  ToastPopup::Bind(f);
  f("desc", desc);
}

void PopupSmallToastMessage::Show(const std::string& descText) {
  if (engine::Text* t = desc.Get()) t->text = descText;
}

void PopupSmallToastMessage::Show(const std::string& descText, const std::string& ignored) {
  (void)ignored;
  Show(descText);
}

void PopupSmallToastMessage::ShowPrepareStage() { Show(LocalizedText("str_stage_allclear")); }

}  // namespace Quorvane
