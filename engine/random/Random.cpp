#include "engine/random/Random.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <random>

#include "engine/log/Log.h"

namespace engine {

namespace {

struct Source {
  std::mutex mutex;
  std::mt19937 engine;
  bool seeded = false;
  std::vector<uint32_t> script;  // scripted draws, consumed from the front
  size_t scriptPos = 0;
};

Source& Shared() {
  static Source source;
  return source;
}

uint32_t Draw(Source& s) {
  if (s.scriptPos < s.script.size()) return s.script[s.scriptPos++];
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
  s.script.clear();
  s.scriptPos = 0;
  Log::Info("Random: seeded with {}", seed);
}

void Random::Script(std::vector<uint32_t> draws) {
  Source& s = Shared();
  std::lock_guard lock(s.mutex);
  s.script = std::move(draws);
  s.scriptPos = 0;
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

int64_t Random::Range64(int64_t min, int64_t max) {
  if (min >= max) return min;
  const uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  if (span <= std::numeric_limits<uint32_t>::max() && min >= std::numeric_limits<int>::min() &&
      max <= std::numeric_limits<int>::max()) {
    return Range(static_cast<int>(min), static_cast<int>(max));
  }
  // Two 32-bit draws make one 64-bit draw; draws past the last whole multiple of the span are redrawn.
  const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  Source& s = Shared();
  std::lock_guard lock(s.mutex);
  uint64_t draw = 0;
  do {
    const uint64_t high = Draw(s);
    draw = (high << 32) | Draw(s);
  } while (draw >= limit);
  return static_cast<int64_t>(static_cast<uint64_t>(min) + draw % span);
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
