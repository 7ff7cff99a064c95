// Config's sprite atlases: the start-up load, late-binding requests and the cached sprite lookups.

#include <utility>

#include "core/Config.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteAtlases.h"

namespace Quorvane {

namespace {
engine::SpriteAtlases& Atlases() { return engine::Engine::Current().Service<engine::SpriteAtlases>(); }
}  // namespace

// The handler holds an engine::Ref and resolves it at every request, so it neither relies on a raw
// this nor needs removing when the Config goes away.
void Config::Init() {
  // The engine outlives no asset of its own, but the handler is only ever called inside its frames, and
  // a Config released before that must not be reached.
  Atlases().SetRequestHandler(
      [self = engine::Ref<Config>(this)](const std::string& name, engine::SpriteAtlases::AtlasCallback deliver) {
        if (Config* config = self.Get()) {
          config->OnAtlasRequest(name, std::move(deliver));
        } else if (deliver) {
          // With no Config left to ask, the requester still gets an answer: a null atlas, the same
          // result a failed load gives.
          deliver(nullptr);
        }
      });
}

// Null for a name without a slot. Such an atlas can still be loaded and handed to its requesters
// through requestLoadAtlas, but no Get...Img call reaches its sprites.
Config::AtlasSlot* Config::SlotOf(const std::string& atlasName) {
  // No name fills StageAtlas: nothing asks for stage sprites.
  if (atlasName == "Atlas_UI_Common") return &CommonAtlas;
  if (atlasName == "Atlas_InGame") return &InGameAtlas;
  if (atlasName == "Atlas_UI_Flag") return &FlagAtlas;
  if (atlasName == "Atlas_UI_Weapon") return &WeaponAtlas;
  if (atlasName == "Atlas_UI_Bg") return &BgAtlas;
  return nullptr;
}

void Config::ReLoad(bool slow, std::function<void()> onComplete) {
  slowGraphic_ = slow;
  // Loads started before this point carry the old number, and their results are dropped on
  // arrival. Otherwise a late one would lower the new loadcount and report completion too early.
  ++reloadGeneration_;
  requestLoadAtlas.clear();
  // The engine keeps loaded atlases for its lifetime; forgetting them here is all a reload needs.
  loadedAtlas.clear();
  // Resetting a slot also drops its sprite cache, whose pointers and remembered nulls belong to
  // the previous atlas.
  for (AtlasSlot* slot : {&CommonAtlas, &InGameAtlas, &StageAtlas, &FlagAtlas, &WeaponAtlas, &BgAtlas}) {
    *slot = AtlasSlot{};
  }
  onLoadComplete_ = std::move(onComplete);
  // The full count is set before the first load starts, so a load that answers at once cannot
  // bring it to zero while names remain. For A, B, A it starts at 3, and the repeated A takes it
  // down to 2.
  loadcount = static_cast<int32_t>(loadAtlasStr.size());
  for (const std::string& name : loadAtlasStr) {
    if (requestLoadAtlas.count(name) > 0) {
      engine::Log::Warning("Config: atlas '{}' is listed twice in loadAtlasStr", name);
      --loadcount;
      continue;
    }
    // The entry must exist before the load starts: it marks the name as requested, so a later
    // OnAtlasRequest joins this load and a repeated name is noticed.
    requestLoadAtlas[name];
    StartAtlasLoad(name, true);
  }
  // Needed when no arrival brings the count to zero: an empty list, or a repeated last name after
  // the others arrived at once. The exchange empties the member before the call, so the callback
  // cannot run twice.
  if (loadcount == 0 && onLoadComplete_) std::exchange(onLoadComplete_, nullptr)();
}

// startUp tells whether the arrival counts towards loadcount; loads begun by OnAtlasRequest pass
// false and never affect completion.
void Config::StartAtlasLoad(const std::string& name, bool startUp) {
  const uint64_t generation = reloadGeneration_;
  Atlases().LoadAsync(name,
                      [self = engine::Ref<Config>(this), name, startUp, generation](const engine::SpriteAtlas* atlas) {
                        Config* config = self.Get();
                        if (config == nullptr || config->reloadGeneration_ != generation) return;
                        config->AtlasArrived(name, atlas, startUp);
                      });
}

void Config::AtlasArrived(const std::string& name, const engine::SpriteAtlas* atlas, bool startUp) {
  if (atlas == nullptr) engine::Log::Error("Config: atlas '{}' could not be loaded; its sprites are missing", name);
  if (atlas != nullptr) {
    // The slot is filled before any callback runs, so a callback can already fetch sprites from
    // this atlas.
    if (AtlasSlot* slot = SlotOf(name)) slot->atlas = atlas;
    loadedAtlas.push_back(atlas);
  }
  LoadAtlasInfo& info = requestLoadAtlas[name];
  info.atlas = atlas;
  // Kept apart from the pointer because a failed load is final too: later requests get null at
  // once instead of starting another load. It is set before the callbacks run, so one that asks
  // for the same name again is answered directly rather than queued.
  info.arrived = true;
  std::vector<AtlasCallback> waiting = std::move(info.callbacks);
  info.callbacks.clear();
  for (auto& callback : waiting) {
    if (callback) callback(atlas);
  }
  // Comes after the waiting requests, so they have their atlas before completion is announced. A
  // failed start-up load is counted here as well.
  if (startUp && loadcount > 0 && --loadcount == 0 && onLoadComplete_) std::exchange(onLoadComplete_, nullptr)();
}

void Config::OnAtlasRequest(const std::string& name, AtlasCallback callback) {
  auto it = requestLoadAtlas.find(name);
  if (it == requestLoadAtlas.end()) {
    // Queued before the load starts, so a load that answers at once already finds the callback.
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

const engine::Sprite* Config::SpriteOf(AtlasSlot& slot, const std::string& name) {
  auto it = slot.cache.find(name);
  if (it != slot.cache.end()) return it->second;
  const engine::Sprite* sprite = slot.atlas != nullptr ? slot.atlas->GetSprite(name) : nullptr;
  // Remembered only once the atlas is there, so an early call does not hide a sprite for good.
  if (slot.atlas != nullptr) slot.cache.emplace(name, sprite);
  return sprite;
}

const engine::Sprite* Config::GetCommonImg(const std::string& name) { return SpriteOf(CommonAtlas, name); }
const engine::Sprite* Config::GetInGameImg(const std::string& name) { return SpriteOf(InGameAtlas, name); }
const engine::Sprite* Config::GetFlagImg(const std::string& name) { return SpriteOf(FlagAtlas, name); }
const engine::Sprite* Config::GetWeaponImg(const std::string& name) { return SpriteOf(WeaponAtlas, name); }
const engine::Sprite* Config::GetBgImg(const std::string& name) { return SpriteOf(BgAtlas, name); }

// The index follows CurrencyID: type 1 with index 3 gives the mineral icon, while type 3 with
// index 1 gives null. The result is also null while the common atlas has not arrived.
const engine::Sprite* Config::GetRewardImg(int type, int index) {
  if (type != static_cast<int>(RewardType::Currency)) return nullptr;
  switch (index) {
    case 1:
      return GetCommonImg("Common_Icon_Goods_GameMoney");
    case 2:
      return GetCommonImg("Common_Icon_Goods_Gem");
    case 3:
      return GetCommonImg("Common_Icon_Goods_Mineral");
    case 4:
      return GetCommonImg("Common_Icon_Goods_Candy");
    default:
      return nullptr;
  }
}

}  // namespace Quorvane
