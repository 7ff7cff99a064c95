#pragma once
// A value that tells its observers when it changes. A new subscriber hears the current value at once and
// then every change; setting a value equal to the current one tells nobody (SetValueAndForceNotify does).
// Observers get a reference to the held value, so when an observer sets the property again during a
// delivery, the observers after it hear the newest value rather than a stale one.

#include <functional>
#include <utility>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"

namespace engine {

template <class T>
class ReactiveProperty final {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ReactiveProperty(ReactiveProperty&&) noexcept = default;
  ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

  const T& Value() const { return value_; }

  void SetValue(T value) {
    if (value_ == value) return;
    SetValueAndForceNotify(std::move(value));
  }

  void SetValueAndForceNotify(T value) {
    value_ = std::move(value);
    changed_.OnNext(value_);
  }

  Subscription Subscribe(std::function<void(const T&)> observer) {
    if (!observer) return {};
    // Subscribed before the first call, so a change made from inside that call reaches it as well.
    Subscription s = changed_.Subscribe(observer);
    observer(value_);
    return s;
  }

  size_t ObserverCount() const { return changed_.ObserverCount(); }

 private:
  T value_{};
  Subject<T> changed_;
};

}  // namespace engine
