/*
 * Turns template JSON into a tree of objects in two phases: build everything, then wake it. Build
 * opens a LoadContext and calls BuildNode, which recurses through the children, hands components
 * to BuildComponent and hands references to other templates to BuildNested, which comes back to
 * BuildNode with a context of its own. Problems are gathered as texts in the context instead of
 * stopping the walk, so one run can report several. Build looks at them at the end and either
 * destroys the tree or activates it.
 */
#include "engine/assets/TemplateLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
// The root has depth 0, and both a child and a nested template add one. If A lists itself as a
// child, its copies are built at depths 0, 2, 4 up to 64, and the child at 65 is refused, which
// fails the whole build.
constexpr int kMaxDepth = 64;  // also stops templates that include themselves

// The clearing step is passed in because a lambda written inside Build has the access rights of
// that member function, which this free function lacks.
void ClearConstructing(GameObject* o, void (*clear)(GameObject*)) {
  clear(o);
  for (GameObject* c : o->children()) ClearConstructing(c, clear);
}
}  // namespace

GameObject* TemplateLoader::Build(const nlohmann::json& node, const std::string& file, GameObject* parent,
                                  std::optional<Vec3> position) {
  Engine& engine = Engine::Current();
  LoadContext context;
  context.file = file;
  GameObject* root = nullptr;
  {
    const Engine::InstantiationScope building(engine);
    root = BuildNode(node, parent, context, 0);
    if (root != nullptr) {
      // Run once the whole tree exists, so a reference can point to an object that comes later in
      // the file.
      for (auto& resolve : context.deferred) resolve();
    }
  }
  // One error anywhere is enough to drop the tree, even if the root itself was built. The helpers'
  // null or false results can therefore be ignored as long as each failure also adds an error.
  if (root == nullptr || !context.errors.empty()) {
    for (auto& e : context.errors) Log::Error("{}", e);
    if (root != nullptr) engine.DestroyImmediate(root);
    return nullptr;
  }
  // Placed before activation, so components wake up with the object already in position.
  if (position) root->transform()->SetPosition(*position);
  ClearConstructing(root, [](GameObject* o) { o->constructing_ = false; });
  // Starting from inactive lets RefreshActive work out the state of the finished tree afresh. The
  // constructing marks must be gone from the whole tree by then.
  root->activeInHierarchy_ = false;
  root->RefreshActive();
  return root;
}

// Builds the template that node refers to and then applies the node's own name, active and
// position on top. The caller has checked that the "template" key exists, which the const lookup
// below relies on.
GameObject* TemplateLoader::BuildNested(const nlohmann::json& node, GameObject* parent, LoadContext& context,
                                        int depth) {
  const nlohmann::json& address = node["template"];
  if (!address.is_string()) {
    context.errors.push_back(context.file + ": object '" + context.ObjectPath() + "': \"template\" must be a text");
    return nullptr;
  }
  const auto file = assets_.PathOf("templates", address.get<std::string>(), ".json");
  const Assets::Json nested = assets_.ReadJson(file);  // held while its tree is built
  if (nested == nullptr) {
    context.errors.push_back(context.file + ": nested template '" + address.get<std::string>() +
                             "' could not be loaded");
    return nullptr;
  }
  // References inside the nested template are relative to its own root.
  LoadContext inner;
  inner.file = file.string();
  GameObject* root = BuildNode(*nested, parent, inner, depth + 1);
  if (root != nullptr) {
    // BuildNode sets the context's root only for an object it creates itself. If the nested file
    // is just a reference to yet another template, the root would still be null here.
    inner.root = root;
    // Resolved before the name is overridden, so a lookup by name still meets the template's own
    // root name.
    for (auto& resolve : inner.deferred) resolve();
    if (auto it = node.find("name"); it != node.end() && it->is_string()) root->SetName(it->get<std::string>());
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) root->activeSelf_ = it->get<bool>();
    if (auto it = node.find("position"); it != node.end()) {
      Vec3 p;
      std::string e;
      // A bad position is reported against the outer file, where it is written, and not against
      // the nested one.
      if (FieldCodec<Vec3>::Read(*it, p, inner, e))
        root->transform()->SetLocalPosition(p);
      else
        context.errors.push_back(context.file + ": nested template '" + address.get<std::string>() +
                                 "': position: " + e);
    }
  }
  // Copied even when root is null, since this is how a failure inside the nested template reaches
  // Build. The texts already name the inner file.
  for (auto& e : inner.errors) context.errors.push_back(e);
  return root;
}

GameObject* TemplateLoader::BuildNode(const nlohmann::json& node, GameObject* parent, LoadContext& context, int depth) {
  if (depth > kMaxDepth) {
    context.errors.push_back(context.file + ": templates nested too deep (a template that includes itself?)");
    return nullptr;
  }
  if (!node.is_object()) {
    context.errors.push_back(context.file + ": object under '" + (parent ? parent->name() : std::string("root")) +
                             "' is not a JSON object");
    return nullptr;
  }
  if (node.contains("template")) return BuildNested(node, parent, context, depth);

  std::string name = "GameObject";
  if (auto it = node.find("name"); it != node.end()) {
    if (it->is_string())
      name = it->get<std::string>();
    else
      context.errors.push_back(context.file + ": object under '" + (parent ? parent->name() : std::string("root")) +
                               "': \"name\" must be a text");
  }
  // Created before the remaining keys are checked, so that their errors can give the object's
  // path.
  GameObject* o = GameObject::Create(name, parent);
  if (context.root == nullptr) context.root = o;
  context.object = o;
  auto objectError = [&](const std::string& what) {
    context.errors.push_back(context.file + ": object '" + context.ObjectPath() + "': " + what);
  };

  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    // These keys are handled outside the loop because their order matters: nlohmann::json iterates
    // keys alphabetically by default, which would put "children" before "components" and
    // "transform".
    if (key == "name" || key == "transform" || key == "components" || key == "children") continue;
    if (key == "active") {
      if (v.is_boolean())
        o->activeSelf_ = v.get<bool>();
      else
        objectError("\"active\" must be true or false");
    } else if (key == "tag") {
      if (v.is_string())
        o->SetTag(v.get<std::string>());
      else
        objectError("\"tag\" must be a text");
    } else if (key == "layer") {
      if (v.is_number_integer())
        o->SetLayer(v.get<int>());
      else
        objectError("\"layer\" must be an integer");
    } else {
      objectError("unknown key \"" + key + "\"");
    }
  }

  // The transform goes first, as it may be replaced by another transform type; components and
  // children then meet the final one.
  if (auto it = node.find("transform"); it != node.end()) BuildComponent(*it, o, context, true);
  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array())
      objectError("\"components\" must be a list");
    else
      for (const auto& componentJson : *it) BuildComponent(componentJson, o, context, false);
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array())
      objectError("\"children\" must be a list");
    else
      for (const auto& child : *it) {
        BuildNode(child, o, context, depth + 1);
        // Building a child moved context.object down the tree; without this, later errors about
        // this object would carry the child's path.
        context.object = o;
      }
  }
  return o;
}

bool TemplateLoader::BuildComponent(const nlohmann::json& componentJson, GameObject* o, LoadContext& context,
                                    bool isTransform) {
  if (!componentJson.is_object()) {
    context.errors.push_back(context.file + ": object '" + context.ObjectPath() +
                             "': a component must be a JSON object");
    return false;
  }
  // A view into the JSON text, valid while the caller holds the tree. A transform without a type
  // is a plain Transform; a component without one goes to the registry with an empty name.
  std::string_view type = isTransform ? "Transform" : "";
  if (auto it = componentJson.find("type"); it != componentJson.end()) {
    if (!it->is_string()) {
      context.errors.push_back(context.file + ": object '" + context.ObjectPath() +
                               "': component \"type\" must be a text");
      return false;
    }
    type = it->get_ref<const std::string&>();
  }
  ComponentRegistry& registry = ComponentRegistry::Instance();
  Component* c = nullptr;
  // The object already has a plain transform, so that one is bound instead of creating a second.
  if (isTransform && type == "Transform") {
    c = o->transform();
  } else {
    c = registry.Create(type, o);
    if (c == nullptr) {
      context.errors.push_back(context.file + ": object '" + context.ObjectPath() + "': " +
                               (registry.Has(type) ? "component '" + std::string(type) + "' could not be added"
                                                   : "unknown component type '" + std::string(type) + "'"));
      return false;
    }
    if (isTransform && dynamic_cast<Transform*>(c) == nullptr) {
      context.errors.push_back(context.file + ": object '" + context.ObjectPath() + "': '" + std::string(type) +
                               "' is not a transform type");
      return false;
    }
  }
  if (auto it = componentJson.find("enabled"); it != componentJson.end()) {
    if (it->is_boolean())
      c->enabled_ = it->get<bool>();
    else
      context.errors.push_back(context.file + ": object '" + context.ObjectPath() + "' component " + std::string(type) +
                               ": \"enabled\" must be true or false");
  }
  // Set before binding, so that the context names this component while its fields are read.
  context.component.assign(type);
  Fields fields(componentJson, context);
  c->Bind(fields);
  // These two keys are read here and not by Bind, so they are passed in as known.
  fields.ReportUnknown({"type", "enabled"});
  return true;
}

}  // namespace engine
