/*
 * Converts between the save's raw bytes and the cloud record, using its own Base64 codec.
 * ForUpload fills both forms from the same span. SaveBytes goes the other way, and text that fails
 * to decode ends the download instead of falling back to the raw bytes. Failures come back as
 * nullopt; SaveBytes logs them, FromBase64 stays silent.
 */
#include "data/CloudUserData.h"

#include <array>

#include "engine/log/Log.h"

namespace Quorvane {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of each Base64 character, -1 for any other byte.
constexpr std::array<int8_t, 256> DecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
// Built at compile time; the -1 entries let the decoder reject a foreign byte with one sign test.
constexpr std::array<int8_t, 256> kDecode = DecodeTable();

}  // namespace

std::string CloudUserData::DocumentPath(std::string_view userid) { return "USERDATA/" + std::string(userid); }

CloudUserData CloudUserData::ForUpload(std::span<const uint8_t> saveBytes, engine::DateTime uploadTime,
                                       std::string userid) {
  CloudUserData data;
  data.binary.assign(saveBytes.begin(), saveBytes.end());
  data.saveDate = uploadTime.Ticks();
  data.userid = std::move(userid);
  data.binary_str = ToBase64(saveBytes);
  return data;
}

std::optional<std::vector<uint8_t>> CloudUserData::SaveBytes() const {
  if (binary_str.empty()) {
    if (binary.empty()) {
      engine::Log::Error("CloudUserData: the cloud save of user '{}' holds no bytes; nothing is taken from it", userid);
      return std::nullopt;
    }
    return binary;
  }
  std::optional<std::vector<uint8_t>> bytes = FromBase64(binary_str);
  if (!bytes) {
    engine::Log::Error(
        "CloudUserData: binary_str of the cloud save of user '{}' is not Base64 text ({} characters); nothing is "
        "taken from it",
        userid, binary_str.size());
  }
  return bytes;
}

std::string CloudUserData::ToBase64(std::span<const uint8_t> bytes) {
  std::string text;
  // Four characters for each started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(n >> 18) & 63];
    text += kAlphabet[(n >> 12) & 63];
    text += kAlphabet[(n >> 6) & 63];
    text += kAlphabet[n & 63];
  }
  // One or two leftover bytes are filled up with zero bits, and = marks the missing ones: the
  // single byte 0x4D becomes "TQ==".
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = uint32_t{bytes[i]} << 16;
    if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
    text += kAlphabet[(n >> 18) & 63];
    text += kAlphabet[(n >> 12) & 63];
    text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> CloudUserData::FromBase64(std::string_view text) {
  // Empty text passes this test and yields an empty vector, not nullopt.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding only at the very end: "xx==" or "xxx=".
    const size_t pad = !last ? 0 : text[i + 3] != '=' ? 0 : text[i + 2] == '=' ? 2 : 1;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Padding counts as zero bits. Elsewhere = maps to -1 like any foreign byte, so a misplaced
      // one fails. The cast keeps characters above 127 from becoming negative indices.
      const int8_t v = k < 4 - pad ? kDecode[static_cast<uint8_t>(text[i + k])] : 0;
      if (v < 0) return std::nullopt;
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    bytes.push_back(static_cast<uint8_t>(n >> 16));
    // A group holds three bytes less its padding, so "TQ==" gives back just one.
    if (pad < 2) bytes.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) bytes.push_back(static_cast<uint8_t>(n));
  }
  return bytes;
}

}  // namespace Quorvane
