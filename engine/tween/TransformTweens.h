#pragma once
// Tween shortcuts for a Transform: moves (world, local, one axis), scales, rotations, a position shake and
// a scale punch. Each targets the transform, so it stops when the object is destroyed and
// Tweens::Kill(transform) finds it. A null transform logs a warning and gives an inactive handle.

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

Tween MoveTo(Transform* transform, Vec3 position, float duration);
Tween MoveXTo(Transform* transform, float x, float duration);
Tween MoveYTo(Transform* transform, float y, float duration);
Tween LocalMoveTo(Transform* transform, Vec3 localPosition, float duration);
Tween LocalMoveXTo(Transform* transform, float x, float duration);
Tween LocalMoveYTo(Transform* transform, float y, float duration);

Tween ScaleTo(Transform* transform, float uniformScale, float duration);
Tween ScaleTo(Transform* transform, Vec3 scale, float duration);
Tween ScaleXTo(Transform* transform, float x, float duration);
Tween ScaleYTo(Transform* transform, float y, float duration);

// To world Euler angles (z in the world, x and y local), each axis the shortest way round.
Tween RotateTo(Transform* transform, Vec3 eulerAngles, float duration);
Tween LocalRotateTo(Transform* transform, Vec3 localEulerAngles, float duration);
// By an amount past 360 if asked: with SetLoops(-1, LoopType::Incremental) an endless spin.
Tween LocalRotateBy(Transform* transform, Vec3 delta, float duration);

// Shakes the world position around where it was and comes back to it: vibrato turns per second, each
// turn roughly opposite the last (randomness: up to that many degrees off), fadeOut: shrinking to 0.
// strength is per axis in world units. Directions come from the shared Random. Linear ease.
Tween ShakePosition(Transform* transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Scales out by punch and springs back to the start scale, overshooting by elasticity (0..1) on each
// swing back, vibrato swings per second. Linear ease.
Tween PunchScale(Transform* transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine
