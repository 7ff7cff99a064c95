#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline. Children are driven by the
// sequence (forward in time order, backward in reverse order so the earliest start values win when it
// rewinds) and are applied only once the sequence reaches them, so a later move starts from where the
// earlier one ended. Callbacks fire once each time the timeline crosses them, in either direction of a
// yoyo. Nothing can be added once the sequence has started.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
 public:
  bool Append(const std::shared_ptr<TweenCore>& child);
  // At the same time as the previously added tween.
  bool Join(const std::shared_ptr<TweenCore>& child);
  bool Insert(double at, const std::shared_ptr<TweenCore>& child);
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

  double LoopDuration() const override { return duration_; }
  bool IsSequence() const override { return true; }
  void Kill() override;

 protected:
  bool Startup() override;
  void ApplyLoop(int loop, double loopTime, bool fire) override;
  void WrapLoop(int finishedLoop) override;
  void OnRewound() override { local_ = -1; }

 private:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
  };

  bool CanAdd(const char* what) const;
  bool Adopt(const std::shared_ptr<TweenCore>& child, double at);
  // Both return false when a callback killed or restarted this sequence.
  bool Forward(double from, double to, bool fire, uint32_t epoch);
  bool Backward(double from, double to, bool fire, uint32_t epoch);

  std::vector<Item> items_;
  double duration_ = 0;
  double lastStart_ = 0;  // where Join places the next tween
  double local_ = -1;     // the sequence's own time last applied; -1 before its start
};

}  // namespace engine
