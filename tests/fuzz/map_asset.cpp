// The map asset: whatever the bytes, an asset whose every triangle index lies inside its
// vertices (the reader cuts the polygons itself), or an empty one with its one error line.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "rules/map/MapAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int errors = 0;
  Log::SetSink([&errors](LogLevel level, std::string_view line) {
    FUZZ_CHECK(line.size() < 1000);
    for (const char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
    errors += level == LogLevel::Error ? 1 : 0;
  });
  const MapAsset asset = MapAsset::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  FUZZ_CHECK(asset.IsEmpty() ? errors == 1 : errors == 0);
  for (const MapMesh& mesh : asset.meshes) {
    FUZZ_CHECK(mesh.triangles.size() % 3 == 0);
    for (const uint32_t i : mesh.triangles) FUZZ_CHECK(i < mesh.vertices.size());
    for (const auto& outline : mesh.outlines) FUZZ_CHECK(outline.size() >= 3);
  }
  for (const MapLine& line : asset.lines) FUZZ_CHECK(line.points.size() >= 2 && line.width > 0);
  for (const MapWorldView& view : asset.views) FUZZ_CHECK(view.targetZoom > 0);
  return 0;
}
