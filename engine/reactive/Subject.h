#pragma once
// A stream of events without a current value: OnNext tells every observer, in the order they subscribed.
// The observer list is owned through a shared_ptr and each Subscription keeps only a weak link to it, so a
// subscription may be disposed after its subject has gone. Delivery runs over a snapshot of the list: an
// observer added during a delivery first hears the next event, and one removed during a delivery is skipped.
// Subject<> (alias Signal) carries no payload; Subject<A, B> passes two values.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine {

template <class... Args>
class Subject final {
 public:
  using Observer = std::function<void(const Args&...)>;

  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&&) noexcept = default;

  Subscription Subscribe(Observer observer) {
    if (!observer) return {};
    if (!list_) list_ = std::make_shared<List>();
    auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
    list_->entries.push_back(entry);
    std::weak_ptr<List> weakList = list_;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakList, weakEntry] {
      auto e = weakEntry.lock();
      if (!e) return;
      e->active = false;
      if (auto list = weakList.lock()) std::erase(list->entries, e);
    });
  }

  void OnNext(const Args&... args) const {
    if (!list_ || list_->entries.empty()) return;
    // The snapshot keeps each entry alive, so an observer may dispose itself (or destroy the subject)
    // while it runs.
    auto snapshot = list_->entries;
    for (const auto& e : snapshot) {
      if (e->active) e->observer(args...);
    }
  }

  size_t ObserverCount() const { return list_ ? list_->entries.size() : 0; }

 private:
  struct Entry {
    Observer observer;
    bool active;
  };
  struct List {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  // Created on the first Subscribe: most values are never watched.
  std::shared_ptr<List> list_;
};

using Signal = Subject<>;

}  // namespace engine
