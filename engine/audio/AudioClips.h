#pragma once
// The cache of sound clips by address. A clip is read once, through the current audio backend, from
// assets/sounds/<address>.wav; a missing or damaged file is reported once and then gives null.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

class Audio;

class AudioClips final {
 public:
  explicit AudioClips(Audio& audio) : audio_(audio) {}

  // The clip at address, or null (with an error logged the first time) when it cannot be used.
  const AudioClip* Get(const std::string& address);

 private:
  Audio& audio_;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;  // null: known to be unusable
};

}  // namespace engine
