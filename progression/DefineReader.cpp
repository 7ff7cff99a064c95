/*
 * Takes the Define table once, at construction, so a reader made before the table is loaded keeps
 * reading 0.
 */
#include "progression/DefineReader.h"

#include "core/CoreRows.h"
#include "core/Define.h"
#include "engine/log/Log.h"

namespace Quorvane {

DefineReader::DefineReader() {
  define_ = CoreRows::Constants();
  if (define_ == nullptr) engine::Log::Error("Define: the table is not loaded; the tuning constants read as 0");
}

int32_t DefineReader::Int(std::string_view key) const { return define_ != nullptr ? define_->GetValue(key) : 0; }

// A constant of 25 with divisor 100 gives 0.25; the divisor must not be 0.
float DefineReader::Fraction(std::string_view key, float divisor) const {
  return static_cast<float>(Int(key)) / divisor;
}

}  // namespace Quorvane
