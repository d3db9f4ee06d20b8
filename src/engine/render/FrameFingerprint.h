#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/render/Renderer.h"

// A renderer that draws nothing: it folds every call of a frame into one number, so that the
// frame loop can tell a frame that would look exactly like the one on the screen and skip
// drawing it. Texts are measured by the renderer it stands in for, so layouts come out as
// they will be drawn. Allocates nothing.
class FrameFingerprint : public Renderer {
 public:
  explicit FrameFingerprint(Renderer& measure) : measure_(measure) {}

  // The number of the last frame ended (or of the calls so far).
  uint64_t value() const { return hash_; }

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  void DrawMesh(const MeshDraw& mesh) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override {
    return measure_.MeasureText(text, fontSize, bold);
  }
  void PushClip(const Rect& rect) override;
  void PopClip() override { Mix(uint64_t{0x9E3779B97F4A7C15}); }
  void EndFrame() override { Mix(uint64_t{0xC2B2AE3D27D4EB4F}); }

 private:
  void Mix(uint64_t word) { hash_ = (hash_ ^ word) * uint64_t{0x100000001B3} + uint64_t{0x9E37}; }
  void Mix(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Mix(static_cast<uint64_t>(bits));
  }
  void Mix(Vector2 v) {
    Mix(v.x);
    Mix(v.y);
  }
  void Mix(Color c) {
    Mix(c.r);
    Mix(c.g);
    Mix(c.b);
    Mix(c.a);
  }
  void MixBytes(const void* data, size_t size);

  Renderer& measure_;
  uint64_t hash_ = 0;
};
