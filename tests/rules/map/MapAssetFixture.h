#pragma once
#include <cstdlib>
#include <string>

#include "rules/map/MapAsset.h"

// The committed asset, loaded once for all tests (ctest sets WL_TEST_ASSETS).
inline const MapAsset& CommittedAsset() {
  static const MapAsset asset = [] {
    const char* root = std::getenv("WL_TEST_ASSETS");
    return MapAsset::Load(std::string(root ? root : "assets") + "/map/nederland.map");
  }();
  return asset;
}
