#pragma once
#include <cstddef>
#include <typeinfo>

// dynamic_cast<T*> for components, remembered per class: a failing dynamic_cast walks the
// object's whole class tree, and lookups by type try every component of an object in turn.
// Whether a class holds a T, and where, is the same for every object of that class (no
// component class inherits virtually), so the first answer for a class serves the rest.
// One table for every T keeps the code each lookup adds small (the browser build counts it).
struct CastAnswer {
  bool known = false;
  bool holds = false;
  std::ptrdiff_t offset = 0;
};
CastAnswer RememberedCast(const std::type_info& target, const std::type_info& object);
void RememberCast(const std::type_info& target, const std::type_info& object, bool holds,
                  std::ptrdiff_t offset);

template <typename T, typename C>
T* ComponentCast(C* component) {
  const std::type_info& object = typeid(*component);
  const CastAnswer answer = RememberedCast(typeid(T), object);
  char* at = reinterpret_cast<char*>(component);
  if (answer.known) return answer.holds ? reinterpret_cast<T*>(at + answer.offset) : nullptr;
  T* cast = dynamic_cast<T*>(component);
  RememberCast(typeid(T), object, cast != nullptr, cast ? reinterpret_cast<char*>(cast) - at : 0);
  return cast;
}
