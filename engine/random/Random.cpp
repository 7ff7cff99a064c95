#include "engine/random/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "engine/log/Log.h"

namespace engine {

namespace {

struct Source {
  std::mutex mutex;
  std::mt19937 engine;
  bool seeded = false;
};

Source& Shared() {
  static Source source;
  return source;
}

uint32_t Draw(Source& s) {
  if (!s.seeded) {
    uint32_t seed = std::random_device{}();
    s.engine.seed(seed);
    s.seeded = true;
    Log::Info("Random: seeded with {}", seed);
  }
  return static_cast<uint32_t>(s.engine());
}

}  // namespace

void Random::Seed(uint32_t seed) {
  Source& s = Shared();
  std::lock_guard lock(s.mutex);
  s.engine.seed(seed);
  s.seeded = true;
  Log::Info("Random: seeded with {}", seed);
}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  // The span fits in 32 bits even for the whole int range; draws past the last whole multiple of the span
  // are redrawn so that every value is equally likely.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  Source& s = Shared();
  std::lock_guard lock(s.mutex);
  uint64_t draw = Draw(s);
  while (draw >= limit) draw = Draw(s);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  const double t = Value();
  const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
  // Rounding to float could step just past an end.
  return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

float Random::Value() {
  Source& s = Shared();
  std::lock_guard lock(s.mutex);
  return static_cast<float>(static_cast<double>(Draw(s)) / 4294967295.0);
}

}  // namespace engine
