/*
 * Stands in for a device by keeping a table of known voices and a log of requests. Play adds to
 * both, and the other voice requests go through Record, which logs only voices still in the table.
 * Both are trimmed from the oldest end.
 */
#include "engine/audio/NullAudioBackend.h"

#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr size_t kMaxEvents = 20000;
constexpr size_t kMaxVoices = 4096;
}  // namespace

bool NullAudioBackend::Open(const AudioConfiguration& configuration) {
  configuration_ = configuration;
  // Voices from before are forgotten, so later requests for them are ignored. The event log is
  // kept across a reopen.
  voices_.clear();
  return true;
}

std::optional<AudioBackend::ClipInfo> NullAudioBackend::Load(const std::string& address,
                                                             const std::filesystem::path& file) {
  std::string error;
  auto wav = WavFile::Read(file, error);
  if (!wav) {
    Log::Error("Audio: sound '{}' ({}) {}; nothing will play", address, file.string(), error);
    return std::nullopt;
  }
  return ClipInfo{wav->length(), wav->frequency(), wav->channels()};
}

void NullAudioBackend::Play(VoiceId voice, const AudioClip& clip, const VoiceParams& params) {
  voices_[voice] = Voice{clip.address(), params.volume, params.loop, params.oneShot};
  // Non-looping voices end by themselves and are never stopped; forget the oldest of them.
  for (auto it = voices_.begin(); voices_.size() > kMaxVoices && it != voices_.end();) {
    // Looping voices are passed over because they go on until stopped, and a forgotten voice's
    // Stop would not be recorded.
    it = it->second.loop ? std::next(it) : voices_.erase(it);
  }
  events_.push_back({Kind::Play, voice, clip.address(), params.volume, params.loop, params.oneShot});
  // Going over the limit drops the oldest 10000 at once, leaving 10001 of 20001, so the costly
  // shift of the vector happens rarely.
  if (events_.size() > kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
}

void NullAudioBackend::Record(Kind kind, VoiceId voice, const float* volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;  // not ours (an earlier backend's voice)
  // Only a volume change passes a value; the other events carry the voice's latest volume.
  if (volume != nullptr) it->second.volume = *volume;
  const Voice& v = it->second;
  events_.push_back({kind, voice, v.clip, v.volume, v.loop, v.oneShot});
  if (events_.size() > kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  // Erased last, because v refers to this entry while the event is built.
  if (kind == Kind::Stop) voices_.erase(it);
}

std::vector<NullAudioBackend::Event> NullAudioBackend::Plays() const {
  std::vector<Event> out;
  for (const Event& e : events_) {
    if (e.kind == Kind::Play) out.push_back(e);
  }
  return out;
}

}  // namespace engine
