#pragma once
// Reads a JSON object into a plain record whose fields are listed by a bind function, the way components
// and data assets list theirs: used by the field codecs of the records inside data assets (colour
// entries, fonts, materials). Errors of the record's own fields are reported through the load context
// like any other field error, so the whole asset fails to load with the file and field named.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/objects/Fields.h"

namespace Quorvane {

template <class BindFn>
bool ReadBoundRecord(const nlohmann::json& j, engine::LoadContext& context, std::string& error, BindFn&& bind) {
  if (!j.is_object()) return error = "expected an object", false;
  const std::string outerField = context.field;
  engine::Fields fields(j, context);
  bind(fields);
  fields.ReportUnknown({});
  context.field = outerField;
  return true;
}

}  // namespace Quorvane
