#include "engine/core/ComponentCast.h"

#include <cstdint>
#include <unordered_map>

namespace {
struct Key {
  const std::type_info* target;
  const std::type_info* object;
  bool operator==(const Key& o) const { return target == o.target && object == o.object; }
};
struct KeyHash {
  size_t operator()(const Key& k) const {
    return (reinterpret_cast<uintptr_t>(k.target) >> 3) * 31 ^ (reinterpret_cast<uintptr_t>(k.object) >> 3);
  }
};
// Keyed by the type_info objects' addresses: a class with a second type_info (across a
// shared library) costs only a second entry.
std::unordered_map<Key, CastAnswer, KeyHash>& Answers() {
  thread_local std::unordered_map<Key, CastAnswer, KeyHash> answers;
  return answers;
}
}  // namespace

CastAnswer RememberedCast(const std::type_info& target, const std::type_info& object) {
  const auto& answers = Answers();
  const auto it = answers.find({&target, &object});
  return it == answers.end() ? CastAnswer{} : it->second;
}

void RememberCast(const std::type_info& target, const std::type_info& object, bool holds,
                  std::ptrdiff_t offset) {
  Answers()[{&target, &object}] = CastAnswer{true, holds, offset};
}
