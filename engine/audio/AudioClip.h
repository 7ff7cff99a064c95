#pragma once
// A sound by address: "hit" is assets/sounds/hit.wav. A clip only names the file and knows its length and
// format; the sound data lives in the audio backend, which loads it on first use, so clips stay valid when
// the backend changes. Clips are owned by the AudioClips cache and live as long as the engine.

#include <filesystem>
#include <string>

#include "engine/objects/Fields.h"

namespace engine {

class AudioClip final {
 public:
  AudioClip(std::string address, std::filesystem::path file, double length, int frequency, int channels)
      : address_(std::move(address)),
        file_(std::move(file)),
        length_(length),
        frequency_(frequency),
        channels_(channels) {}

  const std::string& address() const { return address_; }
  const std::filesystem::path& file() const { return file_; }
  double length() const { return length_; }  // seconds
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 private:
  std::string address_;
  std::filesystem::path file_;
  double length_;
  int frequency_;
  int channels_;
};

// Clip fields are written as the sound's address ("btn"); "" or null for none. A missing or damaged file
// fails the field with the reason.
template <>
struct FieldCodec<const AudioClip*> {
  static bool Read(const nlohmann::json& j, const AudioClip*& v, LoadContext& c, std::string& e);
};

}  // namespace engine
