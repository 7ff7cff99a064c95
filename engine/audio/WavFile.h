#pragma once
// Reads the header of a RIFF/WAVE file: sample format, channel count, rate and the number of sample frames.
// Used to check a sound file before it is played and to know how long it lasts; the samples themselves are
// left to the backend. A damaged or unsupported file gives an error text naming what is wrong.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

class WavFile final {
 public:
  // The header of the file at path; nullopt with error set when it cannot be read or is not PCM WAVE.
  static std::optional<WavFile> Read(const std::filesystem::path& path, std::string& error);
  // The same for bytes already in memory.
  static std::optional<WavFile> Parse(std::span<const uint8_t> bytes, std::string& error);

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int bitsPerSample() const { return bitsPerSample_; }
  uint64_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames_) / frequency_; }  // seconds

 private:
  int frequency_ = 0;
  int channels_ = 0;
  int bitsPerSample_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace engine
