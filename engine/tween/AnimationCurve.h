#pragma once
// An authored curve: keys of (time, value) in ascending time, linearly interpolated between keys and held
// flat before the first and after the last. Used as a custom tween ease (time 0..1 to progress) and by
// game code for progress curves. In templates a curve is a list of [time, value] pairs.

#include <vector>

#include "engine/objects/Fields.h"

namespace engine {

class AnimationCurve final {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    constexpr bool operator==(const Key&) const = default;
  };

  AnimationCurve() = default;
  // Keys must be in ascending time; out-of-order keys are sorted.
  explicit AnimationCurve(std::vector<Key> keys);

  // 0 for an empty curve.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Key> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const nlohmann::json& j, AnimationCurve& v, LoadContext& c, std::string& e);
};

}  // namespace engine
