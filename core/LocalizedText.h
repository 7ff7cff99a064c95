#pragma once
// The text of a Localize key in the player's language, read from the loaded tables: what screens show for
// a key. Before the tables are loaded it is the text of a missing key, so a label is never left empty.

#include <string>
#include <string_view>

namespace Quorvane {

std::string LocalizedText(std::string_view key);

}  // namespace Quorvane
