#include "engine/render/Renderer.h"

#include <atomic>

uint64_t NewMeshContent() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

void Renderer::DrawMesh(const MeshDraw& mesh) {
  if (!mesh.onScreen) return;
  meshScratch_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    meshScratch_[i] = {mesh.transform.Apply(mesh.vertices[i].position), mesh.vertices[i].color};
  DrawTriangles(meshScratch_, mesh.indices);
}
