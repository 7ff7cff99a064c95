/*
 * Builds tweens that animate a transform. Most functions check the pointer, then give Make a
 * getter, a setter and an end value; Make wraps them in a ValueTween, ties it to the transform and
 * hands it to the Tweens service, which drives it. Rotations add a resolveEnd function that works
 * out the end from the start angles. The shake and the punch build a list of offsets instead and
 * play it through PathShape with a linear ease.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// The getter and setter hold t as a raw pointer. SetTarget lets Goto see that the transform has
// gone and return before it applies a value, so the target must be set before the core is added.
// resolveEnd stays empty for plain moves and scales, whose end is used as given.
template <class T>
Tween Make(Transform* t, std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
           std::function<T(const T&)> resolveEnd = {}) {
  auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
  core->SetTarget(t);
  core->resolveEnd = std::move(resolveEnd);
  return Tweens::Instance().Add(std::move(core));
}

bool Check(Transform* t, const char* what) {
  if (t != nullptr) return true;
  Log::Warning("Tween: {} on a null transform; nothing tweened", what);
  return false;
}

// The signed turn in degrees, in the range above -180 up to 180. From 350 to 10, fmod gives -340,
// which becomes 20; from 10 to 350 it gives 340, which becomes -20. An exact half turn comes out
// as 180 whichever way it was asked for.
float ShortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The end may lie outside 0..360 on purpose: from 350 to a target of 10 it is 370, so plain
// interpolation goes 20 degrees forward and not 340 back.
Vec3 ShortestEnd(Vec3 start, Vec3 target) {
  return {start.x + ShortestDelta(start.x, target.x), start.y + ShortestDelta(start.y, target.y),
          start.z + ShortestDelta(start.z, target.z)};
}

// A path of offsets through which the value passes at even steps of progress, 0 at both ends.
std::function<Vec3(const Vec3&, float)> PathShape(std::vector<Vec3> points) {
  // Needs at least two points. With 4 segments and p = 0.6, s is 2.4, so the offset lies 0.4 of
  // the way from point 2 to point 3.
  return [points = std::move(points)](const Vec3& start, float p) {
    const int segments = static_cast<int>(points.size()) - 1;
    const float s = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(segments);
    // At p = 1, s equals the segment count; the min keeps i on the last segment, so i + 1 stays
    // inside the list and the lerp ends on the last point.
    const int i = std::min(static_cast<int>(s), segments - 1);
    return start +
           Vec3::Lerp(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1], s - static_cast<float>(i));
  };
}

// The number of path segments: 10 per second over 0.5 s gives 5. The floor of 2 leaves at least
// one point between the two resting ends, which the callers index without checking, and the
// ceiling bounds the list for long durations.
int Segments(int vibrato, float duration) {
  const long n = std::lround(static_cast<double>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
  return static_cast<int>(std::clamp(n, 2L, 10000L));
}

}  // namespace

Tween MoveTo(Transform* t, Vec3 position, float duration) {
  if (!Check(t, "MoveTo")) return {};
  return Make<Vec3>(
      t, [t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, position, duration);
}

Tween MoveXTo(Transform* t, float x, float duration) {
  if (!Check(t, "MoveXTo")) return {};
  return Make<float>(
      t, [t] { return t->position().x; },
      [t](const float& v) {
        // The position is read afresh on each step and only x replaced, so a MoveYTo running on
        // the same transform is not overwritten. The other one-axis setters work the same way.
        Vec3 p = t->position();
        p.x = v;
        t->SetPosition(p);
      },
      x, duration);
}

Tween MoveYTo(Transform* t, float y, float duration) {
  if (!Check(t, "MoveYTo")) return {};
  return Make<float>(
      t, [t] { return t->position().y; },
      [t](const float& v) {
        Vec3 p = t->position();
        p.y = v;
        t->SetPosition(p);
      },
      y, duration);
}

Tween LocalMoveTo(Transform* t, Vec3 localPosition, float duration) {
  if (!Check(t, "LocalMoveTo")) return {};
  return Make<Vec3>(
      t, [t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, localPosition, duration);
}

Tween LocalMoveXTo(Transform* t, float x, float duration) {
  if (!Check(t, "LocalMoveXTo")) return {};
  return Make<float>(
      t, [t] { return t->localPosition().x; },
      [t](const float& v) {
        Vec3 p = t->localPosition();
        p.x = v;
        t->SetLocalPosition(p);
      },
      x, duration);
}

Tween LocalMoveYTo(Transform* t, float y, float duration) {
  if (!Check(t, "LocalMoveYTo")) return {};
  return Make<float>(
      t, [t] { return t->localPosition().y; },
      [t](const float& v) {
        Vec3 p = t->localPosition();
        p.y = v;
        t->SetLocalPosition(p);
      },
      y, duration);
}

Tween ScaleTo(Transform* t, float uniformScale, float duration) {
  // No null check here: the overload it calls does that and logs the warning.
  return ScaleTo(t, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween ScaleTo(Transform* t, Vec3 scale, float duration) {
  if (!Check(t, "ScaleTo")) return {};
  return Make<Vec3>(
      t, [t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, scale, duration);
}

Tween ScaleXTo(Transform* t, float x, float duration) {
  if (!Check(t, "ScaleXTo")) return {};
  return Make<float>(
      t, [t] { return t->localScale().x; },
      [t](const float& v) {
        Vec3 s = t->localScale();
        s.x = v;
        t->SetLocalScale(s);
      },
      x, duration);
}

Tween ScaleYTo(Transform* t, float y, float duration) {
  if (!Check(t, "ScaleYTo")) return {};
  return Make<float>(
      t, [t] { return t->localScale().y; },
      [t](const float& v) {
        Vec3 s = t->localScale();
        s.y = v;
        t->SetLocalScale(s);
      },
      y, duration);
}

Tween RotateTo(Transform* t, Vec3 eulerAngles, float duration) {
  if (!Check(t, "RotateTo")) return {};
  // The value being tweened mixes spaces: x and y are local angles, z is the world angle. The
  // setter has to undo exactly this mix.
  auto get = [t] {
    Vec3 e = t->localEulerAngles();
    e.z = t->rotationZ();
    return e;
  };
  auto set = [t](const Vec3& v) {
    const Vec3 local = t->localEulerAngles();
    // The parent's share of z is worked out on each step, so the world angle still comes out right
    // if the parent turns meanwhile. With world z 50 and local z 20 the parent gives 30, and a
    // wanted world angle of 90 is written as local 60.
    const float parentZ = t->rotationZ() - local.z;
    t->SetLocalEulerAngles({v.x, v.y, v.z - parentZ});
  };
  return Make<Vec3>(t, get, set, eulerAngles, duration,
                    [eulerAngles](const Vec3& start) { return ShortestEnd(start, eulerAngles); });
}

Tween LocalRotateTo(Transform* t, Vec3 localEulerAngles, float duration) {
  if (!Check(t, "LocalRotateTo")) return {};
  return Make<Vec3>(
      t, [t] { return t->localEulerAngles(); }, [t](const Vec3& v) { t->SetLocalEulerAngles(v); }, localEulerAngles,
      duration, [localEulerAngles](const Vec3& start) { return ShortestEnd(start, localEulerAngles); });
}

Tween LocalRotateBy(Transform* t, Vec3 delta, float duration) {
  if (!Check(t, "LocalRotateBy")) return {};
  // The end is start plus delta with no shortest-way step, so a delta of 720 stays two full turns.
  return Make<Vec3>(
      t, [t] { return t->localEulerAngles(); }, [t](const Vec3& v) { t->SetLocalEulerAngles(v); }, delta, duration,
      [delta](const Vec3& start) { return start + delta; });
}

Tween ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!Check(t, "ShakePosition")) return {};
  const int segments = Segments(vibrato, duration);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  // One more point than segments. The loop leaves the first and last at zero, so the shake starts
  // and ends at the start position.
  std::vector<Vec3> points(static_cast<size_t>(segments) + 1);
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < segments; ++i) {
    // Adding 180 flips the direction and the random part bends it. With randomness 0 the shake
    // swings along one line; with 180 the next direction can be anything.
    if (i > 1) angle += 180 + Random::Range(-randomness, randomness);
    // With 10 segments the fade runs from 0.9 at point 1 to 0.1 at point 9, then meets the resting
    // point at 10.
    const float decay = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1;
    const double r = angle * std::numbers::pi / 180.0;
    points[static_cast<size_t>(i)] =
        Vec3{static_cast<float>(std::cos(r)) * strength.x, static_cast<float>(std::sin(r)) * strength.y,
             Random::Range(-1.0f, 1.0f) * strength.z} *
        decay;
  }
  auto core = std::make_shared<ValueTween<Vec3>>([t] { return t->position(); },
                                                 [t](const Vec3& v) { t->SetPosition(v); }, Vec3{}, duration);
  core->SetTarget(t);
  // The points are spaced evenly in progress, so the default OutQuad would crowd the early swings
  // together and stretch the late ones.
  core->ease = Ease::Linear;
  core->shape = PathShape(std::move(points));
  return Tweens::Instance().Add(std::move(core));
}

Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(t, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!Check(t, "PunchScale")) return {};
  const int segments = Segments(vibrato, duration);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vec3> points(static_cast<size_t>(segments) + 1);
  // The first peak is the full punch. Index 1 is always an inner point because there are at least
  // 2 segments.
  points[1] = punch;
  for (int i = 2; i < segments; ++i) {
    // Even points swing to the far side scaled by elasticity, odd ones back towards the punch.
    // With 5 segments and elasticity 1 the factors are 1, -0.75, 0.5, -0.25, then 0 at the end.
    // With elasticity 0 the even points rest at the start scale. With 2 segments the loop does not
    // run, so the divisor is never 0.
    const float decay = 1 - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
    points[static_cast<size_t>(i)] = punch * (i % 2 == 0 ? -elasticity * decay : decay);
  }
  auto core = std::make_shared<ValueTween<Vec3>>([t] { return t->localScale(); },
                                                 [t](const Vec3& v) { t->SetLocalScale(v); }, Vec3{}, duration);
  core->SetTarget(t);
  core->ease = Ease::Linear;
  core->shape = PathShape(std::move(points));
  return Tweens::Instance().Add(std::move(core));
}

}  // namespace engine
