// Pictures of a run as a player sees it, drawn by the software renderer the app's --screenshot uses: the
// lobby, stage 1's first night with the bag open, a day wave, the supply pick, the wave shop, the revival
// offer, the won and the lost result, and a boss wave. Each state is reached the way the game reaches it (a
// booted game, a save, a popup opened through the battle's bag screens as the wave director opens it), and
// each picture is checked for what must be drawn on it. The PNGs go to $DUNECRAWL_SCREENSHOTS when it is
// set (to look at them), else to a temporary folder.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "battle/BattleServices.h"
#include "battle/BossHpProgress.h"
#include "battle/EnemyUnitBase.h"
#include "battle/IBagScreens.h"
#include "battle/InGameEnemyHpProgress.h"
#include "battle/InGameHpProgress.h"
#include "battle/InGamePlayer.h"
#include "core/Config.h"
#include "core/GameRoot.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/backend/Screenshot.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempAssets.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane {
namespace {

using test::GameSession;
using test::RunScreen;
using test::ScriptedPlayer;

constexpr int kStageFrames = 60 * 60 * 5;  // a stage plays in minutes of game time; five are the cap

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr uint32_t kBackground = 0x1E1E3C;
constexpr uint32_t kPanel = 0x2E2A4A;
constexpr uint32_t kBarFill = 0xE05050;  // an enemy's health
// The top of the bag's panel, in reference pixels from the bottom, by day and lowered (a 9-tile board).
constexpr float kDayPanelTop = 1010;
constexpr float kClosedPanelTop = 525;

// A box on the picture in reference pixels, y up as the UI counts.
struct Box {
  float x0, y0, x1, y1;
};

Box Around(engine::Vec2 centre, float halfWidth, float halfHeight) {
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

// The box a shown UI object covers on a screen canvas.
std::optional<Box> BoxOf(const engine::GameObject* object) {
  if (object == nullptr) return std::nullopt;
  const auto* rt = dynamic_cast<const engine::RectTransform*>(object->transform());
  if (rt == nullptr) return std::nullopt;
  const engine::Rect r = rt->GetWorldRect();
  return Box{r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

// Inside the picture above bottom, margin away from its other edges.
bool OnScreen(engine::Vec2 p, float bottom = 0, float margin = 0) {
  return p.x >= margin && p.x <= engine::Screenshot::kWidth - margin && p.y >= bottom &&
         p.y <= engine::Screenshot::kHeight - margin;
}

uint32_t Rgb(const SDL_Surface& s, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + 4 * x;
  return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

template <typename F>
void ForEachPixel(const SDL_Surface& s, const Box& b, F&& f) {
  const int x0 = std::max(0, static_cast<int>(b.x0)), x1 = std::min(s.w, static_cast<int>(b.x1));
  const int top = std::max(0, static_cast<int>(engine::Screenshot::kHeight - b.y1));
  const int bottom = std::min(s.h, static_cast<int>(engine::Screenshot::kHeight - b.y0));
  for (int y = top; y < bottom; ++y) {
    for (int x = x0; x < x1; ++x) f(Rgb(s, x, y));
  }
}

// Pixels in the box of that colour.
int CountOf(const SDL_Surface& s, const Box& b, uint32_t rgb) {
  int n = 0;
  ForEachPixel(s, b, [&](uint32_t p) { n += p == rgb ? 1 : 0; });
  return n;
}

// Pixels in the box that are not of that colour.
int OtherThan(const SDL_Surface& s, const Box& b, uint32_t rgb) {
  int n = 0;
  ForEachPixel(s, b, [&](uint32_t p) { n += p != rgb ? 1 : 0; });
  return n;
}

// How many different colours the box shows: a flat fill shows one.
size_t Colours(const SDL_Surface& s, const Box& b) {
  std::set<uint32_t> seen;
  ForEachPixel(s, b, [&](uint32_t p) { seen.insert(p); });
  return seen.size();
}

class RunScreenshots : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const {
    const char* env = std::getenv("DUNECRAWL_SCREENSHOTS");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env) : shots.path();
  }

  // Writes the frame as <name>.png and reads it back. No shown label may show a raw text key.
  Surface Shoot(const std::string& name) {
    for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
      EXPECT_FALSE(label->text.starts_with("str_"))
          << name << ": " << label->gameObject()->Path() << " shows the key " << label->text;
    }
    std::filesystem::create_directories(Folder());
    const std::string path = (Folder() / (name + ".png")).string();
    EXPECT_TRUE(engine::Screenshot::Write(path, engine::Color{0x1E / 255.0f, 0x1E / 255.0f, 0x3C / 255.0f, 1}));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return Surface(nullptr, SDL_FreeSurface);
    Surface surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return surface;
  }

  // The object is shown on screen and something other than the background is drawn over it.
  static void ExpectDrawn(const SDL_Surface& s, const engine::GameObject* object, std::string_view what) {
    SCOPED_TRACE(std::string(what));
    const std::optional<Box> box = BoxOf(object);
    ASSERT_TRUE(box) << "not shown";
    EXPECT_TRUE(OnScreen({box->x0, box->y0}) && OnScreen({box->x1, box->y1})) << "not wholly on screen";
    const float area = (box->x1 - box->x0) * (box->y1 - box->y0);
    EXPECT_GT(area, 100) << "too small to see";
    EXPECT_GT(OtherThan(s, *box, kBackground), area / 2) << "nothing drawn where it is";
  }
  static void ExpectDrawn(const SDL_Surface& s, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) ExpectDrawn(s, ScriptedPlayer::Find(name), name);
  }

  // The boot's loading cover is up.
  static bool Loading() {
    const engine::GameObject* cover = ScriptedPlayer::Find("LoadingBasic");
    return cover != nullptr && cover->GetChild(0) != nullptr && cover->GetChild(0)->activeInHierarchy();
  }
  static int32_t Wave() {
    UserDataSystem* store = GameSession::userData();
    return store != nullptr && store->CurMode() != nullptr ? store->CurMode()->StageData().WaveIdxProperty.Value() : 0;
  }
  // Living enemies seen above that screen height.
  static std::vector<EnemyUnitBase*> EnemiesAbove(float bottom) {
    std::vector<EnemyUnitBase*> seen;
    for (EnemyUnitBase* e : engine::FindObjectsOfType<EnemyUnitBase>()) {
      const std::optional<engine::Vec2> at = ScriptedPlayer::ScreenPoint(*e->gameObject());
      if (e->Hp() > 0 && at && OnScreen(*at, bottom + 50, 50)) seen.push_back(e);
    }
    return seen;
  }
  static EnemyUnitBase* Boss() {
    for (EnemyUnitBase* e : engine::FindObjectsOfType<EnemyUnitBase>()) {
      if (e->IsBoss() && e->Hp() > 0) return e;
    }
    return nullptr;
  }
  template <typename T>
  static std::vector<T*> ShownBars() {
    std::vector<T*> shown;
    for (T* bar : engine::FindObjectsOfType<T>()) {
      if (!bar->isHide) shown.push_back(bar);
    }
    return shown;
  }

  engine::test::TempDir shots;
  engine::test::TempDir data;
};

// A new player's first run played by the scripted player through the real screens, photographed on the way:
// the first night with the bag, a day wave, the supply pick and the wave shop when the run brings them, the
// won result and the lobby it returns to; then stage 2 lost on purpose, through the revival offer, to the
// lost result.
TEST_F(RunScreenshots, ARunFromTheFirstNightToTheLobbyAndARunLostThroughTheRevival) {
  GameSession session({data.path(), 1});
  ScriptedPlayer player(session.engine());
  auto log = [&player] { return player.lastError() + "\n" + player.StepLogText(); };

  ASSERT_TRUE(player.PlayUntil(RunScreen::Night, kStageFrames)) << "the tutorial closes on the bag\n" << log();
  player.Seconds(1.5);  // the bag rises over 1 s
  Surface night = Shoot("night");
  ASSERT_TRUE(night) << IMG_GetError();
  ExpectDrawn(*night, {"NightSkipBtn", "SellBtn"});
  ExpectDrawn(*night, ScriptedPlayer::Board()->gameObject(), "the board");
  const std::vector<MergeWeaponComponent*> pieces = ScriptedPlayer::Tray()->TrayPieces();
  EXPECT_EQ(pieces.size(), 3u) << "the tutorial's pieces wait in the tray";
  for (const MergeWeaponComponent* piece : pieces) {
    const std::optional<engine::Vec2> at = ScriptedPlayer::ScreenPoint(*piece->gameObject());
    ASSERT_TRUE(at && OnScreen(*at)) << piece->gameObject()->Path();
    EXPECT_GT(OtherThan(*night, Around(*at, 40, 40), kPanel), 3000) << "a tray piece is drawn";
  }

  ASSERT_TRUE(player.PlayUntil([] { return !EnemiesAbove(kDayPanelTop).empty(); }, kStageFrames))
      << "the first wave walks into the strip above the bag\n"
      << log();
  player.Seconds(1.5);  // further in, under fire
  ASSERT_FALSE(EnemiesAbove(kDayPanelTop).empty());
  Surface day = Shoot("day");
  ASSERT_TRUE(day);
  EXPECT_GT(Colours(*day, Box{0, kDayPanelTop, 750, 1334}), 3u) << "the battlefield is more than a flat colour";
  for (const EnemyUnitBase* enemy : EnemiesAbove(kDayPanelTop)) {
    const engine::Vec2 at = *ScriptedPlayer::ScreenPoint(*enemy->gameObject());
    EXPECT_GE(Colours(*day, Around(at, 25, 25)), 2u) << "an enemy is drawn where it walks";
  }
  // The run's money (a sale, a kill's drop) flies to the bag's counter, not to the corner of the screen.
  const engine::GameObject* moneyIcon = ScriptedPlayer::Find("MoneyIcon");
  ASSERT_NE(moneyIcon, nullptr);
  const engine::Vec3 landing = GameSession::root()->GetRewardEndPos(static_cast<int>(Config::RewardType::Currency),
                                                                    static_cast<int>(Config::CurrencyID::Money), false);
  EXPECT_EQ(landing, moneyIcon->transform()->position());

  // The card picks as the run brings them, then the result. Stage 1 ends before the wave shop's fifth
  // wave, so a later night opens it through the battle's bag screens as the wave director does.
  bool supplyShot = false, shopShot = false;
  while (true) {
    ASSERT_TRUE(player.PlayUntil(
        [&] {
          const RunScreen now = player.Screen();
          return now == RunScreen::Result || (now == RunScreen::Supplies && !supplyShot) ||
                 (now == RunScreen::WaveShop && !shopShot) || (now == RunScreen::Night && !shopShot && Wave() >= 2);
        },
        kStageFrames))
        << log();
    if (player.Screen() == RunScreen::Result) break;
    if (player.Screen() == RunScreen::Night) {
      BattleServices::Get().Service<IBagScreens>().OpenWaveShop([] {});
      ASSERT_TRUE(player.RunUntil([&] { return player.Screen() == RunScreen::WaveShop; }, 120));
    }
    player.Seconds(1.0);  // the popup's show
    if (player.Screen() == RunScreen::Supplies) {
      Surface supply = Shoot("supply");
      ASSERT_TRUE(supply);
      ExpectDrawn(*supply, {"PopupSuppliesSelected/Panel/Card0", "PopupSuppliesSelected/Panel/Card1",
                            "PopupSuppliesSelected/Panel/Card2"});
      supplyShot = true;
    } else {
      Surface shop = Shoot("wave-shop");
      ASSERT_TRUE(shop);
      ExpectDrawn(*shop, {"PopupWaveShop/WaveShopPanel/Panel/Card1", "PopupWaveShop/WaveShopPanel/Panel/Card2",
                          "PopupWaveShop/WaveShopPanel/Panel/Card3", "PopupWaveShop/WaveShopPanel/Panel/StartBtn"});
      shopShot = true;
    }
  }
  EXPECT_TRUE(supplyShot) << "stage 1 brings a supply pick";
  EXPECT_TRUE(shopShot);
  player.Seconds(2.0);  // the result's count-ups
  Surface won = Shoot("result");
  ASSERT_TRUE(won);
  ExpectDrawn(*won, {"PopupStageResult/Panel/SuccessObj", "PopupStageResult/Panel/RewardBtn"});

  ASSERT_TRUE(player.PlayUntil(RunScreen::Lobby, kStageFrames)) << log();
  ASSERT_TRUE(player.PlayUntil([] { return !Loading(); }, 600));
  player.Seconds(1.5);  // the fade
  Surface lobby = Shoot("lobby");
  ASSERT_TRUE(lobby);
  ExpectDrawn(*lobby, {"PageLobbyBattle/StartBtn", "PageLobbyBattle/StateBtn", "PageLobbyBattle/OptionBtn"});

  player.policy.placePieces = false;  // every piece is sold: stage 2 is lost
  ASSERT_TRUE(player.PlayUntil(RunScreen::Revival, kStageFrames)) << log();
  player.Seconds(1.0);
  Surface revival = Shoot("revival");
  ASSERT_TRUE(revival);
  ExpectDrawn(*revival, {"PopupRevival/Panel/FreeBtn", "PopupRevival/Panel/TimeSlider"});
  ASSERT_TRUE(player.PlayUntilResult(kStageFrames)) << log();
  player.Seconds(2.0);
  Surface lost = Shoot("result-lost");
  ASSERT_TRUE(lost);
  ExpectDrawn(*lost, {"PopupStageResult/Panel/FailedObj", "PopupStageResult/Panel/RewardBtn"});
}

// A returning player's save: stage 1 played once, so the start-up opens the lobby.
UserDataSample Returning(int32_t newestStage) {
  UserDataSample s;
  s.money = "0";
  s.mineral = "0";
  s.optiondata = UserDataSample::Option{};
  s.optiondata->language = "en";
  s.ingamedata = UserDataSample::InGame{};
  s.stageidx = newestStage;
  s.recordcount.push_back({Config::NameOf(Config::RecordCountKeys::FirstStartBattleCount), 1});
  return s;
}

void WriteSave(const std::filesystem::path& dir, const UserDataSample& sample) {
  std::filesystem::create_directories(dir);
  const std::vector<uint8_t> bytes = sample.Build();
  std::ofstream(dir / "Master.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(RunScreenshots, ABossWaveShowsTheEnemiesBarsThePlayersBarAndTheBossBar) {
  // An unfinished run of stage 3, the boss stage, saved at its last wave.
  UserDataSample save = Returning(3);
  UserDataSample::InGame run;
  run.isstart = true;
  run.startstageidx = 3;
  run.startwaveidx = 8;
  // A board that lets the player live to see the boss, and the wave's enemies live long enough to be seen
  // hit: with the spitters now stopping inside the pieces' reach, a stronger board clears them all before
  // the boss walks in.
  run.ingameweapondatas = {{2, 5, 2}};
  run.ingamefooddatas = {{1, 5}, {6, 5}};  // attack and health
  save.ingamedata = run;
  WriteSave(data.path(), save);
  GameSession session({data.path(), 1});
  ScriptedPlayer player(session.engine());
  ASSERT_TRUE(player.RunUntil([] { return ScriptedPlayer::Find("RestartBtn") != nullptr; }, 1200))
      << "the unfinished run is offered";
  player.Seconds(1.0);
  ASSERT_TRUE(player.Click("RestartBtn")) << player.lastError();
  ASSERT_TRUE(player.RunUntil([] { return Boss() != nullptr; }, 60 * 120)) << "the last wave's boss comes";
  // The player lowers the bag to watch the whole battlefield.
  ASSERT_TRUE(player.Click("CloseBagBtn")) << player.lastError();
  // The wave is hard for this board: when the player falls, he takes the free revival, as a player would.
  auto inView = [] {
    const EnemyUnitBase* boss = Boss();
    const std::optional<engine::Vec2> at = boss ? ScriptedPlayer::ScreenPoint(*boss->gameObject()) : std::nullopt;
    const InGamePlayer* hero = engine::FindObjectOfType<InGamePlayer>();
    return at && OnScreen(*at, kClosedPanelTop, 140) && hero != nullptr && hero->ShownHp() > 0 &&
           !ShownBars<InGameEnemyHpProgress>().empty();
  };
  bool seen = false;
  for (int frame = 0; frame < 60 * 60 && !seen; ++frame) {
    if (ScriptedPlayer::Find("FreeBtn") != nullptr) {
      player.Seconds(1.0);  // the offer's buttons unlock after its show
      ASSERT_TRUE(player.Click("FreeBtn")) << player.lastError();
    }
    seen = inView();
    if (!seen) player.Frames(1);
  }
  ASSERT_TRUE(seen) << "the boss walks in while the player lives and the enemies are hit";
  player.Seconds(0.2);  // the trailing sliders move

  Surface shot = Shoot("battle_boss");
  ASSERT_TRUE(shot);
  ExpectDrawn(*shot, {"BossHpProgress"});
  const std::vector<InGameHpProgress*> own = ShownBars<InGameHpProgress>();
  ASSERT_EQ(own.size(), 1u) << "the player's bar is shown";
  const std::optional<engine::Vec2> ownAt = ScriptedPlayer::ScreenPoint(*own[0]->gameObject());
  ASSERT_TRUE(ownAt && OnScreen(*ownAt, kClosedPanelTop)) << "the player's bar is above the lowered bag";
  EXPECT_GE(Colours(*shot, Around(*ownAt, 40, 8)), 3u) << "the player's bar is drawn";
  int drawnEnemyBars = 0;
  for (const InGameEnemyHpProgress* bar : ShownBars<InGameEnemyHpProgress>()) {
    const std::optional<engine::Vec2> at = ScriptedPlayer::ScreenPoint(*bar->gameObject());
    if (at && OnScreen(*at, kClosedPanelTop) && CountOf(*shot, Around(*at, 60, 8), kBarFill) > 100) ++drawnEnemyBars;
  }
  EXPECT_GE(drawnEnemyBars, 1) << "enemies show their bars once hit";
}

// A returning player opens the settings from the lobby and the language list: every language reads on its
// item, and the list leaves the restore button uncovered.
TEST_F(RunScreenshots, TheSettingsLanguageListOpenFromTheLobby) {
  WriteSave(data.path(), Returning(2));
  GameSession session({data.path(), 1});
  ScriptedPlayer player(session.engine());
  ASSERT_TRUE(player.RunUntil([] { return ScriptedPlayer::Find("PageLobbyBattle/OptionBtn") != nullptr; }, 1200))
      << "the lobby opens";
  ASSERT_TRUE(player.PlayUntil([] { return !Loading(); }, 600));
  player.Seconds(1.5);  // the fade
  ASSERT_TRUE(player.Click("PageLobbyBattle/OptionBtn")) << player.lastError();
  ASSERT_TRUE(
      player.RunUntil([] { return ScriptedPlayer::Find("PopupOption/Panel/LanguageRow/Dropdown") != nullptr; }, 300))
      << "the settings open";
  player.Seconds(1.0);
  ASSERT_TRUE(player.Click("PopupOption/Panel/LanguageRow/Dropdown")) << player.lastError();
  player.Frames(3);
  ASSERT_NE(ScriptedPlayer::Find("Dropdown List"), nullptr) << "the list is open";
  Surface shot = Shoot("settings-language-list");
  ASSERT_TRUE(shot);
  ExpectDrawn(*shot, {"PopupOption/Panel/RestoreBtn"});
  for (const char* item : {"Dropdown List/Item 0", "Dropdown List/Item 1", "Dropdown List/Item 2"}) {
    const engine::GameObject* object = ScriptedPlayer::Find(item);
    ASSERT_NE(object, nullptr) << item;
    ExpectDrawn(*shot, object, item);
    const std::optional<Box> box = BoxOf(object);
    ASSERT_TRUE(box);
    EXPECT_GE(Colours(*shot, *box), 3u) << item << ": its label shows on its background";
  }
}

}  // namespace
}  // namespace Quorvane
