#pragma once
#include <vector>

#include "rules/level/ProgressStatItem.h"

class ProgressStatOrder {
 public:
  // The progress order: higher score first, equal scores by shorter time. Records equal in
  // both compare as not-less, so this is a strict weak ordering.
  static bool Before(const ProgressStatItem& x, const ProgressStatItem& y);
  // Sorts in place (records equal in both keep their order) and returns the same list.
  static std::vector<ProgressStatItem>& Sort(std::vector<ProgressStatItem>& list);
};
