/*
 * Turns addresses into files under the root, and files into cached JSON, data assets and object
 * trees. PathOf and ReadJson are the common route: a refused address becomes an empty path, which
 * ReadJson reports as null. Parsed JSON is cached by path and data assets by address, and failures
 * are kept in neither. Asynchronous requests wait in a queue that Pump counts down.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
// An address is a relative path of names: no "..", no absolute paths, no backslashes.
bool SafeAddress(std::string_view address) {
  if (address.empty() || address.front() == '/' || address.find('\\') != std::string_view::npos) return false;
  // Checks each part between slashes: "ui/../x" fails at its second part. The loop also runs with
  // start equal to the size, so the empty part after a trailing slash is seen and refused.
  size_t start = 0;
  while (start <= address.size()) {
    size_t end = address.find('/', start);
    std::string_view part = address.substr(start, end == std::string_view::npos ? address.npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}
}  // namespace

Assets::Assets(std::filesystem::path root, int completionFrames)
    : root_(std::move(root)), completionFrames_(completionFrames) {}
Assets::~Assets() = default;

std::filesystem::path Assets::PathOf(std::string_view folder, std::string_view address, std::string_view ext) const {
  if (!SafeAddress(address)) return {};
  return root_ / folder / (std::string(address) + std::string(ext));
}

bool Assets::Exists(std::string_view folder, std::string_view address, std::string_view ext) const {
  auto p = PathOf(folder, address, ext);
  // With an error code the check doesn't throw; a file that can't be examined counts as absent.
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

Assets::Json Assets::ReadJson(const std::filesystem::path& file) {
  if (file.empty()) {
    Log::Error("Assets: an address with an empty, absolute or '..' part was refused");
    return nullptr;
  }
  const std::string key = file.string();
  if (auto it = jsonCache_.find(key); it != jsonCache_.end()) return it->second;
  std::error_code ec;
  // On some platforms a folder opens as a stream and fails only when read, which would give a
  // misleading parse error.
  if (std::filesystem::is_directory(file, ec)) {
    Log::Error("Assets: {} is a folder, not a file", key);
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Assets: no file {}", key);
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<nlohmann::json> parsed = JsonReader::Parse(text.str(), why);
  if (!parsed) {
    // Not cached: a mended file loads at the next request.
    Log::Error("Assets: {}: {}", key, why);
    return nullptr;
  }
  // Shared and const: callers may hold the same document at once, and none can alter the cached
  // copy.
  Json shared = std::make_shared<const nlohmann::json>(std::move(*parsed));
  jsonCache_.emplace(key, shared);
  return shared;
}

DataAsset* Assets::LoadData(const std::string& address, const std::function<std::unique_ptr<DataAsset>()>& make) {
  // A cached asset is returned without calling make, so the first successful load fixes the
  // asset's type for that address until Release.
  if (auto it = data_.find(address); it != data_.end()) return it->second.get();
  const auto file = PathOf("data", address, ".json");
  const Json json = ReadJson(file);
  if (json == nullptr) {
    Log::Error("Assets: data asset '{}' could not be loaded", address);
    return nullptr;
  }
  if (!json->is_object()) {
    Log::Error("Assets: {}: a data asset must be a JSON object", file.string());
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = make();
  LoadContext context;
  context.file = file.string();
  context.objectPath = address;
  context.component = ComponentRegistry::Instance().NameOf(typeid(*asset));
  Fields fields(*json, context);
  asset->Bind(fields);
  // "type" is let through even if Bind doesn't read it; other unread keys are reported as errors.
  fields.ReportUnknown({"type"});
  // Checked only after the whole bind, so one attempt logs every error; the half-filled asset is
  // then destroyed with its unique_ptr.
  if (!context.errors.empty()) {
    for (auto& e : context.errors) Log::Error("{}", e);
    return nullptr;
  }
  asset->address_ = address;
  asset->SetName(address);
  // The map owns the asset, so the returned pointer is valid only until Release of this address.
  DataAsset* raw = asset.get();
  data_[address] = std::move(asset);
  return raw;
}

// Destroys the asset but leaves its parsed JSON cached, so loading it again rebuilds it without
// reading the file.
void Assets::Release(const std::string& address) { data_.erase(address); }

GameObject* Assets::Instantiate(const std::string& address, GameObject* parent, std::optional<Vec3> position) {
  const auto file = PathOf("templates", address, ".json");
  const Json json = ReadJson(file);  // held while the tree is built
  if (json == nullptr) {
    Log::Error("Assets: template '{}' could not be loaded", address);
    return nullptr;
  }
  TemplateLoader loader(*this);
  return loader.Build(*json, file.string(), parent, position);
}

// Fills the JSON cache for a template and those nested in it, without building objects. A failure
// makes the result false, but the remaining templates are still read.
bool Assets::PreloadTemplate(const std::string& address) {
  // Nested templates are found where the loader finds them: a node with "template", or a node's children.
  std::vector<std::string> addresses{address};
  std::unordered_set<std::string> seen{address};  // a template that includes itself is read once
  bool ok = true;
  // Goes by index because the list grows during the loop, and push_back may move its elements.
  for (size_t next = 0; next < addresses.size(); ++next) {
    const Json json = ReadJson(PathOf("templates", addresses[next], ".json"));
    if (json == nullptr) {
      Log::Error("Assets: template '{}' could not be preloaded", addresses[next]);
      ok = false;
      continue;
    }
    // These point into the document, which json keeps alive during the walk; a stack replaces
    // recursion.
    std::vector<const nlohmann::json*> nodes{json.get()};
    while (!nodes.empty()) {
      const nlohmann::json& node = *nodes.back();
      nodes.pop_back();
      if (!node.is_object()) continue;
      if (auto it = node.find("template"); it != node.end()) {
        if (it->is_string() && seen.insert(it->get<std::string>()).second) addresses.push_back(it->get<std::string>());
        // A node that names a template isn't searched for children.
        continue;
      }
      if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const nlohmann::json& child : *it) nodes.push_back(&child);
      }
    }
  }
  return ok;
}

void Assets::InstantiateAsync(const std::string& address, Ref<GameObject> parent, std::optional<Vec3> position,
                              std::function<void(GameObject*)> callback) {
  // Recorded now because later an empty reference could mean either no parent given or a parent
  // since destroyed; only the second deserves the warning.
  const bool hadParent = static_cast<bool>(parent);
  // Captures copies, as the caller's arguments may be gone when this runs.
  Schedule([this, address, parent, hadParent, position, callback = std::move(callback)]() {
    GameObject* p = parent.Get();
    if (hadParent && p == nullptr) {
      Log::Warning("Assets: the parent of '{}' was destroyed before it loaded; placed at the scene root", address);
    }
    GameObject* instance = Instantiate(address, p, position);
    if (callback) callback(instance);
  });
}

void Assets::ReleaseInstance(GameObject* instance) { Object::Destroy(instance); }

void Assets::Schedule(std::function<void()> action) {
  // With no delay the action runs inside the call, so an InstantiateAsync callback fires before
  // that call returns.
  if (completionFrames_ <= 0) {
    action();
    return;
  }
  pending_.push_back({completionFrames_, std::move(action)});
}

void Assets::Pump() {
  // Taken out first because an action may call Schedule, and growing the list being iterated would
  // invalidate the loop.
  auto batch = std::move(pending_);
  pending_.clear();
  std::vector<Pending> later;
  for (auto& p : batch) {
    // With completionFrames_ at 2, the first Pump leaves 1 and the second runs the action.
    if (--p.framesLeft <= 0)
      p.action();
    else
      later.push_back(std::move(p));
  }
  // Requests made by the completions above wait their own full delay.
  for (auto& p : pending_) later.push_back(std::move(p));
  // Older requests stay ahead of newer ones, so those due in the same Pump run in the order they
  // were made.
  pending_ = std::move(later);
}

}  // namespace engine
