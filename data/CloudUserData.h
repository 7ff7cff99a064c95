#pragma once
// The cloud copy of the save: the record stored in the cloud document "USERDATA/<user id>" under these
// four field names. An upload carries the save's bytes twice, raw in binary and as standard Base64 text in
// binary_str; a download takes binary_str when it is not empty and binary otherwise, so documents written
// with only one of the two read back.
//
// The bytes are not checked here: whoever adopts them (the save file storage) verifies the buffer first.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace Quorvane {

struct CloudUserData {
  std::vector<uint8_t> binary;  // the bytes of "Master.dat"
  int64_t saveDate = 0;         // upload time, ticks of the app clock
  std::string userid;           // the signed-in cloud user
  std::string binary_str;       // binary as standard Base64 text

  // The document's address: "USERDATA/" and the user id.
  static std::string DocumentPath(std::string_view userid);
  // The record an upload writes: both forms of the save's bytes.
  static CloudUserData ForUpload(std::span<const uint8_t> saveBytes, engine::DateTime uploadTime, std::string userid);
  // The save's bytes of a downloaded record; nothing (with an error in the log) when binary_str is not
  // Base64 text, or when neither form holds any byte.
  std::optional<std::vector<uint8_t>> SaveBytes() const;

  static std::string ToBase64(std::span<const uint8_t> bytes);
  // Nothing for text that is not standard, padded Base64.
  static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};

}  // namespace Quorvane
