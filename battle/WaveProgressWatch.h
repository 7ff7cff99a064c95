#pragma once
// The wave director's last guard against a day that never ends. A wave ends when its last enemy dies; an
// enemy that can neither reach the player's unit nor be reached by its pieces (a bug, or a table that lets
// an enemy stand still, walk away or wait for ever to spawn) would keep the day going for good. The watch
// is told, every frame of a wave, what moves a wave towards its end (spawns left and being built, kills, the
// enemies alive and their health with shields) and answers once none of it has moved for
// kNoProgressSeconds of game time. Paused frames (a popup stops the game's clock) count nothing.
//
// It is the last guard, not a rule of the game: a shipped wave never trips it (the battle benchmark reports
// the longest stretch of each run without progress).

#include <cstdint>

namespace Quorvane {

class WaveProgressWatch final {
 public:
  // Game seconds without progress after which a wave is given up. A constant, not a table value: it guards
  // against broken tables, so no table may turn it off. The shipped waves' longest stretch without any
  // spawn, kill or hit is about 19 s (every stage, seeds 1 to 5 of the battle benchmark): the walk of the
  // last enemies into the pieces' reach. This is several times that.
  static constexpr float kNoProgressSeconds = 90.0f;

  // What the director sees of its wave in one frame.
  struct Sample {
    int32_t toSpawn = 0;   // regular enemies not yet spawned
    int32_t building = 0;  // enemies whose templates are still being built
    int32_t alive = 0;     // enemies alive
    int32_t kills = 0;     // the wave's kill count
    double health = 0;     // the health and shields of the enemies alive, summed
  };

  // A new wave begins; the next Step is its first frame.
  void Start();
  void Stop() { running_ = false; }
  bool running() const { return running_; }

  // One frame of dt game seconds. Progress is any change of the counts or the enemies' health falling
  // below its lowest since the counts last changed (a mender healing its crowd back up is no progress).
  // True once the wave has gone kNoProgressSeconds without any.
  bool Step(float dt, const Sample& now);

  float SecondsWithoutProgress() const { return idle_; }
  // The longest stretch without progress of the current (or last) wave.
  float LongestWithoutProgress() const { return longest_; }

 private:
  bool running_ = false;
  bool first_ = true;
  Sample last_;
  double lowest_ = 0;
  float idle_ = 0;
  float longest_ = 0;
};

}  // namespace Quorvane
