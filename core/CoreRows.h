#pragma once
// Typed access to the core's own design tables, the texts (Localize) and the tuning constants (Define), in
// the style of data's Rows: a row by key, null when the key has no row or the table is not loaded, and the
// loaded table itself, null when it is not loaded, for the readers that take a table (LocalizeExtention
// reads a null table as one without texts; Define::GetValue and the boot's key checks). The boot's table
// checks read the tables through Tables.

#include <string_view>

namespace Quorvane {

class Define;
class Localize;
struct DefineData;
struct LocalizeData;

class CoreRows final {
 public:
  static const LocalizeData* Text(std::string_view key);
  static const Localize* Texts();
  static const DefineData* Constant(std::string_view key);
  // Not const: the remote configuration overrides the loaded values (Define::OverrideValue).
  static Define* Constants();
};

}  // namespace Quorvane
