#include "rules/level/ProgressStatOrder.h"

#include <algorithm>

bool ProgressStatOrder::Before(const ProgressStatItem& x, const ProgressStatItem& y) {
  if (x.s != y.s) return x.s > y.s;
  return x.t < y.t;
}

std::vector<ProgressStatItem>& ProgressStatOrder::Sort(std::vector<ProgressStatItem>& list) {
  std::stable_sort(list.begin(), list.end(), Before);
  return list;
}
