#pragma once
// A tween of one value (float, Vec2, Vec3 or Color) read and written through a getter and a setter, so
// it can animate any property of any component without knowing its type. The start value is read when
// the tween first leaves its delay and kept for restarts; resolveEnd turns it into the end value for
// relative moves and shortest-way rotations, and shape replaces the from-to line for shakes and punches.

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_detail {
// Straight-line interpolation that also extrapolates past 1 (incremental loops rely on it).
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
}  // namespace tween_detail

template <class T>
concept TweenValue =
    std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

template <TweenValue T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, double duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(std::max(duration, 0.0)) {}

  std::function<T(const T& start)> resolveEnd;
  std::function<T(const T& start, float progress)> shape;

  double LoopDuration() const override { return duration_; }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  bool Startup() override {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    if (resolveEnd) end_ = resolveEnd(start_);
    return true;
  }

  void ApplyLoop(int loop, double loopTime, bool fire) override {
    (void)fire;
    if (TargetGone()) return;
    const float p = Progress(loop, loopTime);
    if (shape) {
      setter_(shape(start_, p));
      return;
    }
    const float offset = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    setter_(tween_detail::Lerp(start_, end_, offset + p));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  double duration_;
};

}  // namespace engine
