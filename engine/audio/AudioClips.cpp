/*
 * Finds clips by address, and on the first request resolves the file and has the current backend
 * read it.
 */
#include "engine/audio/AudioClips.h"

#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace engine {

const AudioClip* AudioClips::Get(const std::string& address) {
  if (auto it = clips_.find(address); it != clips_.end()) return it->second.get();
  // The null entry goes into the map before the checks. An address that fails stays there as null,
  // so later calls return at the lookup above without reading or logging again.
  std::unique_ptr<AudioClip>& slot = clips_[address];
  const std::filesystem::path file = Engine::Current().assets().PathOf("sounds", address, ".wav");
  std::error_code ec;
  if (file.empty()) {
    Log::Error("Audio: '{}' is not a valid sound address; nothing will play", address);
  } else if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("Audio: no sound '{}' ({} is missing); nothing will play", address, file.string());
  } else if (auto info = audio_.backend().Load(address, file)) {
    slot = std::make_unique<AudioClip>(address, file, info->length, info->frequency, info->channels);
  }
  return slot.get();
}

}  // namespace engine
