#include "rules/edit/EditSteps.h"

namespace EditSteps {

MarkerSize NextSize(MarkerSize size, bool up, bool loop) {
  switch (size) {
    case MarkerSize::XL:
      return up ? (loop ? MarkerSize::S : MarkerSize::XL) : MarkerSize::L;
    case MarkerSize::L:
      return up ? MarkerSize::XL : MarkerSize::M;
    case MarkerSize::M:
      return up ? MarkerSize::L : MarkerSize::S;
    case MarkerSize::S:
      return up ? MarkerSize::M : (loop ? MarkerSize::XL : MarkerSize::S);
    default:
      return MarkerSize::L;
  }
}

MarkerType NextType(MarkerType type) {
  switch (type) {
    case MarkerType::PLACE:
      return MarkerType::WATER;
    case MarkerType::WATER:
      return MarkerType::REGION;
    default:
      return MarkerType::PLACE;
  }
}

}  // namespace EditSteps
