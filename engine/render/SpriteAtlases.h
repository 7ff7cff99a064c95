#pragma once
// The engine's cache of loaded sprite atlases (assets/atlases/<Name>.json), by name. Atlases load
// synchronously (Load) or a few frames later like every other asset (LoadAsync); once loaded an atlas stays
// for the engine's life, so the sprites handed out never dangle.
//
// Late binding: the game may install a request handler. Request(name, callback) answers at once when the
// atlas is loaded, else asks the handler, which loads it its own way and hands it over through the
// callback it is given. When a template names a sprite of an atlas that is not loaded, the handler is told
// too (so the game can track the atlas), and the atlas is then loaded at once since the template needs its
// sprite now.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/objects/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteAtlases final : public EngineService {
 public:
  using AtlasCallback = std::function<void(const SpriteAtlas*)>;
  // Asked for an atlas that is not loaded; calls deliver with it (or null) now or later. It loads
  // through Load or LoadAsync, never through Request, which would ask it again.
  using RequestHandler = std::function<void(const std::string& name, AtlasCallback deliver)>;

  // The atlas, loading its file now when needed; null (with the reason logged) when it is missing or broken.
  const SpriteAtlas* Load(const std::string& name);
  // callback(atlas or null) after the asset completion delay.
  void LoadAsync(const std::string& name, AtlasCallback callback);
  bool IsLoaded(const std::string& name) const { return atlases_.count(name) > 0; }
  // A loaded atlas, or null; never reads a file.
  const SpriteAtlas* Find(const std::string& name) const;
  // A sprite of a loaded atlas; null when either is unknown. Never reads a file.
  const Sprite* GetSprite(const std::string& atlas, const std::string& sprite);

  void SetRequestHandler(RequestHandler handler) { handler_ = std::move(handler); }
  bool hasRequestHandler() const { return static_cast<bool>(handler_); }
  // The late-binding request: loaded atlas at once, else through the handler, else LoadAsync.
  void Request(const std::string& name, AtlasCallback callback);

  // Resolves "Atlas/sprite" text, loading the atlas when needed. "" gives null with no error.
  bool Resolve(const std::string& text, const Sprite*& out, std::string& error);

 private:
  std::unordered_map<std::string, std::unique_ptr<SpriteAtlas>> atlases_;
  std::set<std::string> warnedNotLoaded_;
  RequestHandler handler_;
};

}  // namespace engine
