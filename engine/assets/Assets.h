#pragma once
// Authored data by address. Data assets come from assets/data/<address>.json, templates (object trees)
// from assets/templates/<address>.json. Asynchronous requests complete on the main thread a configured
// number of frames later; an instantiation's callback runs before the new objects' Start. A missing
// address, malformed JSON or a bad field logs an error naming the file and gives null, never throws.
// Parsed files are shared, never copied: a loader holds its tree while it walks it, so the cache may
// change meanwhile (nested templates read more files).

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Vector.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

class Assets final {
 public:
  explicit Assets(std::filesystem::path root, int completionFrames);
  ~Assets();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path PathOf(std::string_view folder, std::string_view address, std::string_view ext) const;
  void SetCompletionFrames(int frames) { completionFrames_ = frames; }
  int completionFrames() const { return completionFrames_; }

  using Json = std::shared_ptr<const nlohmann::json>;
  // Parsed JSON of a file under the assets root, cached; null with a logged error when missing or broken.
  Json ReadJson(const std::filesystem::path& file);
  bool Exists(std::string_view folder, std::string_view address, std::string_view ext) const;

  // ---- data assets ----
  template <class T>
  void LoadAsync(const std::string& address, std::function<void(T*)> callback);
  template <class T>
  T* Load(const std::string& address);
  void Release(const std::string& address);

  // ---- templates ----
  // Builds the template at once (no callbacks delayed): null on any error.
  GameObject* Instantiate(const std::string& address, GameObject* parent = nullptr,
                          std::optional<Vec3> position = std::nullopt);
  void InstantiateAsync(const std::string& address, Ref<GameObject> parent, std::optional<Vec3> position,
                        std::function<void(GameObject*)> callback);
  void InstantiateAsync(const std::string& address, std::function<void(GameObject*)> callback) {
    InstantiateAsync(address, nullptr, std::nullopt, std::move(callback));
  }
  void ReleaseInstance(GameObject* instance);
  // Reads and parses the template and every template nested in it into the cache, so that its first
  // build reads no file: for a loading screen to take a large screen's parse off the frame that first
  // shows it. False, with the errors logged, when one of the files is missing or broken.
  bool PreloadTemplate(const std::string& address);

  // Runs the completions that are due; called once a frame by the engine.
  void Pump();
  size_t PendingCount() const { return pending_.size(); }
  // Runs action after the completion delay (or at once when it is 0).
  void Schedule(std::function<void()> action);

 private:
  DataAsset* LoadData(const std::string& address, const std::function<std::unique_ptr<DataAsset>()>& make);

  struct Pending {
    int framesLeft;
    std::function<void()> action;
  };
  std::filesystem::path root_;
  int completionFrames_;
  std::unordered_map<std::string, Json> jsonCache_;
  std::unordered_map<std::string, std::unique_ptr<DataAsset>> data_;
  std::vector<Pending> pending_;
};

template <class T>
T* Assets::Load(const std::string& address) {
  return static_cast<T*>(LoadData(address, [] { return std::make_unique<T>(); }));
}

template <class T>
void Assets::LoadAsync(const std::string& address, std::function<void(T*)> callback) {
  Schedule([this, address, callback = std::move(callback)]() {
    T* asset = Load<T>(address);
    if (callback) callback(asset);
  });
}

}  // namespace engine
