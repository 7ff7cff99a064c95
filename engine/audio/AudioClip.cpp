/*
 * Turns a sound address in JSON into a clip pointer through the running engine's Audio service and
 * its clip cache. JSON null and the empty string both read as no clip. On failure the reason goes
 * into e and v keeps its old value.
 */
#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/objects/Engine.h"

namespace engine {

bool FieldCodec<const AudioClip*>::Read(const nlohmann::json& j, const AudioClip*& v, LoadContext&, std::string& e) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    v = nullptr;
    return true;
  }
  if (!j.is_string()) return e = "expected a sound address", false;
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return e = "sounds need a running engine", false;
  const std::string address = j.get<std::string>();
  const AudioClip* clip = engine->Service<Audio>().clips().Get(address);
  if (clip == nullptr) return e = "no usable sound '" + address + "' (see the audio error above)", false;
  v = clip;
  return true;
}

}  // namespace engine
