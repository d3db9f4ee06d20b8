#include "rules/level/GeneralHelper.h"

#include <algorithm>

bool GeneralHelper::ProgressOrder(const ProgressStatItem& x, const ProgressStatItem& y) {
  if (x.s != y.s) return x.s > y.s;
  return x.t < y.t;
}

std::vector<ProgressStatItem>& GeneralHelper::SortProgressStatItemList(std::vector<ProgressStatItem>& list) {
  std::stable_sort(list.begin(), list.end(), ProgressOrder);
  return list;
}
