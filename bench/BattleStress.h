#pragma once
// The battle benchmark's stress mode: a synthetic stage of many enemies at once against a board of fast
// weapons at game speed 3, played by the real battle code from a copy of the shipped assets whose tables
// are rewritten for it. Each enemy count is booted in its own session and measured once all of its
// enemies are alive, so the figures show how a frame's cost grows with the count.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane::bench {

struct StressOptions {
  uint32_t seed = 1;
  double step = 1.0 / 60.0;
  std::vector<int> enemies{50, 100, 200, 400};
  double measureSeconds = 10;  // frames measured with every enemy alive, in seconds at the fixed step
  std::string logLevel = "warning";
};

// A copy of the assets at `shipped` in `to` whose stage 1 is one wave of `enemies` fast enemies that spawn
// one a frame, take no player's life and outlive the measurement, with the stress board's pieces firing
// every 0.25 s. False, with the reason on stderr, when a table lacks a row or column the rewrite needs.
bool WriteStressAssets(const std::filesystem::path& shipped, const std::filesystem::path& to, int enemies);

// The enemies alive in the running battle; 0 while there is none.
int AliveEnemyCount();

// Plays each count and prints its figures and a summary; 0 when every count reached its enemies.
int RunStress(const StressOptions& options);

}  // namespace Quorvane::bench
