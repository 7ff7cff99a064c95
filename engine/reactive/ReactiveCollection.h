#pragma once
// An ordered list that reports each change: add, remove, replace, reset (clear) and the new count after
// any change of size. Events carry copies of the values, so an observer may change the collection while
// the others are still being told. An index out of range is logged and changes nothing.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"

namespace engine {

template <class T>
class ReactiveCollection final {
 public:
  ReactiveCollection() = default;
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;
  ReactiveCollection(ReactiveCollection&&) noexcept = default;
  ReactiveCollection& operator=(ReactiveCollection&&) noexcept = default;

  size_t Count() const { return items_.size(); }
  const T& operator[](size_t index) const { return items_[index]; }
  auto begin() const { return items_.cbegin(); }
  auto end() const { return items_.cend(); }

  void Add(T value) { Insert(items_.size(), std::move(value)); }

  bool Insert(size_t index, T value) {
    if (index > items_.size()) {
      Log::Error("ReactiveCollection: insert at {} of a list of {} ignored", index, items_.size());
      return false;
    }
    T added = value;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    add_.OnNext(index, added);
    countChanged_.OnNext(items_.size());
    return true;
  }

  bool RemoveAt(size_t index) {
    if (index >= items_.size()) {
      Log::Error("ReactiveCollection: remove at {} of a list of {} ignored", index, items_.size());
      return false;
    }
    T removed = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    remove_.OnNext(index, removed);
    countChanged_.OnNext(items_.size());
    return true;
  }

  // Removes the first element equal to value; false when there is none.
  bool Remove(const T& value) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == value) return RemoveAt(i);
    }
    return false;
  }

  bool Set(size_t index, T value) {
    if (index >= items_.size()) {
      Log::Error("ReactiveCollection: set at {} of a list of {} ignored", index, items_.size());
      return false;
    }
    T old = std::exchange(items_[index], value);
    replace_.OnNext(index, old, value);
    return true;
  }

  void Clear() {
    size_t before = items_.size();
    items_.clear();
    reset_.OnNext();
    if (before > 0) countChanged_.OnNext(0);
  }

  Subscription ObserveAdd(std::function<void(size_t index, const T& value)> f) { return add_.Subscribe(std::move(f)); }
  Subscription ObserveRemove(std::function<void(size_t index, const T& value)> f) {
    return remove_.Subscribe(std::move(f));
  }
  Subscription ObserveReplace(std::function<void(size_t index, const T& oldValue, const T& newValue)> f) {
    return replace_.Subscribe(std::move(f));
  }
  Subscription ObserveReset(std::function<void()> f) { return reset_.Subscribe(std::move(f)); }
  Subscription ObserveCountChanged(std::function<void(size_t count)> f) {
    return countChanged_.Subscribe(std::move(f));
  }

 private:
  std::vector<T> items_;
  Subject<size_t, T> add_;
  Subject<size_t, T> remove_;
  Subject<size_t, T, T> replace_;
  Signal reset_;
  Subject<size_t> countChanged_;
};

}  // namespace engine
