/*
 * Demangles compiler type names through the C++ ABI and trims the leading namespaces on request.
 */
#include "engine/objects/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(std::type_index type) {
  const std::string full = QualifiedTypeName(type);
  const size_t bracket = full.find('<');
  // Searching back from the first '<' turns "ns::Holder<a::B>" into "Holder<a::B>".
  const size_t cut = full.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace engine
