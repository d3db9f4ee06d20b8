#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

// dynamic_cast<T*> for components, remembered per class: a failing dynamic_cast walks the
// object's whole class tree, and lookups by type try every component of an object in turn.
// Whether a class holds a T, and where, is the same for every object of that class (no
// component class inherits virtually), so the first answer for a class serves the rest.
template <typename T, typename C>
T* ComponentCast(C* component) {
  struct Answer {
    bool holds = false;
    std::ptrdiff_t offset = 0;
  };
  struct ByAddress {
    size_t operator()(const std::type_info* type) const { return reinterpret_cast<uintptr_t>(type) >> 4; }
  };
  // One type_info per class in a program linked statically; a second one would only cost a
  // second entry.
  thread_local std::unordered_map<const std::type_info*, Answer, ByAddress> answers;
  const std::type_info* type = &typeid(*component);
  auto it = answers.find(type);
  if (it == answers.end()) {
    T* cast = dynamic_cast<T*>(component);
    Answer answer;
    answer.holds = cast != nullptr;
    if (cast) answer.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component);
    it = answers.emplace(type, answer).first;
  }
  return it->second.holds ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second.offset) : nullptr;
}
