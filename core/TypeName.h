#pragma once
// The simple (unqualified) name of a C++ type, "GameRoot" for Quorvane::GameRoot. Singletons use it as the
// name of their scene object and data-asset singletons as their asset address, so the name written in the
// authored data is the class name itself and no class has to repeat it in a constant.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Quorvane {

template <class T>
const std::string& SimpleTypeName() {
  static const std::string name = [] {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : typeid(T).name();
    // Drop the namespaces, but not a "::" inside template arguments.
    const size_t bracket = full.find('<');
    const size_t cut = full.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
    return cut == std::string::npos ? full : full.substr(cut + 2);
  }();
  return name;
}

}  // namespace Quorvane
