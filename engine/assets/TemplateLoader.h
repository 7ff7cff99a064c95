#pragma once
// Builds object trees from template JSON:
//   { "name": "Popup", "active": true, "tag": "Untagged", "layer": 0,
//     "transform": { "type": "RectTransform", ...fields },
//     "components": [ { "type": "Button", "enabled": true, ...fields } ],
//     "children": [ ...nodes, or { "template": "UI/Component/Row", "name": "Row1" } ] }
// Every component is created and bound, references are resolved, and only then does the tree wake up
// (Awake, OnEnable), so a component sees its fields filled in Awake. Any error fails the whole load.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

class Assets;
class GameObject;
class LoadContext;

class TemplateLoader final {
 public:
  explicit TemplateLoader(Assets& assets) : assets_(assets) {}

  // Builds node under parent (or a scene root); null and a logged error on failure.
  GameObject* Build(const nlohmann::json& node, const std::string& file, GameObject* parent,
                    std::optional<Vec3> position = std::nullopt);

 private:
  GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, LoadContext& context, int depth);
  GameObject* BuildNested(const nlohmann::json& node, GameObject* parent, LoadContext& context, int depth);
  bool BuildComponent(const nlohmann::json& componentJson, GameObject* object, LoadContext& context, bool isTransform);

  Assets& assets_;
};

}  // namespace engine
