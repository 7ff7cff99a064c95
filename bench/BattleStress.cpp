#include "bench/BattleStress.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "battle/EnemyUnitBase.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "bench/BenchFigures.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "data/EquipWeaponData.h"
#include "data/IUserDataMode.h"
#include "data/InGamePlayerData.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"

namespace Quorvane::bench {
namespace {

using test::GameSession;
using test::ScriptedPlayer;

// The stress board: single shots, knock-back, bombs, slows, poison, an area piece and the far-target
// shot, every one at its first level.
constexpr int32_t kStressPieces[] = {1, 2, 3, 7, 8, 9, 16, 17};
constexpr const char* kStressCoolTime = "25";  // hundredths of a second; the shipped pieces wait 0.7 s and more
// Fast walkers, so that the crowd reaches the player's unit soon after the last spawn.
constexpr const char* kStressEnemySpeed = "150";
constexpr double kWarmUpSeconds = 5;  // after the last spawn, at the fixed step
// Walkers, spitters (which throw), runners and tanks; the spitters are the most common so that the enemies'
// projectiles are many. Menders are left out: each heals every enemy within its radius, so a crowd of
// menders costs the square of its size by the game's own rule.
constexpr const char* kStressEnemyList = "1;4;2;4;3";
constexpr const char* kStressEnemyWeights = "3;4;1;1;1";
// Enough health that no enemy of the wave dies while it is measured (the wave's stat product stays far
// inside 32 bits), and no strength, so the player's unit lives through every blow and throw.
constexpr const char* kStressEnemyHp = "150000";

// One design table of the copy, edited in place by row key and column name.
class TableCopy {
 public:
  explicit TableCopy(std::filesystem::path path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    if (!lines_.empty()) header_ = Split(lines_.front());
  }

  // Sets `column` of the row whose leading cells are `key` ("7", or "7,1" for a weapon and its level).
  bool Set(const std::string& key, const std::string& column, const std::string& value) {
    const auto col = std::find(header_.begin(), header_.end(), column);
    if (col == header_.end()) return Fail(fmt::format("has no column {}", column));
    for (size_t i = 1; i < lines_.size(); ++i) {
      if (lines_[i].rfind(key + ",", 0) != 0) continue;
      std::vector<std::string> cells = Split(lines_[i]);
      const auto at = static_cast<size_t>(col - header_.begin());
      if (at >= cells.size()) return Fail(fmt::format("row {} has no cell for {}", key, column));
      cells[at] = value;
      lines_[i] = Join(cells);
      return true;
    }
    return Fail(fmt::format("has no row {}", key));
  }

  bool Save() const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines_) out << line << '\n';
    return static_cast<bool>(out) || Fail("could not be written");
  }

 private:
  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
  }
  static std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : ",") + cells[i];
    return line;
  }
  bool Fail(const std::string& why) const {
    std::fprintf(stderr, "stress stage: %s %s\n", path_.string().c_str(), why.c_str());
    return false;
  }

  std::filesystem::path path_;
  std::vector<std::string> lines_;
  std::vector<std::string> header_;
};

std::filesystem::path ShippedAssets() {
  if (const char* env = std::getenv("DUNECRAWL_ASSETS"); env != nullptr && *env != '\0') return env;
  return DUNECRAWL_SOURCE_ASSETS;
}

InGameBattle* Battle() {
  const GameRoot* root = GameSession::root();
  const InGameSystem* host = root != nullptr ? root->Get<InGameSystem>() : nullptr;
  const InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  return mode != nullptr && mode->stage.Get() != nullptr ? mode->stage.Get()->GetBattle() : nullptr;
}

IUserDataMode* Mode() {
  UserDataSystem* store = GameSession::userData();
  return store != nullptr ? store->CurMode() : nullptr;
}

int AliveEnemies(const InGameBattle& battle) {
  int alive = 0;
  for (const auto& ref : battle.GetActiveEnemyUnitList()) {
    const EnemyUnitBase* unit = ref.Get();
    if (unit != nullptr && unit->gameObject()->activeSelf() && !unit->IsDeath()) ++alive;
  }
  return alive;
}

// Enemies swinging or throwing at the player's unit.
int Engaged(const InGameBattle& battle) {
  int n = 0;
  for (const auto& ref : battle.GetActiveEnemyUnitList()) {
    const EnemyUnitBase* unit = ref.Get();
    if (unit != nullptr && unit->CurState == EnemyUnitBase::UnitState::Attack) ++n;
  }
  return n;
}

size_t Flying(const std::vector<engine::Ref<engine::GameObject>>& pool) {
  size_t n = 0;
  for (const auto& ref : pool) {
    const engine::GameObject* object = ref.Get();
    if (object != nullptr && object->activeSelf()) ++n;
  }
  return n;
}

// Steps until the stage is on and the wave director is there; false after 60 s of game time.
bool BootToStage(ScriptedPlayer& player, double step) {
  return player.RunUntil(
      [] {
        const IUserDataMode* mode = Mode();
        return GameSession::booted() && mode != nullptr && Battle() != nullptr &&
               mode->StageData().IsStartBattle.Value();
      },
      static_cast<int>(60.0 / step));
}

// Folders removed when the run that made them ends, however it ends.
struct TempFolders {
  std::vector<std::filesystem::path> paths;
  ~TempFolders() {
    std::error_code ec;
    for (const auto& p : paths) std::filesystem::remove_all(p, ec);
  }
};

void SetLogLevel(const StressOptions& o) {
  engine::LogLevel level = engine::LogLevel::Warning;
  engine::Log::ParseLevel(o.logLevel, level);
  engine::Log::SetLevel(level);
}

struct CountFigures {
  int enemies = 0;
  bool reached = false;
  int aliveMin = 0;
  double aliveMean = 0;
  double engagedMean = 0;
  size_t enemyProjectiles = 0;
  size_t playerProjectiles = 0;
  size_t effects = 0;
  size_t routines = 0;
  int spawnFrames = 0;
  FrameCost cost;
};

CountFigures PlayCount(const StressOptions& o, int enemies) {
  CountFigures figures;
  figures.enemies = enemies;
  const std::string tag = fmt::format("dunecrawl-stress-{}-{}-{}", o.seed, enemies, std::random_device{}());
  const std::filesystem::path assets = std::filesystem::temp_directory_path() / (tag + "-assets");
  const std::filesystem::path data = std::filesystem::temp_directory_path() / (tag + "-data");
  const TempFolders cleanup{{assets, data}};
  if (!WriteStressAssets(ShippedAssets(), assets, enemies)) return figures;

  test::GameSessionOptions sessionOptions(data, o.seed);
  sessionOptions.assetsDir = assets.string();
  GameSession session(sessionOptions);
  ScriptedPlayer player(session.engine(), o.step);
  std::vector<double> costs;
  player.onFrame = [&costs](double seconds) { costs.push_back(seconds); };

  if (!BootToStage(player, o.step)) {
    std::printf("stress %d: the stage did not start within 60 s of game time\n", enemies);
    return figures;
  }
  InGameBattle& battle = *Battle();
  IUserDataMode& mode = *Mode();
  if (auto* speed = GameSession::root()->Get<GameSpeedSystem>()) speed->CurGameSpeedValue.SetValue(3.0f);
  auto& board = mode.BagData().EquipWeaponList;
  board.Clear();
  int32_t order = 0;
  for (int32_t piece : kStressPieces) {
    board.Add(std::make_shared<EquipWeaponData>(piece, 1, order, &mode.InGamePlayerData()));
    ++order;
  }
  // The night before the wave is passed by the wave director's own wave start, the call the bag's night
  // skip makes: the stress run needs the day, not the bag.
  battle.NextStartWave();

  const int spawnCap = enemies * 3 + static_cast<int>(20.0 / o.step);
  const bool all = player.RunUntil(
      [&] { return battle.UnitCount <= 0 && battle.PendingEnemyCount() == 0 && AliveEnemies(battle) >= enemies; },
      spawnCap);
  figures.spawnFrames = static_cast<int>(costs.size());
  if (!all) {
    std::printf("stress %d: only %d enemies alive after %d frames\n", enemies, AliveEnemies(battle), spawnCap);
    return figures;
  }

  // The last enemies walk up before the measurement: it is of the whole crowd at the player.
  player.Seconds(kWarmUpSeconds);
  costs.clear();
  const int frames = std::max(1, static_cast<int>(o.measureSeconds / o.step));
  figures.aliveMin = enemies;
  double aliveSum = 0;
  double engagedSum = 0;
  for (int frame = 0; frame < frames; ++frame) {
    player.Frames(1);
    const int alive = AliveEnemies(battle);
    figures.aliveMin = std::min(figures.aliveMin, alive);
    aliveSum += alive;
    figures.enemyProjectiles = std::max(figures.enemyProjectiles, Flying(battle.EnemyActiveBulletList));
    figures.playerProjectiles = std::max(figures.playerProjectiles, Flying(battle.PlayerActiveBulletList));
    if (const auto* effects = GameSession::root()->Get<EffectSystem>())
      figures.effects = std::max(figures.effects, effects->HandedOutCount());
    figures.routines = std::max(figures.routines, session.engine().routines().RunningCount());
    engagedSum += Engaged(battle);
  }
  figures.aliveMean = aliveSum / frames;
  figures.engagedMean = engagedSum / frames;
  figures.cost = Summarise(costs);
  figures.reached = true;
  if (mode.InGamePlayerData().CurHp.Value() <= 0) std::printf("stress %d: the player's unit died\n", enemies);
  return figures;
}

}  // namespace

int AliveEnemyCount() {
  const InGameBattle* battle = Battle();
  return battle != nullptr ? AliveEnemies(*battle) : 0;
}

bool WriteStressAssets(const std::filesystem::path& shipped, const std::filesystem::path& to, int enemies) {
  std::error_code ec;
  std::filesystem::create_directories(to, ec);
  std::filesystem::copy(shipped, to, std::filesystem::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "stress stage: the assets at %s could not be copied: %s\n", shipped.string().c_str(),
                 ec.message().c_str());
    return false;
  }
  const std::filesystem::path tables = to / "tables";
  TableCopy stages(tables / "StageInfo.csv");
  bool ok = stages.Set("1", "unit_index", kStressEnemyList) && stages.Set("1", "wave_count", "1") &&
            stages.Set("1", "boss_idx", "-1") && stages.Set("1", "boss_middle_idx", "0") && stages.Save();
  TableCopy waves(tables / "WaveInfo.csv");
  ok = ok && waves.Set("1", "unit_appear", kStressEnemyWeights) &&
       waves.Set("1", "unit_count", std::to_string(enemies)) && waves.Save();
  TableCopy enemyRows(tables / "EnemyInfo.csv");
  for (const char* enemy : {"1", "2", "3", "4"}) {
    ok = ok && enemyRows.Set(enemy, "hp_value", kStressEnemyHp) && enemyRows.Set(enemy, "power_value", "0") &&
         enemyRows.Set(enemy, "move_speed", kStressEnemySpeed);
  }
  ok = ok && enemyRows.Save();
  TableCopy defines(tables / "Define.csv");
  ok = ok && defines.Set("enemy_appear_min_time", "value", "0") && defines.Set("enemy_appear_max_time", "value", "0") &&
       defines.Save();
  TableCopy weapons(tables / "WeaponInfo.csv");
  for (int32_t piece : kStressPieces) ok = ok && weapons.Set(fmt::format("{},1", piece), "cooltime", kStressCoolTime);
  return ok && weapons.Save();
}

int RunStress(const StressOptions& o) {
  SetLogLevel(o);
  std::printf("battle bench: stress, seed %u, step %.4f s, game speed 3, %zu enemy counts, %.1f s measured each\n",
              o.seed, o.step, o.enemies.size(), o.measureSeconds);
  const auto wallStart = std::chrono::steady_clock::now();
  std::vector<CountFigures> all;
  bool ok = true;
  for (int enemies : o.enemies) {
    CountFigures f = PlayCount(o, enemies);
    ok = ok && f.reached;
    if (!f.reached) continue;
    std::printf(
        "stress %4d enemies: alive %.1f (least %d), at the player %.1f, after %d spawn frames; projectiles enemy "
        "%zu, player %zu; effects %zu, routines %zu\n",
        enemies, f.aliveMean, f.aliveMin, f.engagedMean, f.spawnFrames, f.enemyProjectiles, f.playerProjectiles,
        f.effects, f.routines);
    std::printf("stress %4d enemies: frame cost: mean %.4f ms, p99 %.4f ms, max %.4f ms; %.2f us per enemy\n", enemies,
                f.cost.mean * 1e3, f.cost.p99 * 1e3, f.cost.max * 1e3, f.cost.mean * 1e6 / f.aliveMean);
    all.push_back(f);
  }
  // The cost that each enemy added between two counts: flat when the frame grows linearly with the count.
  for (size_t i = 1; i < all.size(); ++i) {
    const double more = all[i].aliveMean - all[i - 1].aliveMean;
    if (more <= 0) continue;
    std::printf("growth %d -> %d enemies: %.2f us a frame per added enemy\n", all[i - 1].enemies, all[i].enemies,
                (all[i].cost.mean - all[i - 1].cost.mean) * 1e6 / more);
  }
  std::printf("end: %s\n", ok ? "every count reached its enemies" : "a count did not reach its enemies");
  std::printf("wall %.3f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
  std::printf("peak memory: %.1f MiB\n", PeakMemoryMiB());
  return ok ? 0 : 1;
}

}  // namespace Quorvane::bench
