/*
 * Looks the key up in the text table that CoreRows supplies at the time of the call.
 */
#include "core/LocalizedText.h"

#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"

namespace Quorvane {

std::string LocalizedText(std::string_view key) { return LocalizeExtention::GetString(CoreRows::Texts(), key); }

}  // namespace Quorvane
