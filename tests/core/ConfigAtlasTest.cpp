/*
 * Checks how sprite atlases reach Config and how its getters pick icons out of them. The fixture
 * writes a config naming three start-up atlases, plus a fourth that only a later request asks for,
 * and creates Config on an engine whose loads finish after a short delay. Tests then start
 * loading, step frames until it has arrived and look sprites up by name or by reward type and
 * index. Weapon icons also need a table registered in RootServices, which a fake supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Config.h"
#include "core/IWeaponImageTable.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/SpriteAtlases.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SpriteAtlas;

// Builds the smallest atlas file used here: {"A", "B"} gives {"sprites": [{"name": "A"},{"name":
// "B"}]}. The comma goes in front of each entry except the first, which is recognised by the list
// still being empty. Names are inserted unescaped, so they must not contain quotes or backslashes.
std::string AtlasJson(const std::vector<std::string>& sprites) {
  std::string list;
  for (const auto& s : sprites) list += (list.empty() ? "" : ",") + std::string(R"({"name": ")") + s + "\"}";
  return R"({"sprites": [)" + list + "]}";
}

class ConfigAtlases : public ::testing::Test {
 protected:
  // All files are written before the engine starts on the directory. Creating Config reads the
  // atlas names but loads none of the atlases; that waits for ReLoad. A failed ASSERT here keeps
  // the test body from running with a null config.
  void SetUp() override {
    dir.Write("data/Config.json",
              R"({"loadAtlasStr": ["Atlas_UI_Common", "Atlas_InGame", "Atlas_UI_Weapon"],
                  "look": {"titleTextSize": 44, "bodyTextSize": 30, "smallTextSize": 24, "margin": 24,
                           "buttonMinHeight": 96}})");
    dir.Write("atlases/Atlas_UI_Common.json",
              AtlasJson({"Common_Icon_Goods_GameMoney", "Common_Icon_Goods_Gem", "Common_Icon_Goods_Mineral",
                         "Common_Icon_Goods_Candy", "Common_Icon_MileStone_Workshop", "Common_Icon_MileStone_Card",
                         "Common_Icon_MileStone_Tier02", "Common_Icon_MileStone_Weaponshop",
                         "Common_Icon_MileStone_Mineral", "Common_Icon_MileStone_Gem"}));
    dir.Write("atlases/Atlas_UI_Weapon.json", AtlasJson({"Weapon_Bow"}));
    dir.Write("atlases/Atlas_InGame.json", AtlasJson({"Enemy_01"}));
    dir.Write("atlases/Atlas_Extra.json", AtlasJson({"Extra_01"}));
    running = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 2});
    test::RunCreate<Config>(*running);
    config = Config::Instance();
    ASSERT_NE(config, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) running->StepFrame(1.0 / 60.0);
  }

  // Declared before the engine so that it is destroyed after it; the files outlast whatever reads
  // them.
  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> running;
  Config* config = nullptr;
};

TEST_F(ConfigAtlases, StartUpLoadCompletesOnceEveryAtlasHasArrived) {
  EXPECT_FALSE(config->IsLoadComplete()) << "nothing is loaded before ReLoad";
  int completions = 0;
  // Three atlases are loading, yet the callback has to run once for the whole set, not once per
  // atlas.
  config->ReLoad(false, [&] { ++completions; });
  EXPECT_FALSE(config->IsLoadComplete());
  Frames(3);
  EXPECT_TRUE(config->IsLoadComplete());
  EXPECT_EQ(completions, 1);
  ASSERT_NE(config->GetInGameImg("Enemy_01"), nullptr);
  EXPECT_EQ(config->GetInGameImg("Enemy_01")->name, "Enemy_01");
  EXPECT_EQ(config->GetCommonImg("Enemy_01"), nullptr) << "each getter reads its own atlas";
  EXPECT_EQ(config->GetFlagImg("Enemy_01"), nullptr) << "an atlas that was not loaded gives null";
}

TEST_F(ConfigAtlases, AMissingStartUpAtlasIsReportedAndDoesNotHoldTheBootForever) {
  // Config was created in SetUp and still lists this atlas, so the load is attempted and fails.
  std::filesystem::remove(dir.path() / "atlases/Atlas_InGame.json");
  LogCapture log;
  bool complete = false;
  config->ReLoad(false, [&] { complete = true; });
  Frames(3);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Config: atlas 'Atlas_InGame' could not be loaded"));
  EXPECT_EQ(config->GetInGameImg("Enemy_01"), nullptr);
}

TEST_F(ConfigAtlases, LateRequestsShareOneLoadAndALoadedAtlasAnswersAtOnce) {
  config->Init();
  std::vector<const SpriteAtlas*> delivered;
  auto& atlases = running->Service<engine::SpriteAtlases>();
  atlases.Request("Atlas_Extra", [&](const SpriteAtlas* a) { delivered.push_back(a); });
  atlases.Request("Atlas_Extra", [&](const SpriteAtlas* a) { delivered.push_back(a); });
  // No frame has been stepped yet, so the shared load is still under way and neither callback has
  // run.
  EXPECT_EQ(running->assets().PendingCount(), 1u) << "two requests before the load, one load";
  Frames(3);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_NE(delivered[0], nullptr);
  EXPECT_EQ(delivered[0], delivered[1]);

  // No frames are stepped after this call: the callback has to run inside it, with the same atlas
  // object and without starting another load.
  config->OnAtlasRequest("Atlas_Extra", [&](const SpriteAtlas* a) { delivered.push_back(a); });
  ASSERT_EQ(delivered.size(), 3u) << "a loaded atlas is handed over at once";
  EXPECT_EQ(delivered[2], delivered[0]);
  EXPECT_EQ(running->assets().PendingCount(), 0u);
}

TEST_F(ConfigAtlases, RewardIconsExistOnlyForTheFourCurrencies) {
  config->ReLoad(false, nullptr);
  Frames(3);
  ASSERT_TRUE(config->IsLoadComplete());
  const std::pair<int, const char*> currencies[] = {{1, "Common_Icon_Goods_GameMoney"},
                                                    {2, "Common_Icon_Goods_Gem"},
                                                    {3, "Common_Icon_Goods_Mineral"},
                                                    {4, "Common_Icon_Goods_Candy"}};
  for (const auto& [index, name] : currencies) {
    const engine::Sprite* icon = config->GetRewardImg(1, index);
    ASSERT_NE(icon, nullptr) << index;
    EXPECT_EQ(icon->name, name);
  }
  // Index 5 is the first past the four currencies; the next check keeps a valid index and changes
  // the type instead.
  EXPECT_EQ(config->GetRewardImg(1, 5), nullptr);
  EXPECT_EQ(config->GetRewardImg(2, 1), nullptr) << "only currency rewards have icons";
}

// Weapon 7 has a level-1 row drawn with "Weapon_Bow"; weapon 8 only a level-2 row; weapon 9 a picture
// the atlas lacks.
class FakeWeaponImages final : public IWeaponImageTable {
 public:
  // Records each question before answering, misses included, so the test can check afterwards
  // which levels were asked for. Weapon 8 would yield a picture if a caller fell back to level 2.
  std::optional<std::string> WeaponImage(int32_t weaponIdx, int32_t level) const override {
    asked.emplace_back(weaponIdx, level);
    if (weaponIdx == 7 && level == 1) return "Weapon_Bow";
    if (weaponIdx == 8 && level == 2) return "Weapon_Bow";
    if (weaponIdx == 9 && level == 1) return "Weapon_Missing";
    return std::nullopt;
  }
  // Mutable because WeaponImage is const but still has to note the call.
  mutable std::vector<std::pair<int32_t, int32_t>> asked;
};

TEST_F(ConfigAtlases, MileStoneIconsByRewardTypeAndIndex) {
  config->ReLoad(false, nullptr);
  Frames(3);
  ASSERT_TRUE(config->IsLoadComplete());
  struct Case {
    int type;
    int index;
    const char* sprite;  // null: no icon
  };
  // The null rows step just outside each range: type 2 stops at index 4, type 1 has icons at 2 and
  // 3 only, and types 0 and 4 have none even for an index that other types accept.
  const Case cases[] = {
      {2, 1, "Common_Icon_MileStone_Workshop"},
      {2, 2, "Common_Icon_MileStone_Card"},
      {2, 3, "Common_Icon_MileStone_Tier02"},
      {2, 4, "Common_Icon_MileStone_Weaponshop"},
      {2, 5, nullptr},
      {1, 1, nullptr},
      {1, 2, "Common_Icon_MileStone_Gem"},
      {1, 3, "Common_Icon_MileStone_Mineral"},
      {1, 4, nullptr},
      {4, 1, nullptr},
      {0, 2, nullptr},
      {3, 7, "Weapon_Bow"},
      {3, 8, nullptr},  // no level-1 row
      {3, 9, nullptr},  // a picture the atlas does not hold
      {3, 10, nullptr},
  };
  // Has to come before the table is registered; the same pair gives "Weapon_Bow" in the loop
  // below.
  EXPECT_EQ(config->GetMileStoneImg(3, 7), nullptr) << "without the weapon table there are no weapon icons";
  auto weapons = std::make_shared<FakeWeaponImages>();
  // Registered by bare pointer, so the shared_ptr must stay alive while icons are looked up; Reset
  // comes before it leaves scope.
  RootServices::Get().Register<IWeaponImageTable>(weapons.get());
  for (const Case& c : cases) {
    const engine::Sprite* icon = config->GetMileStoneImg(c.type, c.index);
    if (c.sprite == nullptr) {
      EXPECT_EQ(icon, nullptr) << "type " << c.type << " index " << c.index;
    } else {
      ASSERT_NE(icon, nullptr) << "type " << c.type << " index " << c.index;
      EXPECT_EQ(icon->name, c.sprite);
    }
  }
  // The list cannot be empty here, since the icon for weapon 7 depends on the table having been
  // asked.
  for (const auto& [weapon, level] : weapons->asked) EXPECT_EQ(level, 1) << "weapon " << weapon;
  RootServices::Get().Reset();
}

}  // namespace
}  // namespace Quorvane
