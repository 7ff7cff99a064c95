#pragma once
// The game's one shared source of random numbers: a Mersenne Twister seeded from the system at first use
// (the seed is logged, so a run can be replayed) or with Seed in tests. Ranges are mapped from the raw
// 32-bit draws by our own code rather than std distributions, so a seed gives the same numbers with every
// standard library. Safe to call from any thread.

#include <cstdint>
#include <vector>

namespace engine {

class Random final {
 public:
  static void Seed(uint32_t seed);
  // The next raw 32-bit draws come from this list, in order, before the seeded source resumes: a replay
  // or a test can fix exactly what the game draws (Range(0, n) of a scripted v below n gives v).
  static void Script(std::vector<uint32_t> draws);
  // An int in [min, max); min when min >= max.
  static int Range(int min, int max);
  // An int64 in [min, max); min when min >= max. A span that fits 32 bits draws exactly as Range does.
  static int64_t Range64(int64_t min, int64_t max);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();
};

}  // namespace engine
