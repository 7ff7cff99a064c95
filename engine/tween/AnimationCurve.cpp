/*
 * Keeps keys sorted by time and interpolates between the two around the requested time. The
 * template reader checks keys before it builds a curve.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in their given order, which decides the direction of a
  // jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that NaN also takes the first value.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time is now strictly inside the curve, so next has a key before it. With keys (0,0),
  // (1,10), (1,20), (2,20), time 1 finds the last key and starts from (1,20), the upper side of
  // the jump.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

bool FieldCodec<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& v, LoadContext&, std::string& e) {
  if (!j.is_array()) return e = "expected a list of [time, value] keys", false;
  std::vector<AnimationCurve::Key> keys;
  keys.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& k = j[i];
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
      e = "key " + std::to_string(i) + ": expected [time, value]";
      return false;
    }
    const float time = k[0].get<float>();
    const float value = k[1].get<float>();
    if (!std::isfinite(time) || !std::isfinite(value)) {
      e = "key " + std::to_string(i) + ": time and value must be finite";
      return false;
    }
    // Equal times are accepted, as they make a jump.
    if (!keys.empty() && time < keys.back().time) {
      e = "key " + std::to_string(i) + ": time " + std::to_string(time) + " is before the previous key's";
      return false;
    }
    keys.push_back({time, value});
  }
  // v is replaced only after every key has passed.
  v = AnimationCurve(std::move(keys));
  return true;
}

}  // namespace engine
