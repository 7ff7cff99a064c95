#pragma once
// The game's one shared source of random numbers: a Mersenne Twister seeded from the system at first use
// (the seed is logged, so a run can be replayed) or with Seed in tests. Ranges are mapped from the raw
// 32-bit draws by our own code rather than std distributions, so a seed gives the same numbers with every
// standard library. Safe to call from any thread.

#include <cstdint>

namespace engine {

class Random final {
 public:
  static void Seed(uint32_t seed);
  // An int in [min, max); min when min >= max.
  static int Range(int min, int max);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();
};

}  // namespace engine
