/*
 * Turns authored JSON values into C++ fields and collects errors that name the file, object,
 * component and field concerned. A Fields built on a JSON object hands out values by name through
 * Take and marks them as used, so ReportUnknown has to run after the binding to find the keys left
 * over. The readers check a value before storing it, so a refused number, text or vector leaves
 * its target as it was, and the reason goes back as text for the caller to report.
 */
#include "engine/objects/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/GameObject.h"

namespace engine {

// Climbs from the object and puts each parent's name in front, ending at root, or at the top of
// the tree when root is not among the ancestors.
std::string LoadContext::PathFrom(const GameObject* root, const GameObject* o) {
  if (o == nullptr) return "?";
  std::string path = o->name();
  for (const GameObject* p = o; p != root && p->parent() != nullptr; p = p->parent()) {
    path = p->parent()->name() + "/" + path;
    if (p->parent() == root) break;
  }
  return path;
}

void LoadContext::Error(std::string_view fieldName, std::string_view message) {
  errors.push_back(file + ": object '" + ObjectPath() + "' component " + component + " field '" +
                   std::string(fieldName) + "': " + std::string(message));
}

// Strips the # and lets Find walk the rest from the root, so "#Panel/Button" looks up
// "Panel/Button". On failure the result is null and error says why.
GameObject* LoadContext::ResolvePath(std::string_view path, std::string& error) const {
  if (root == nullptr) {
    error = "no template root to resolve " + std::string(path);
    return nullptr;
  }
  if (path.empty() || path[0] != '#') {
    error = "reference '" + std::string(path) + "' does not start with #";
    return nullptr;
  }
  path.remove_prefix(1);
  if (path.empty()) return root;
  GameObject* found = root->Find(path);
  if (found == nullptr) error = "no object at path '" + std::string(path) + "'";
  return found;
}

// The table keeps views of the keys and pointers to the values, so the JSON object must outlive
// this Fields and stay unchanged. A value that is no object leaves the table empty: every Take
// then gives null and ReportUnknown stays silent.
Fields::Fields(const nlohmann::json& object, LoadContext& context)
    : mode_(Mode::Read), object_(&object), context_(&context) {
  if (!object.is_object() || object.size() > kMaxIndexed) return;
  indexed_ = true;
  for (auto it = object.begin(); it != object.end(); ++it) keys_[keyCount_++] = {it.key(), &it.value()};
}

Fields::Fields() : mode_(Mode::List) {}

const nlohmann::json* Fields::Take(std::string_view name) {
  if (object_ == nullptr || !object_->is_object()) return nullptr;
  if (indexed_) {
    for (size_t i = 0; i < keyCount_; ++i) {
      if (keys_[i].name == name) {
        keys_[i].taken = true;
        return keys_[i].value;
      }
    }
    return nullptr;
  }
  auto it = object_->find(name);
  if (it == object_->end()) return nullptr;
  // The value's address stands for its key; ReportUnknown compares the same addresses.
  taken_.push_back(&*it);
  return &*it;
}

void Fields::ReportUnknown(std::initializer_list<std::string_view> reserved) {
  if (mode_ != Mode::Read || object_ == nullptr || !object_->is_object()) return;
  auto known = [&](std::string_view key, bool taken) {
    return taken || std::find(reserved.begin(), reserved.end(), key) != reserved.end();
  };
  if (indexed_) {
    for (size_t i = 0; i < keyCount_; ++i) {
      if (!known(keys_[i].name, keys_[i].taken)) context_->Error(keys_[i].name, "unknown field");
    }
    return;
  }
  for (auto it = object_->begin(); it != object_->end(); ++it) {
    const bool taken = std::find(taken_.begin(), taken_.end(), &it.value()) != taken_.end();
    if (!known(it.key(), taken)) context_->Error(it.key(), "unknown field");
  }
}

namespace {
// A float of a vector or colour; false for a number beyond the float range.
bool ReadFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // Written as a negated <= so that NaN, which fails every comparison, is refused too. 1e39 is
  // refused because the largest float is about 3.4e38.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  out = static_cast<float>(d);
  return true;
}

bool ReadFloats(const nlohmann::json& j, float* out, size_t count, std::string& e) {
  // A list may be shorter than count, down to two numbers; the caller's defaults fill the rest, so
  // [1, 2] read as a Vec3 gives z = 0.
  if (!j.is_array() || j.size() < 2 || j.size() > count) {
    e = "expected a list of " + std::to_string(count) + " numbers";
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!ReadFloat(j[i], out[i])) return e = "expected numbers within the float range", false;
  }
  return true;
}
}  // namespace

bool FieldCodec<Vec2>::Read(const nlohmann::json& j, Vec2& v, LoadContext&, std::string& e) {
  float f[2] = {0, 0};
  if (!ReadFloats(j, f, 2, e)) return false;
  v = {f[0], f[1]};
  return true;
}

bool FieldCodec<Vec3>::Read(const nlohmann::json& j, Vec3& v, LoadContext&, std::string& e) {
  float f[3] = {0, 0, 0};
  if (!ReadFloats(j, f, 3, e)) return false;
  v = {f[0], f[1], f[2]};
  return true;
}

bool FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext&, std::string& e) {
  if (j.is_string()) {
    if (Color::FromHex(j.get<std::string>().c_str(), v)) return true;
    return e = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", false;
  }
  // Alpha starts at 1, so a list of three numbers gives an opaque colour.
  float f[4] = {1, 1, 1, 1};
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return e = "expected a colour", false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!ReadFloat(j[i], f[i])) return e = "expected a colour", false;
  }
  v = {f[0], f[1], f[2], f[3]};
  return true;
}

namespace fieldjson {

bool IsObject(const nlohmann::json& j) { return j.is_object(); }

// Only JSON integers pass, so 3.0 is refused. Negative values come back as two's complement bits:
// -1 sets all 64 bits, and the caller's cast to a narrower signed type gives -1 again.
bool ReadInteger(const nlohmann::json& j, int64_t min, uint64_t max, uint64_t& bits, std::string& e) {
  if (!j.is_number_integer()) return e = "expected an integer", false;
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > max) return e = "integer out of range", false;
    bits = u;
    return true;
  }
  const auto i = j.get<int64_t>();
  // The sign is tested before the cast, since a negative number cast to unsigned would be huge and
  // look greater than max.
  if (i < min || (i > 0 && static_cast<uint64_t>(i) > max)) return e = "integer out of range", false;
  bits = static_cast<uint64_t>(i);
  return true;
}

bool ReadNumber(const nlohmann::json& j, double max, double& out, std::string& e) {
  if (!j.is_number()) return e = "expected a number", false;
  const double d = j.get<double>();
  if (!(std::fabs(d) <= max)) return e = "number out of range", false;
  out = d;
  return true;
}

bool ListSize(const nlohmann::json& j, size_t& size, std::string& e) {
  if (!j.is_array()) return e = "expected a list", false;
  size = j.size();
  return true;
}

// The const index is unchecked, so i must be below the size that ListSize gave.
const nlohmann::json& Item(const nlohmann::json& j, size_t i) { return j[i]; }

bool ReadReferencePath(const nlohmann::json& j, std::string& path, std::string& e) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    path.clear();
    return true;
  }
  // Indexing the first character is valid because the empty text has already returned above.
  if (!j.is_string() || j.get<std::string>()[0] != '#') return e = "expected a \"#Path\" reference", false;
  path = j.get<std::string>();
  return true;
}

}  // namespace fieldjson

bool FieldCodec<bool>::Read(const nlohmann::json& j, bool& v, LoadContext&, std::string& e) {
  if (!j.is_boolean()) return e = "expected true or false", false;
  v = j.get<bool>();
  return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& j, std::string& v, LoadContext&, std::string& e) {
  if (!j.is_string()) return e = "expected a text", false;
  v = j.get<std::string>();
  return true;
}

std::string ComponentNameOf(const std::type_info& type) { return ComponentRegistry::Instance().NameOf(type); }

}  // namespace engine
