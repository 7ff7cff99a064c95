/*
 * Looks up text and constant rows through the table registry, fetching the table anew on every
 * call and keeping no pointer. Each step passes null on, so callers check only the final result.
 */
#include "core/CoreRows.h"

#include "core/Define.h"
#include "core/Localize.h"
#include "core/Tables.h"

namespace Quorvane {

namespace {

// Null both before a Tables instance exists and while T is not loaded.
template <class T>
T* Loaded() {
  const Tables* tables = Tables::Instance();
  return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

}  // namespace

const LocalizeData* CoreRows::Text(std::string_view key) {
  const Localize* texts = Texts();
  return texts != nullptr ? texts->GetData(key) : nullptr;
}

const Localize* CoreRows::Texts() { return Loaded<Localize>(); }

const DefineData* CoreRows::Constant(std::string_view key) {
  const Define* constants = Constants();
  return constants != nullptr ? constants->GetData(key) : nullptr;
}

Define* CoreRows::Constants() { return Loaded<Define>(); }

}  // namespace Quorvane
