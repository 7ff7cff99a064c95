#pragma once
// Config's sprite atlases: the start-up load, the late-binding requests of the engine and the sprite
// caches of the five named atlases. Each atlas is loaded once however many requests wait for it; an
// atlas that fails counts as arrived (null), so nothing waits on it for ever. A ReLoad forgets every
// atlas known so far, and loads started before it no longer count when they arrive.
//
// Load callbacks may outlive the cache (the engine delivers them frames later); they hold a weak handle
// and do nothing once the cache has gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace Quorvane {

class AtlasCache final {
 public:
  using AtlasCallback = std::function<void(const engine::SpriteAtlas*)>;
  // The atlases with a sprite cache of their own, each filled by the atlas of that name.
  enum class Slot { Common, InGame, Stage, Flag, Weapon, Bg, kCount };

  AtlasCache();
  ~AtlasCache();
  AtlasCache(const AtlasCache&) = delete;
  AtlasCache& operator=(const AtlasCache&) = delete;

  // Becomes the handler of the current engine's late-binding atlas requests.
  void HandleEngineRequests();
  // Forgets every atlas known so far and loads the named ones; onComplete runs once when the last of
  // them has arrived (at once for an empty list).
  void ReLoad(const std::vector<std::string>& names, std::function<void()> onComplete);
  // True once every atlas of ReLoad has arrived; false before ReLoad.
  bool IsLoadComplete() const { return loadcount == 0; }
  // Hands over the named atlas: at once when it has arrived, after its load otherwise.
  void OnAtlasRequest(const std::string& name, AtlasCallback callback);
  // A sprite of the slot's atlas, cached by name once the atlas is there (a missing name is remembered
  // as null); null while the atlas has not arrived.
  const engine::Sprite* Get(Slot slot, const std::string& name);

 private:
  struct AtlasSlot {
    const engine::SpriteAtlas* atlas = nullptr;
    std::unordered_map<std::string, const engine::Sprite*> cache;
  };
  struct LoadAtlasInfo {
    std::vector<AtlasCallback> callbacks;
    const engine::SpriteAtlas* atlas = nullptr;
    bool arrived = false;  // the load has finished (atlas may still be null when it failed)
  };
  AtlasSlot* SlotOf(const std::string& atlasName);
  void StartAtlasLoad(const std::string& name, bool startUp);
  void AtlasArrived(const std::string& name, const engine::SpriteAtlas* atlas, bool startUp);

  AtlasSlot slots_[static_cast<int>(Slot::kCount)];
  std::vector<const engine::SpriteAtlas*> loadedAtlas;
  std::unordered_map<std::string, LoadAtlasInfo> requestLoadAtlas;
  int32_t loadcount = 999;         // start-up atlases still outstanding; 999 until ReLoad
  uint64_t reloadGeneration_ = 0;  // loads started before the latest ReLoad no longer count
  std::function<void()> onLoadComplete_;
  std::shared_ptr<AtlasCache*> self_;  // the weak handle of the load callbacks
};

}  // namespace Quorvane
