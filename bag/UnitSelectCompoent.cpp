/*
 * Fills a unit card with a picture and a description and switches its button on or off. It adds no
 * click listener itself, so the card's user has to connect SelectBtn.
 */
#include "bag/UnitSelectCompoent.h"

#include "bag/RunPopupSupport.h"
#include "core/Config.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void UnitSelectCompoent::Bind(engine::Fields& f) {
  f("UnitImg", UnitImg)("DescText", DescText)("SelectObj", SelectObj)("SelectBtn", SelectBtn);
}

void UnitSelectCompoent::Show(const std::string& image, const std::string& text) {
  Config* config = Config::Instance();
  // Without a Config the old picture stays, but the description still changes.
  if (engine::Image* img = UnitImg.Get(); img != nullptr && config != nullptr)
    img->sprite = config->GetCommonImg(image);
  RunPopupSupport::SetText(DescText, text);
}

void UnitSelectCompoent::SetInteractable(bool interactable) {
  if (engine::Button* b = SelectBtn.Get()) b->interactable = interactable;
}

}  // namespace Quorvane
