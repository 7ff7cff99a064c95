#pragma once
// The one list of a component's (or data asset's) authored fields. Bind(Fields&) names each field once;
// the template loader uses it to fill the fields from JSON, and tools use it to list them. Values are
// converted by FieldCodec<T>; other modules add codecs for their own types (sprites, curves...).
// Only the declaration of nlohmann's json is included: nearly every component header includes this one, and
// the codecs' bodies that look into JSON are compiled once, in Fields.cpp. A file that reads JSON itself
// includes <nlohmann/json.hpp>.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;
class Component;

// What one load is building: where errors point to, and the object references resolved at the end.
class LoadContext final {
 public:
  std::string file;        // e.g. "assets/templates/UI/Popup/PopupRevival.json"
  std::string objectPath;  // where errors point when no object is being built, e.g. a data asset's address
  // The object being built. Its path ("PopupRevival/Panel/CloseBtn") is worked out only for a message:
  // most loads report nothing, and a large screen would otherwise spell out every path of its tree.
  const GameObject* object = nullptr;
  std::string component;  // the component type being bound
  std::string field;      // the field being read
  GameObject* root = nullptr;
  std::vector<std::function<void()>> deferred;  // run once the whole tree exists
  std::vector<std::string> errors;

  // The object's path from the template's root, the root's own name first; objectPath with no object.
  std::string ObjectPath() const { return object != nullptr ? PathFrom(root, object) : objectPath; }
  static std::string PathFrom(const GameObject* root, const GameObject* object);
  void Error(std::string_view field, std::string_view message);
  // "#Panel/Button" relative to the template root, "#" the root itself.
  GameObject* ResolvePath(std::string_view path, std::string& error) const;
};

template <class T, class Enable = void>
struct FieldCodec;  // static bool Read(const nlohmann::json&, T&, LoadContext&, std::string& error)

class Fields final {
 public:
  enum class Mode { Read, List };
  // Reading: values come from object (its keys not in `reserved` must all be bound).
  Fields(const nlohmann::json& object, LoadContext& context);
  Fields();  // listing

  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    if (mode_ == Mode::List) {
      names_.emplace_back(name);
      return *this;
    }
    const nlohmann::json* v = Take(name);
    if (v == nullptr) return *this;
    std::string error;
    context_->field.assign(name);
    if (!FieldCodec<T>::Read(*v, value, *context_, error)) context_->Error(name, error);
    return *this;
  }

  Mode mode() const { return mode_; }
  const std::vector<std::string>& names() const { return names_; }
  // Reports every key of the object that no field took. Keys in reserved are skipped.
  void ReportUnknown(std::initializer_list<std::string_view> reserved);

 private:
  const nlohmann::json* Take(std::string_view name);

  Mode mode_;
  const nlohmann::json* object_ = nullptr;
  LoadContext* context_ = nullptr;
  std::vector<std::string> names_;
  // The keys of the object, in its order, each with whether a field took it. A Bind asks for every
  // field it has and an authored object holds few of them, so most names are absent: a scan of this
  // small table, comparing lengths first, finds that sooner than the object's ordered search, and
  // keeps the table of what was taken off the heap.
  static constexpr size_t kMaxIndexed = 32;
  struct Key {
    std::string_view name;
    const nlohmann::json* value = nullptr;
    bool taken = false;
  };
  std::array<Key, kMaxIndexed> keys_{};
  size_t keyCount_ = 0;
  bool indexed_ = false;                      // false: an object of more keys, searched as it is
  std::vector<const nlohmann::json*> taken_;  // what a field took of such an object
};

// What the templates below ask of a JSON value, answered in Fields.cpp.
namespace fieldjson {
bool IsObject(const nlohmann::json& j);
// An integer within [min, max], as the bits of its 64-bit two's complement; false with the error otherwise.
bool ReadInteger(const nlohmann::json& j, int64_t min, uint64_t max, uint64_t& bits, std::string& e);
// A number whose magnitude is at most max; false with the error otherwise.
bool ReadNumber(const nlohmann::json& j, double max, double& out, std::string& e);
// The items of a list; false with the error when j is no list.
bool ListSize(const nlohmann::json& j, size_t& size, std::string& e);
const nlohmann::json& Item(const nlohmann::json& j, size_t i);
// A "#Path" reference, or an empty path for null and ""; false with the error for anything else.
bool ReadReferencePath(const nlohmann::json& j, std::string& path, std::string& e);
}  // namespace fieldjson

// Reads an authored record (a JSON object inside a field) through a Fields list, as a component's own
// fields are read: bind(fields) names the record's members. False when any member is wrong or unknown;
// those errors are already in the context, naming the member.
template <class BindFn>
bool ReadRecord(const nlohmann::json& j, LoadContext& c, std::string& e, BindFn&& bind) {
  if (!fieldjson::IsObject(j)) return e = "expected an object", false;
  const size_t errorsBefore = c.errors.size();
  Fields fields(j, c);
  bind(fields);
  fields.ReportUnknown({});
  if (c.errors.size() != errorsBefore) return e = "the record has errors (listed above)", false;
  return true;
}

// ---- codecs for the basic types ----

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& v, LoadContext&, std::string& e);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const nlohmann::json& j, T& v, LoadContext&, std::string& e) {
    uint64_t bits = 0;
    if (!fieldjson::ReadInteger(j, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                static_cast<uint64_t>(std::numeric_limits<T>::max()), bits, e))
      return false;
    v = static_cast<T>(bits);  // in range, so the low bits are the value
    return true;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const nlohmann::json& j, T& v, LoadContext&, std::string& e) {
    // A value beyond the type's range would become infinite.
    double d = 0;
    if (!fieldjson::ReadNumber(j, static_cast<double>(std::numeric_limits<T>::max()), d, e)) return false;
    v = static_cast<T>(d);
    return true;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(const nlohmann::json& j, T& v, LoadContext& c, std::string& e) {
    std::underlying_type_t<T> raw{};
    if (!FieldCodec<std::underlying_type_t<T>>::Read(j, raw, c, e)) return false;
    v = static_cast<T>(raw);
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& v, LoadContext&, std::string& e);
};

template <>
struct FieldCodec<Vec2> {
  static bool Read(const nlohmann::json& j, Vec2& v, LoadContext&, std::string& e);
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& j, Vec3& v, LoadContext&, std::string& e);
};
template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& j, Color& v, LoadContext&, std::string& e);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& c, std::string& e) {
    size_t size = 0;
    if (!fieldjson::ListSize(j, size, e)) return false;
    std::vector<T> out(size);
    bool ok = true;
    for (size_t i = 0; ok && i < size; ++i) {
      if (!FieldCodec<T>::Read(fieldjson::Item(j, i), out[i], c, e)) {
        e = "item " + std::to_string(i) + ": " + e;
        ok = false;
      }
    }
    // Kept even when an item failed (the load fails anyway): references read so far are filled into these
    // items once the tree exists, so the items must outlive this call.
    v = std::move(out);
    return ok;
  }
};

// References to objects or components of the same template, by "#Path/To/Object"; null or "" for none.
// The reference is filled once the whole tree exists, so it may point forward.
std::string ComponentNameOf(const std::type_info& type);

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const nlohmann::json& j, Ref<T>& v, LoadContext& c, std::string& e) {
    std::string path;
    if (!fieldjson::ReadReferencePath(j, path, e)) return false;
    if (path.empty()) {
      v.Reset();
      return true;
    }
    // Where the reference was written, for the error raised once the tree exists.
    auto where = [&c, object = c.object, component = c.component, field = c.field]() {
      const std::string at = object != nullptr ? LoadContext::PathFrom(c.root, object) : c.objectPath;
      return c.file + ": object '" + at + "' component " + component + " field '" + field + "': ";
    };
    c.deferred.push_back([&v, path = std::move(path), &c, where = std::move(where)]() {
      std::string error;
      GameObject* target = c.ResolvePath(path, error);
      if (target == nullptr) {
        c.errors.push_back(where() + error);
        return;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        v = target;
      } else {
        T* found = target->template GetComponent<T>();
        if (found == nullptr) {
          c.errors.push_back(where() + "reference " + path + " has no " + ComponentNameOf(typeid(T)));
          return;
        }
        v = found;
      }
    });
    return true;
  }
};

}  // namespace engine
