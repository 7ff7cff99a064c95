/*
 * Keeps loaded atlases by name and finds sprites in them. Load parses an atlas the first time it
 * is asked for, LoadAsync does so from a scheduled task, and Request prefers the handler when one
 * is set. GetSprite looks only at what is loaded, while Resolve, which serves the field codec,
 * loads the atlas on the spot.
 */
#include "engine/render/SpriteAtlases.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace engine {

const SpriteAtlas* SpriteAtlases::Load(const std::string& name) {
  // A loaded atlas is returned as it is, not parsed again, so sprite pointers already held stay
  // good. A failed load stores nothing, and the next call tries again.
  if (const SpriteAtlas* loaded = Find(name)) return loaded;
  Assets& assets = Engine::Current().assets();
  const auto file = assets.PathOf("atlases", name, ".json");
  const Assets::Json json = assets.ReadJson(file);
  if (json == nullptr) {
    Log::Error("SpriteAtlases: atlas '{}' could not be loaded", name);
    return nullptr;
  }
  std::vector<std::string> errors;
  std::unique_ptr<SpriteAtlas> atlas = SpriteAtlas::Parse(name, *json, file.string(), errors);
  for (const auto& e : errors) Log::Error("{}", e);
  if (atlas == nullptr) {
    Log::Error("SpriteAtlases: atlas '{}' could not be loaded", name);
    return nullptr;
  }
  // Taken before the move below, which leaves atlas empty.
  const SpriteAtlas* raw = atlas.get();
  atlases_[name] = std::move(atlas);
  return raw;
}

void SpriteAtlases::LoadAsync(const std::string& name, AtlasCallback callback) {
  // Completions only run inside this engine's frames, and the service lives as long as the engine.
  Engine::Current().assets().Schedule([this, name, callback = std::move(callback)]() {
    // Goes through Load, so an atlas loaded since the request is reused; after a failure the
    // callback gets null.
    const SpriteAtlas* atlas = Load(name);
    if (callback) callback(atlas);
  });
}

const SpriteAtlas* SpriteAtlases::Find(const std::string& name) const {
  auto it = atlases_.find(name);
  return it == atlases_.end() ? nullptr : it->second.get();
}

const Sprite* SpriteAtlases::GetSprite(const std::string& atlas, const std::string& sprite) {
  const SpriteAtlas* found = Find(atlas);
  if (found == nullptr) {
    // Once per atlas: a screen asking every frame should not flood the log.
    if (warnedNotLoaded_.insert(atlas).second)
      Log::Warning("SpriteAtlases: sprite '{}/{}' asked before atlas '{}' was loaded", atlas, sprite, atlas);
    return nullptr;
  }
  // A name missing from a loaded atlas gives null without a warning.
  return found->GetSprite(sprite);
}

void SpriteAtlases::Request(const std::string& name, AtlasCallback callback) {
  if (const SpriteAtlas* loaded = Find(name)) {
    // Here the callback runs before Request returns, so callers must be ready for that.
    if (callback) callback(loaded);
    return;
  }
  if (handler_) {
    handler_(name, std::move(callback));
    return;
  }
  LoadAsync(name, std::move(callback));
}

bool SpriteAtlases::Resolve(const std::string& text, const Sprite*& out, std::string& error) {
  if (text.empty()) {
    out = nullptr;
    return true;
  }
  const size_t slash = text.find('/');
  // Turns away "gem", "/gem" and "UI/"; "UI/gem" has its slash at 2 and splits into "UI" and
  // "gem".
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
    error = fmt::format("sprite '{}' must be written \"Atlas/sprite\"", text);
    return false;
  }
  const std::string atlasName = text.substr(0, slash);
  const std::string spriteName = text.substr(slash + 1);
  // The handler is told of the atlas but its result is not awaited: out must be set before
  // returning, so Load follows either way.
  if (!IsLoaded(atlasName) && handler_) handler_(atlasName, [](const SpriteAtlas*) {});
  const SpriteAtlas* atlas = Load(atlasName);
  if (atlas == nullptr) {
    error = fmt::format("unknown atlas '{}' (sprite '{}')", atlasName, text);
    return false;
  }
  const Sprite* sprite = atlas->GetSprite(spriteName);
  if (sprite == nullptr) {
    error = fmt::format("atlas '{}' has no sprite '{}'", atlasName, spriteName);
    return false;
  }
  out = sprite;
  return true;
}

// JSON null and an empty text both give a null sprite; on failure v keeps its old value.
bool FieldCodec<const Sprite*>::Read(const nlohmann::json& j, const Sprite*& v, LoadContext&, std::string& e) {
  if (j.is_null()) {
    v = nullptr;
    return true;
  }
  if (!j.is_string()) return e = "expected a sprite \"Atlas/sprite\"", false;
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return e = "sprites need a running engine", false;
  return engine->Service<SpriteAtlases>().Resolve(j.get<std::string>(), v, e);
}

}  // namespace engine
