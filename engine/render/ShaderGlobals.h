#pragma once
// The renderer's global shader state: keywords switched on for every material, and global float
// properties by id. It belongs to the running engine (a new engine starts with none set). The placeholder
// renderer draws flat shapes and reads none of it; game code sets it and reads back what it set.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/objects/Engine.h"

namespace engine {

class ShaderGlobals final : public EngineService {
 public:
  static ShaderGlobals& Instance() { return Engine::Current().Service<ShaderGlobals>(); }

  // The same name always gives the same id, in every engine of the process.
  static int PropertyToID(std::string_view name);

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) > 0; }

  void SetGlobalFloat(int id, float value) { floats_[id] = value; }
  // 0 for a property never set.
  float GetGlobalFloat(int id) const;
  bool HasGlobalFloat(int id) const { return floats_.count(id) > 0; }

 private:
  std::unordered_set<std::string> keywords_;
  std::unordered_map<int, float> floats_;
};

}  // namespace engine
