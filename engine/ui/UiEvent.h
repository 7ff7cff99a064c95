#pragma once
// A list of listeners for one UI event (a click, a value change). Invoking calls a copy of the list, so a
// listener may add or remove listeners, or destroy the element, while the event runs.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent final {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto listeners = listeners_;
    for (auto& l : listeners) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
