/*
 * Reads material records from JSON and indexes them by key. The codecs fill materialDatas, Load
 * maps each key to the material inside that vector, and GetMaterial answers from the map. The map
 * holds pointers into materialDatas, so after the vector is resized or reassigned Load must run
 * again before the next lookup.
 */
#include "core/Materials.h"

#include <nlohmann/json.hpp>

#include "core/BoundRecord.h"
#include "engine/log/Log.h"

namespace Quorvane {

void Materials::Load() {
  materialDataDic.clear();
  for (const MaterialData& data : materialDatas) {
    if (!materialDataDic.emplace(data.materialKey, &data.Material).second) {
      engine::Log::Error("Materials: key '{}' is defined twice; the first is kept", data.materialKey);
    }
  }
}

const engine::Material* Materials::GetMaterial(std::string_view key) const {
  // The transparent hash and equal_to<> let the view be looked up without building a std::string.
  auto it = materialDataDic.find(key);
  return it == materialDataDic.end() ? nullptr : it->second;
}

}  // namespace Quorvane

namespace engine {

// A name and named colour and float properties.
bool FieldCodec<Material>::Read(const nlohmann::json& j, Material& v, LoadContext& c, std::string& e) {
  if (!j.is_object()) return e = "expected an object with name, colors and floats", false;
  // Filled aside and moved into v only at the end, so a failed read leaves v as it was.
  Material material;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "name") {
      if (!FieldCodec<std::string>::Read(*it, material.name, c, e)) return e = "name: " + e, false;
    } else if (key == "colors" || key == "floats") {
      if (!it->is_object()) return e = key + ": expected an object of properties", false;
      for (auto p = it->begin(); p != it->end(); ++p) {
        if (key == "colors") {
          Color color;
          // The property's path goes in front of the inner error, as in "colors._Color: ...".
          if (!FieldCodec<Color>::Read(*p, color, c, e)) return e = "colors." + p.key() + ": " + e, false;
          material.SetColor(p.key(), color);
        } else {
          float value = 0;
          if (!FieldCodec<float>::Read(*p, value, c, e)) return e = "floats." + p.key() + ": " + e, false;
          material.SetFloat(p.key(), value);
        }
      }
    } else {
      // No field is required, so {} gives a default material, but a misspelt field fails the whole
      // read.
      return e = "unknown material field '" + key + "'", false;
    }
  }
  v = std::move(material);
  return true;
}

bool FieldCodec<Quorvane::Materials::MaterialData>::Read(const nlohmann::json& j, Quorvane::Materials::MaterialData& v,
                                                         LoadContext& c, std::string& e) {
  return Quorvane::ReadBoundRecord(j, c, e,
                                   [&](Fields& f) { f("materialKey", v.materialKey)("material", v.Material); });
}

}  // namespace engine
