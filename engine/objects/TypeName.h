#pragma once
// Readable names of C++ types, for messages and for the names that authored data gives classes: the
// demangled full name ("Quorvane::GameRoot") or the simple one without namespaces ("GameRoot"). A "::"
// inside template arguments stays, so "Holder<ns::Item>" keeps its argument's namespace.

#include <string>
#include <typeindex>

namespace engine {

std::string QualifiedTypeName(std::type_index type);
std::string SimpleTypeName(std::type_index type);

// The simple name of T, worked out once.
template <class T>
const std::string& SimpleTypeName() {
  static const std::string name = SimpleTypeName(typeid(T));
  return name;
}

}  // namespace engine
