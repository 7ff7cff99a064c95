/*
 * Routes start-up loads and the engine's late requests through one table of entries keyed by atlas
 * name. StartAtlasLoad asks the engine, and its callback ends in AtlasArrived, which stores the
 * result, serves the waiting callbacks and counts down the start-up list. Both kinds of load share
 * that path; a flag tells which of them counts. Get reads only the slots, so it finds sprites just
 * for atlases that SlotOf can name.
 */
#include "core/AtlasCache.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/SpriteAtlases.h"

namespace Quorvane {

namespace {
engine::SpriteAtlases& Atlases() { return engine::Engine::Current().Service<engine::SpriteAtlases>(); }
}  // namespace

// The shared pointer owns a small cell holding this address, not the cache itself, so it dies with
// the cache and weak handles then fail to lock.
AtlasCache::AtlasCache() : self_(std::make_shared<AtlasCache*>(this)) {}
AtlasCache::~AtlasCache() = default;

void AtlasCache::HandleEngineRequests() {
  // The handler is only ever called inside the engine's frames, but a cache released before that must
  // not be reached: the request is answered with no atlas instead.
  Atlases().SetRequestHandler([self = std::weak_ptr<AtlasCache*>(self_)](const std::string& name,
                                                                         engine::SpriteAtlases::AtlasCallback deliver) {
    if (auto cache = self.lock()) {
      (*cache)->OnAtlasRequest(name, std::move(deliver));
    } else if (deliver) {
      deliver(nullptr);
    }
  });
}

AtlasCache::AtlasSlot* AtlasCache::SlotOf(const std::string& atlasName) {
  // No name fills the Stage slot: nothing asks for stage sprites.
  const std::pair<const char*, Slot> named[] = {{"Atlas_UI_Common", Slot::Common},
                                                {"Atlas_InGame", Slot::InGame},
                                                {"Atlas_UI_Flag", Slot::Flag},
                                                {"Atlas_UI_Weapon", Slot::Weapon},
                                                {"Atlas_UI_Bg", Slot::Bg}};
  for (const auto& [name, slot] : named) {
    if (atlasName == name) return &slots_[static_cast<int>(slot)];
  }
  return nullptr;
}

void AtlasCache::ReLoad(const std::vector<std::string>& names, std::function<void()> onComplete) {
  // Raised before the new loads start, since each load captures the current number: one begun
  // under 1 and arriving under 2 is dropped and cannot lower the new count.
  ++reloadGeneration_;
  requestLoadAtlas.clear();
  // The engine keeps loaded atlases for its lifetime; forgetting them here is all a reload needs.
  loadedAtlas.clear();
  for (AtlasSlot& slot : slots_) slot = AtlasSlot{};
  onLoadComplete_ = std::move(onComplete);
  // Repeats are counted here and taken off in the loop: {A, A, B} starts at 3 and drops to 2, the
  // number of loads started.
  loadcount = static_cast<int32_t>(names.size());
  for (const std::string& name : names) {
    if (requestLoadAtlas.count(name) > 0) {
      engine::Log::Warning("Config: atlas '{}' is listed twice in loadAtlasStr", name);
      --loadcount;
      continue;
    }
    requestLoadAtlas[name];
    StartAtlasLoad(name, true);
  }
  if (loadcount == 0 && onLoadComplete_) std::exchange(onLoadComplete_, nullptr)();
}

void AtlasCache::StartAtlasLoad(const std::string& name, bool startUp) {
  const uint64_t generation = reloadGeneration_;
  Atlases().LoadAsync(
      name, [self = std::weak_ptr<AtlasCache*>(self_), name, startUp, generation](const engine::SpriteAtlas* atlas) {
        auto cache = self.lock();
        if (cache == nullptr || (*cache)->reloadGeneration_ != generation) return;
        (*cache)->AtlasArrived(name, atlas, startUp);
      });
}

void AtlasCache::AtlasArrived(const std::string& name, const engine::SpriteAtlas* atlas, bool startUp) {
  if (atlas == nullptr) engine::Log::Error("Config: atlas '{}' could not be loaded; its sprites are missing", name);
  if (atlas != nullptr) {
    if (AtlasSlot* slot = SlotOf(name)) slot->atlas = atlas;
    loadedAtlas.push_back(atlas);
  }
  LoadAtlasInfo& info = requestLoadAtlas[name];
  info.atlas = atlas;
  // Set before the callbacks run, so one that asks for the same atlas again is answered at once
  // instead of queued. The list is moved out first for the same reason: what a callback does to
  // the table cannot disturb the loop.
  info.arrived = true;
  std::vector<AtlasCallback> waiting = std::move(info.callbacks);
  info.callbacks.clear();
  for (auto& callback : waiting) {
    if (callback) callback(atlas);
  }
  if (startUp && loadcount > 0 && --loadcount == 0 && onLoadComplete_) std::exchange(onLoadComplete_, nullptr)();
}

void AtlasCache::OnAtlasRequest(const std::string& name, AtlasCallback callback) {
  auto it = requestLoadAtlas.find(name);
  if (it == requestLoadAtlas.end()) {
    // The entry exists before the load starts, so a second request for the name finds it not yet
    // arrived and only queues its callback.
    requestLoadAtlas[name].callbacks.push_back(std::move(callback));
    StartAtlasLoad(name, false);
    return;
  }
  if (it->second.arrived) {
    if (callback) callback(it->second.atlas);
    return;
  }
  it->second.callbacks.push_back(std::move(callback));
}

const engine::Sprite* AtlasCache::Get(Slot slot, const std::string& name) {
  // kCount is the array's size, so as an index it would lie one past the end.
  if (slot == Slot::kCount) return nullptr;
  AtlasSlot& s = slots_[static_cast<int>(slot)];
  auto it = s.cache.find(name);
  if (it != s.cache.end()) return it->second;
  const engine::Sprite* sprite = s.atlas != nullptr ? s.atlas->GetSprite(name) : nullptr;
  // Remembered only once the atlas is there, so an early call does not hide a sprite for good.
  if (s.atlas != nullptr) s.cache.emplace(name, sprite);
  return sprite;
}

}  // namespace Quorvane
