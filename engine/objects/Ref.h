#pragma once
// A weak handle to a scene object: reads null once the object has been destroyed, even if its memory slot
// was reused since (the generation no longer matches).

#include <cstddef>
#include <type_traits>

#include "engine/objects/Object.h"

namespace engine {

template <class T>
class Ref final {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* object) {        // NOLINT: implicit, like a pointer
    if (object != nullptr) {
      slot_ = static_cast<const Object*>(object)->Slot();
      generation_ = static_cast<const Object*>(object)->Generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Object::Resolve(slot_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { slot_ = generation_ = 0; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
