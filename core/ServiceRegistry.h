#pragma once
// Typed services that a lower library calls and a higher one implements: one implementation of each
// interface at a time. Whoever registers an implementation owns it and keeps it alive while it is
// registered; Withdraw takes it back only while it is still the registered one, so the end of an older
// registrant never removes a newer one. While none is registered, Service answers the neutral default
// that the registry's owner installed; each interface's header says what that default does.
// Registering while another implementation is registered is refused with an error: a test that puts its
// fake over a library's implementation says so with Replace.
//
//   services.Register<IAnalytics>(&analytics);          // at start, by the app or the root
//   services.Service<IAnalytics>().AllEvent(name, {});  // anywhere below

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/objects/TypeName.h"

namespace Quorvane {

template <class... Interfaces>
class ServiceRegistry {
 public:
  template <class I>
  I& Service() const {
    const Slot<I>& s = SlotOf<I>();
    return s.registered != nullptr ? *s.registered : *s.neutral;
  }
  template <class I>
  bool IsRegistered() const {
    return SlotOf<I>().registered != nullptr;
  }
  // False, with an error, while another implementation of I is registered.
  template <class I>
  bool Register(I* service) {
    Slot<I>& s = SlotOf<I>();
    if (s.registered != nullptr && s.registered != service) {
      engine::Log::Error("services: {} is registered already; the second implementation is refused (Replace does that)",
                         engine::SimpleTypeName<I>());
      return false;
    }
    s.registered = service;
    return true;
  }
  // Puts service in place of whatever implementation of I is registered; the replaced one's withdrawal
  // then leaves it.
  template <class I>
  void Replace(I* service) {
    SlotOf<I>().registered = service;
  }
  template <class I>
  void Withdraw(const I* service) {
    Slot<I>& s = SlotOf<I>();
    if (s.registered == service) s.registered = nullptr;
  }

 protected:
  template <class I>
  void SetNeutral(std::unique_ptr<I> neutral) {
    SlotOf<I>().neutral = std::move(neutral);
  }
  void WithdrawAll() { ((SlotOf<Interfaces>().registered = nullptr), ...); }

 private:
  template <class I>
  struct Slot {
    I* registered = nullptr;
    std::unique_ptr<I> neutral;
  };
  template <class I>
  static constexpr void CheckService() {
    static_assert((std::is_same_v<I, Interfaces> || ...),
                  "not a service of this registry: name the interface, as in Register<IAnalytics>(&impl)");
  }
  template <class I>
  Slot<I>& SlotOf() {
    CheckService<I>();
    return std::get<Slot<I>>(slots_);
  }
  template <class I>
  const Slot<I>& SlotOf() const {
    CheckService<I>();
    return std::get<Slot<I>>(slots_);
  }

  std::tuple<Slot<Interfaces>...> slots_;
};

}  // namespace Quorvane
