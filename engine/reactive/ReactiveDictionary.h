#pragma once
// A map from key to value that reports each change: add, remove, replace, reset (clear) and the new count
// after any change of size. Keys are kept in order, so iteration is the same on every run. Events carry
// copies of key and value, so an observer may change the dictionary while the others are still being told.

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"

namespace engine {

template <class K, class V>
class ReactiveDictionary final {
 public:
  ReactiveDictionary() = default;
  ReactiveDictionary(const ReactiveDictionary&) = delete;
  ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
  ReactiveDictionary(ReactiveDictionary&&) noexcept = default;
  ReactiveDictionary& operator=(ReactiveDictionary&&) noexcept = default;

  size_t Count() const { return items_.size(); }
  bool ContainsKey(const K& key) const { return items_.contains(key); }
  auto begin() const { return items_.cbegin(); }
  auto end() const { return items_.cend(); }

  bool TryGetValue(const K& key, V& out) const {
    auto it = items_.find(key);
    if (it == items_.end()) return false;
    out = it->second;
    return true;
  }

  // Adds a new key; a key already present is left as it is (use Set to replace it).
  bool Add(const K& key, V value) {
    auto [it, added] = items_.try_emplace(key, std::move(value));
    if (!added) {
      Log::Warning("ReactiveDictionary: Add of a key that is already present ignored; Set replaces a value");
      return false;
    }
    K k = it->first;
    V v = it->second;
    add_.OnNext(k, v);
    countChanged_.OnNext(items_.size());
    return true;
  }

  // Adds the key, or replaces its value (a replace event even when the value is equal).
  void Set(const K& key, V value) {
    auto it = items_.find(key);
    if (it == items_.end()) {
      Add(key, std::move(value));
      return;
    }
    K k = it->first;
    V old = std::exchange(it->second, value);
    replace_.OnNext(k, old, value);
  }

  bool Remove(const K& key) {
    // The node is taken out whole: key may refer into the map itself.
    auto node = items_.extract(key);
    if (node.empty()) return false;
    remove_.OnNext(node.key(), node.mapped());
    countChanged_.OnNext(items_.size());
    return true;
  }

  void Clear() {
    size_t before = items_.size();
    items_.clear();
    reset_.OnNext();
    if (before > 0) countChanged_.OnNext(0);
  }

  Subscription ObserveAdd(std::function<void(const K& key, const V& value)> f) { return add_.Subscribe(std::move(f)); }
  Subscription ObserveRemove(std::function<void(const K& key, const V& value)> f) {
    return remove_.Subscribe(std::move(f));
  }
  Subscription ObserveReplace(std::function<void(const K& key, const V& oldValue, const V& newValue)> f) {
    return replace_.Subscribe(std::move(f));
  }
  Subscription ObserveReset(std::function<void()> f) { return reset_.Subscribe(std::move(f)); }
  Subscription ObserveCountChanged(std::function<void(size_t count)> f) {
    return countChanged_.Subscribe(std::move(f));
  }

 private:
  std::map<K, V> items_;
  Subject<K, V> add_;
  Subject<K, V> remove_;
  Subject<K, V, V> replace_;
  Signal reset_;
  Subject<size_t> countChanged_;
};

}  // namespace engine
