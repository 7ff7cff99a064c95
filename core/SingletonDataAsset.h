#pragma once
// Base of an authored data asset with one instance for the whole process (Config, Materials, SoundPlayer,
// Tables). Create() is a routine that loads the asset from the address equal to the class's simple name
// (assets/data/<Name>.json), then lets it build its indexes through ILoader::Load. Instance() only reads:
// it is null until Create() has finished and never starts a load. The instance is a weak handle, so it
// reads null once the engine that owns the asset has gone.

#include <memory>

#include "core/ILoader.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Ref.h"
#include "engine/objects/TypeName.h"
#include "engine/routines/Routine.h"

namespace Quorvane {

template <class T>
class SingletonDataAsset : public engine::DataAsset, public ILoader {
 public:
  // Loads the asset and ends once it is ready. When it cannot be loaded the reason is logged, Instance()
  // stays null and IsCreate() false: the caller decides whether the game can go on without it.
  static engine::Routine Create() {
    struct Pending {
      bool done = false;
      engine::Ref<T> asset;
    };
    // Shared with the load callback, which may outlive this routine when its owner goes first.
    auto pending = std::make_shared<Pending>();
    const std::string& address = engine::SimpleTypeName<T>();
    engine::Engine::Current().assets().LoadAsync<T>(address, [pending](T* asset) {
      pending->asset = asset;
      pending->done = true;
    });
    while (!pending->done) co_await engine::NextFrame();
    T* asset = pending->asset.Get();
    if (asset == nullptr) {
      engine::Log::Error("{}: the data asset assets/data/{}.json could not be loaded", address, address);
      s_Instance.Reset();
      co_return;
    }
    s_Instance = asset;
    static_cast<ILoader*>(asset)->Load();
  }

  static T* Instance() { return s_Instance.Get(); }
  static bool IsCreate() { return s_Instance.Get() != nullptr; }

 private:
  static inline engine::Ref<T> s_Instance;
};

}  // namespace Quorvane
