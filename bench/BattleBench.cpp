// The battle benchmark: boots the real game headless with the scripted player on a fixed step and plays
// a stage to its result, printing each wave (its day's game time, kills, money,
// health) and at the end the frame cost (mean, 99th percentile, maximum), the peak counts and the peak
// memory. Every figure can be repeated: the run depends only on its options. A later stage starts from the
// save of a player who won the stages before it, in the lobby.
//
//   dunecrawl_battle_bench --stage 1 --seed 7 --mode normal
//
// The stress mode plays a synthetic stage of many enemies at once at game speed 3 (BattleStress.h):
//
//   dunecrawl_battle_bench --mode stress --enemies 50,100,200,400

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bag/PopupStageResult.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameBullet.h"
#include "battle/InGameSystem.h"
#include "bench/BattleStress.h"
#include "bench/BenchFigures.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "data/IUserDataMode.h"
#include "data/InGamePlayerData.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

using Quorvane::bench::PeakMemoryMiB;
using Quorvane::test::GameSession;
using Quorvane::test::ScriptedPlayer;

struct Options {
  int stage = 1;
  uint32_t seed = 1;
  std::string mode = "normal";
  double step = 1.0 / 60.0;
  double maxGameSeconds = 900;
  std::string dataDir;  // empty: a fresh folder, removed afterwards
  std::string logLevel = "warning";
  bool steps = false;  // print the scripted player's step log at the end
  Quorvane::bench::StressOptions stress;
};

struct Peaks {
  int64_t enemies = 0;
  size_t projectiles = 0;
  size_t effects = 0;
  size_t routines = 0;
  float withoutProgress = 0;  // the longest stretch of a day without a spawn, kill or hit, game seconds
  int32_t stalledWaves = 0;   // waves the director gave up for making no progress
};

// The wave director of the run on, or null.
const Quorvane::InGameBattle* Director() {
  const Quorvane::GameRoot* root = GameSession::root();
  const Quorvane::InGameSystem* host = root != nullptr ? root->Get<Quorvane::InGameSystem>() : nullptr;
  const Quorvane::InGameBase* mode = host != nullptr ? host->GetInGame<Quorvane::InGameBase>() : nullptr;
  const Quorvane::InGameBaseStage* stage = mode != nullptr ? mode->stage.Get() : nullptr;
  return stage != nullptr ? stage->GetBattle() : nullptr;
}

Quorvane::IUserDataMode* Mode() {
  Quorvane::UserDataSystem* store = GameSession::userData();
  return store != nullptr ? store->CurMode() : nullptr;
}

// One line per finished day of a wave.
class WaveLog {
 public:
  void Sample(const Quorvane::IUserDataMode& mode) {
    const Quorvane::StageData& stage = mode.StageData();
    const int32_t wave = stage.WaveIdxProperty.Value();
    const bool night = stage.IsNightProperty.Value();
    const double now = engine::Time::time();
    if (wave != wave_) {
      wave_ = wave;
      dayStart_ = now;
      reported_ = false;
    }
    if (!night) return;
    if (reported_ || wave <= 0) return;
    reported_ = true;
    ++waves_;
    const Quorvane::InGamePlayerData& player = mode.InGamePlayerData();
    std::printf("wave %3d  day %7.2f s  kills %5d  money %8s  health %7.1f / %.1f\n", wave, now - dayStart_,
                stage.WaveDeathCountProerty.Value(), mode.Money().Value().ToString().c_str(), player.CurHp.Value(),
                player.StartHp.Value());
  }
  int waves() const { return waves_; }

 private:
  int32_t wave_ = -1;
  double dayStart_ = 0;
  bool reported_ = false;
  int waves_ = 0;
};

int Run(const Options& o) {
  engine::LogLevel level = engine::LogLevel::Warning;
  engine::Log::ParseLevel(o.logLevel, level);
  engine::Log::SetLevel(level);

  std::filesystem::path data = o.dataDir;
  const bool temporary = data.empty();
  if (temporary) {
    data =
        std::filesystem::temp_directory_path() / fmt::format("dunecrawl-bench-{}-{}", o.seed, std::random_device{}());
  }
  std::printf("battle bench: stage %d, seed %u, mode %s, step %.4f s\n", o.stage, o.seed, o.mode.c_str(), o.step);

  std::vector<double> frameCosts;
  Peaks peaks;
  int waves = 0;
  std::string ending = "the frame cap was reached";
  const auto wallStart = std::chrono::steady_clock::now();
  {
    Quorvane::test::GameSessionOptions options(data, o.seed);
    options.stagesWon = o.stage - 1;  // a later stage opens in the lobby, the ones before it won
    GameSession session(options);
    ScriptedPlayer player(session.engine(), o.step);

    const int bootCap = static_cast<int>(60.0 / o.step);
    if (!player.RunUntil([] { return GameSession::booted() && Mode() != nullptr; }, bootCap)) {
      std::printf("the game did not boot within 60 s of game time\n");
      return 1;
    }
    const int frameCap = static_cast<int>(o.maxGameSeconds / o.step);
    // A new player's boot goes straight into stage 1; a later stage's player boots into the lobby.
    if (Mode()->StageData().StageIdx != o.stage) {
      std::printf("the save opened stage %d, not stage %d\n", Mode()->StageData().StageIdx, o.stage);
      return 1;
    }
    frameCosts.clear();  // the boot is not the battle

    // Every frame is measured and sampled, also those the policy plays inside one of its steps.
    WaveLog log;
    player.onFrame = [&](double seconds) {
      frameCosts.push_back(seconds);
      const Quorvane::IUserDataMode* mode = Mode();
      if (mode == nullptr) return;
      log.Sample(*mode);
      peaks.enemies = std::max<int64_t>(peaks.enemies, Quorvane::bench::AliveEnemyCount());
      peaks.projectiles = std::max(peaks.projectiles, engine::FindObjectsOfType<Quorvane::InGameBullet>().size());
      if (auto* effects = GameSession::root()->Get<Quorvane::EffectSystem>()) {
        peaks.effects = std::max(peaks.effects, effects->HandedOutCount());
      }
      peaks.routines = std::max(peaks.routines, session.engine().routines().RunningCount());
      if (const Quorvane::InGameBattle* director = Director()) {
        peaks.withoutProgress = std::max(peaks.withoutProgress, director->ProgressWatch().SecondsWithoutProgress());
        peaks.stalledWaves = director->StalledWaveCount();
      }
    };
    if (player.PlayUntilResult(frameCap)) {
      const Quorvane::PopupStageResult* result = engine::FindObjectOfType<Quorvane::PopupStageResult>();
      const Quorvane::IUserDataMode* mode = Mode();
      ending = fmt::format("stage {} {} at wave {}", mode != nullptr ? mode->StageData().StartWaveStageIdx : 0,
                           result != nullptr && result->IsSuccess ? "won" : "lost",
                           mode != nullptr ? mode->StageData().WaveIdxProperty.Value() : 0);
    } else {
      ending = player.lastError();
    }
    player.onFrame = nullptr;
    if (o.steps) std::printf("%s", player.StepLogText().c_str());
    waves = log.waves();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (temporary) std::filesystem::remove_all(data);

  const Quorvane::bench::FrameCost cost = Quorvane::bench::Summarise(frameCosts);
  std::printf("end: %s after %d waves\n", ending.c_str(), waves);
  std::printf("frames %zu (%.1f s of game time at the fixed step), wall %.3f s\n", frameCosts.size(),
              static_cast<double>(frameCosts.size()) * o.step, wall);
  std::printf("frame cost: mean %.4f ms, p99 %.4f ms, max %.4f ms (budget 16.7 ms)\n", cost.mean * 1e3, cost.p99 * 1e3,
              cost.max * 1e3);
  std::printf("peaks: enemies alive %lld, projectiles %zu, effects %zu, routines %zu\n",
              static_cast<long long>(peaks.enemies), peaks.projectiles, peaks.effects, peaks.routines);
  std::printf("progress: longest day stretch without a spawn, kill or hit %.1f s, waves given up %d\n",
              peaks.withoutProgress, peaks.stalledWaves);
  std::printf("peak memory: %.1f MiB\n", PeakMemoryMiB());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Dunecrawl battle benchmark: a stage played by the scripted player at a fixed step."};
  app.add_option("--stage", o.stage, "Stage to play")->check(CLI::PositiveNumber);
  app.add_option("--seed", o.seed, "Random seed");
  app.add_option("--mode", o.mode, "normal or stress")->check(CLI::IsMember({"normal", "stress"}));
  app.add_option("--step", o.step, "Fixed frame step in seconds")->check(CLI::Range(0.001, 0.1));
  app.add_option("--max-seconds", o.maxGameSeconds, "Stop after this much game time")->check(CLI::PositiveNumber);
  app.add_option("--data-dir", o.dataDir, "Folder for the run's save (default: a fresh one, removed after)");
  app.add_option("--log-level", o.logLevel, "info, warning or error");
  app.add_flag("--steps", o.steps, "Print what the scripted player did, one line a step");
  app.add_option("--enemies", o.stress.enemies, "Stress: enemy counts, each played in its own run (50,100,200,400)")
      ->delimiter(',')
      ->check(CLI::Range(1, 2000));
  app.add_option("--measure-seconds", o.stress.measureSeconds, "Stress: frames measured with every enemy alive")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  if (o.mode == "stress") {
    o.stress.seed = o.seed;
    o.stress.step = o.step;
    o.stress.logLevel = o.logLevel;
    return Quorvane::bench::RunStress(o.stress);
  }
  return Run(o);
}
