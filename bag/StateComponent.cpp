/*
 * Connects the stat row's buff id and text to their template fields.
 */
#include "bag/StateComponent.h"

#include "engine/objects/Fields.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void StateComponent::Bind(engine::Fields& f) { f("TrainingIdx", TrainingIdx)("BuffText", BuffText); }

}  // namespace Quorvane
