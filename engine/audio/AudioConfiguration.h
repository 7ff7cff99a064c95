#pragma once
// The audio device settings the game may read and reset: the mixing buffer size in sample frames and the
// output rate in Hz.

namespace engine {

struct AudioConfiguration {
  int dspBufferSize = 1024;
  int sampleRate = 44100;
  bool operator==(const AudioConfiguration&) const = default;
};

}  // namespace engine
