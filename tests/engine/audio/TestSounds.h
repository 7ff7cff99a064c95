#pragma once
// Test sound files: a 16-bit mono PCM WAV of a given length (silence is enough; only the length matters),
// and a reader of the null backend's record as short lines ("play beep 0.5 once", "stop beep").

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine::test {

inline std::string WavBytes(double seconds, int rate = 8000) {
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::string out;
  auto u32 = [&](uint32_t v) {
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    for (int b = 0; b < 2; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  };
  out += "RIFF";
  u32(36 + frames * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(frames * 2);
  out.append(frames * 2, '\0');
  return out;
}

inline NullAudioBackend& Recorder() { return dynamic_cast<NullAudioBackend&>(Audio::Instance().backend()); }

inline std::vector<std::string> Record() {
  std::vector<std::string> lines;
  for (const auto& e : Recorder().events()) {
    switch (e.kind) {
      case NullAudioBackend::Kind::Play:
        lines.push_back(
            fmt::format("{} {} {:g} {}", e.oneShot ? "oneshot" : "play", e.clip, e.volume, e.loop ? "loop" : "once"));
        break;
      case NullAudioBackend::Kind::Stop:
        lines.push_back("stop " + e.clip);
        break;
      case NullAudioBackend::Kind::Pause:
        lines.push_back("pause " + e.clip);
        break;
      case NullAudioBackend::Kind::Resume:
        lines.push_back("resume " + e.clip);
        break;
      case NullAudioBackend::Kind::Volume:
        lines.push_back(fmt::format("volume {} {:g}", e.clip, e.volume));
        break;
    }
  }
  return lines;
}

}  // namespace engine::test
