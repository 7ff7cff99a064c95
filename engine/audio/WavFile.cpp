/*
 * Checks a WAV file's structure and takes its format and frame count from the headers, without
 * decoding samples. Read loads the whole file and passes the bytes to Parse, which walks the
 * chunks until the first data chunk and returns there. The errors are phrases without a subject,
 * so that callers can put the sound's name in front.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Builds the value byte by byte, lowest first, as RIFF stores it, whatever the machine's own byte
// order. These helpers do no bounds checks; the caller makes sure the bytes exist.
uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
  return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}
}  // namespace

std::optional<WavFile> WavFile::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(bytes, error);
}

std::optional<WavFile> WavFile::Parse(std::span<const uint8_t> b, std::string& error) {
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
    error = "is not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavFile wav;
  bool haveFormat = false;
  uint16_t format = 0;
  int blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = ReadU32(b, at + 4);
    const size_t body = at + 8;
    // The loop condition guarantees that body is within the buffer, so the subtraction cannot
    // wrap.
    if (size > b.size() - body) {
      error = fmt::format("is truncated: chunk at byte {} claims {} bytes, {} remain", at, size, b.size() - body);
      return std::nullopt;
    }
    if (Tag(b, at, "fmt ")) {
      if (size < 16) {
        error = "has a format chunk shorter than 16 bytes";
        return std::nullopt;
      }
      format = ReadU16(b, body);
      wav.channels_ = ReadU16(b, body + 2);
      // A rate too large for int turns negative here and is refused by the range check below.
      wav.frequency_ = static_cast<int>(ReadU32(b, body + 4));
      blockAlign = ReadU16(b, body + 12);
      wav.bitsPerSample_ = ReadU16(b, body + 14);
      // The extensible format keeps the real sample format in the first two bytes of its subformat
      // field, at offset 24. A chunk too short to hold them keeps the extensible code and is
      // refused at the data chunk.
      if (format == kFormatExtensible && size >= 26) format = ReadU16(b, body + 24);
      haveFormat = true;
    } else if (Tag(b, at, "data")) {
      if (!haveFormat) {
        error = "has its data before its format chunk";
        return std::nullopt;
      }
      if (format != kFormatPcm && format != kFormatFloat) {
        error = fmt::format("uses sample format {}; only PCM and float are supported", format);
        return std::nullopt;
      }
      const bool bitsOk = format == kFormatPcm ? (wav.bitsPerSample_ == 8 || wav.bitsPerSample_ == 16 ||
                                                  wav.bitsPerSample_ == 24 || wav.bitsPerSample_ == 32)
                                               : wav.bitsPerSample_ == 32;
      // The block must match exactly, for example 2 channels of 16 bits give 4. This also rules
      // out a zero divisor below.
      if (!bitsOk || wav.channels_ < 1 || wav.channels_ > 8 || wav.frequency_ < 1000 || wav.frequency_ > 384000 ||
          blockAlign != wav.channels_ * wav.bitsPerSample_ / 8) {
        error = fmt::format("has an unusable format ({} channels, {} Hz, {} bits, block {})", wav.channels_,
                            wav.frequency_, wav.bitsPerSample_, blockAlign);
        return std::nullopt;
      }
      // Whole frames only: 176400 bytes at 4 per frame give 44100, and a partial frame at the end
      // is not counted.
      wav.frames_ = size / static_cast<uint32_t>(blockAlign);
      return wav;
    }
    // A 5-byte chunk at 12 has its body at 20, so the next one starts at 26. Chunks of other kinds
    // are skipped this way.
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  error = haveFormat ? "has no data chunk" : "has no format chunk";
  return std::nullopt;
}

}  // namespace engine
