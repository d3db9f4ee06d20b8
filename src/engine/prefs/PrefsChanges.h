#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsText.h"

// What one store's table holds that another does not: the keys set (new or changed values)
// and the keys removed. How a process that may not write a shared store hands its changes to
// the one that does, and keeps them over a store read afresh.
struct PrefsChanges {
  PrefsTable set;
  std::vector<std::string> removed;

  bool empty() const { return set.empty() && removed.empty(); }

  // From `before` to `after`.
  static PrefsChanges Between(const PrefsTable& before, const PrefsTable& after);
  // Puts the changes into `table`: they win over what it held for the same keys.
  void ApplyTo(PrefsTable& table) const;

  // One text in the store's own form (set keys "+" and removed ones "-" before the key).
  std::string Encode() const;
  // Whatever text: what does not read is left out.
  static PrefsChanges Decode(std::string_view text);
};
