/*
 * Gives out property ids shared by the whole process and looks up global floats by id.
 */
#include "engine/render/ShaderGlobals.h"

#include <mutex>

namespace engine {

int ShaderGlobals::PropertyToID(std::string_view name) {
  static std::mutex lock;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard<std::mutex> guard(lock);
  // The first name gets 1, the second 2; a known name keeps its id.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  (void)added;
  return it->second;
}

float ShaderGlobals::GetGlobalFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
