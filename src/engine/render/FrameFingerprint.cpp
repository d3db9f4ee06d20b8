#include "engine/render/FrameFingerprint.h"

void FrameFingerprint::MixBytes(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  Mix(static_cast<uint64_t>(size));
  for (; size >= 8; p += 8, size -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    Mix(word);
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  Mix(tail);
}

void FrameFingerprint::BeginFrame(int width, int height, float pixelScale, Color clear) {
  hash_ = uint64_t{0xCBF29CE484222325};
  Mix(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
  Mix(pixelScale);
  Mix(clear);
}

void FrameFingerprint::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  Mix(uint64_t{1});
  MixBytes(vertices.data(), vertices.size_bytes());
  MixBytes(indices.data(), indices.size_bytes());
}

void FrameFingerprint::DrawMesh(const MeshDraw& mesh) {
  if (!mesh.onScreen) return;  // not seen
  Mix(uint64_t{2});
  if (mesh.content == 0) {
    MixBytes(mesh.vertices.data(), mesh.vertices.size_bytes());
    MixBytes(mesh.indices.data(), mesh.indices.size_bytes());
  } else {
    Mix(mesh.content);
    Mix(static_cast<uint64_t>(mesh.vertices.size()) << 32 | mesh.indices.size());
  }
  Mix(mesh.transform.scale);
  Mix(mesh.transform.offset);
}

void FrameFingerprint::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                                  Color tint) {
  Mix(uint64_t{3});
  Mix(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&sprite)));
  Mix(centre);
  Mix(size);
  Mix(rotation);
  Mix(tint);
}

void FrameFingerprint::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  Mix(uint64_t{4});
  for (const TextRun& run : runs) {
    MixBytes(run.text.data(), run.text.size());
    Mix(run.color);
    Mix(uint64_t{run.bold});
  }
  Mix(style.fontSize);
  Mix(static_cast<uint64_t>(style.alignment));
  Mix(Vector2{style.box.x, style.box.y});
  Mix(Vector2{style.box.width, style.box.height});
  Mix(uint64_t{style.wrap});
  Mix(style.lineSpacing);
}

void FrameFingerprint::PushClip(const Rect& rect) {
  Mix(uint64_t{5});
  Mix(Vector2{rect.x, rect.y});
  Mix(Vector2{rect.width, rect.height});
}
