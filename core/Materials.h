#pragma once
// The data asset of render materials by key (assets/data/Materials.json): the coin particles of the
// reward effects ("effectGetCash", and "effectGetCashEvent" in the event mode) and the grey-out of
// locked facilities ("GrayScaleFacility"). An unknown key gives null; callers test for it.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "engine/objects/Fields.h"
#include "engine/render/Material.h"

namespace Quorvane {

class Materials final : public SingletonDataAsset<Materials> {
 public:
  struct MaterialData {
    std::string materialKey;
    engine::Material Material;
  };

  std::vector<MaterialData> materialDatas;

  void Bind(engine::Fields& f) override { f("materialDatas", materialDatas); }
  // Builds the map from key to material.
  void Load() override;

  const engine::Material* GetMaterial(std::string_view key) const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, const engine::Material*, KeyHash, std::equal_to<>> materialDataDic;
};

}  // namespace Quorvane

// A material entry is written {"materialKey": "...", "material": {"name": "...", "colors": {"_Color":
// "#FFD54F"}, "floats": {"_Amount": 1}}}; a material on its own (Config's) is the inner object.
namespace engine {
template <>
struct FieldCodec<Material> {
  static bool Read(const nlohmann::json& j, Material& v, LoadContext& c, std::string& e);
};
template <>
struct FieldCodec<Quorvane::Materials::MaterialData> {
  static bool Read(const nlohmann::json& j, Quorvane::Materials::MaterialData& v, LoadContext& c, std::string& e);
};
}  // namespace engine
