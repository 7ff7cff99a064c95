#pragma once
// A handle to a sequence, with the calls that place tweens, intervals and callbacks on its timeline.
// Build it fully before it starts (its first frame); a tween added to it must not have started and is
// then driven by the sequence.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence final : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

  // At the end of what is there so far.
  Sequence& Append(const Tween& tween);
  // Starting with the tween added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  std::shared_ptr<SequenceCore> Seq() const;
};

}  // namespace engine
