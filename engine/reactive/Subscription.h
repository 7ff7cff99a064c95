#pragma once
// A handle to one subscription: disposing it (or letting it go) stops the delivery. Disposing after the
// source has gone is safe, because the source hands out only a weak link to its observer list.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Subscription final {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Dispose();
      unsubscribe_ = std::exchange(o.unsubscribe_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (auto f = std::exchange(unsubscribe_, nullptr)) f();
  }
  bool IsActive() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// Subscriptions gathered for one owner and released together.
class SubscriptionBag final {
 public:
  void Add(Subscription s) { items_.push_back(std::move(s)); }
  void Clear() {
    auto items = std::move(items_);
    items_.clear();
    for (auto& s : items) s.Dispose();
  }
  size_t Count() const { return items_.size(); }
  ~SubscriptionBag() { Clear(); }

 private:
  std::vector<Subscription> items_;
};

}  // namespace engine
