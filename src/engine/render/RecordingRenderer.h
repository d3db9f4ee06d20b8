#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

// A renderer that draws nothing and remembers every call of the frame, for headless tests
// and benchmarks. Its text metric is fixed: each character (UTF-8 code point) is
// `charWidth` x font size wide (`boldCharWidth` when bold), a line is the font size high.
// Buffers are reused from frame to frame, so a steady frame allocates nothing.
class RecordingRenderer : public Renderer {
 public:
  // Off, triangle calls are recorded with their counts only: benchmarks measure the frame
  // that builds the draw list, not the recorder storing a copy of every vertex.
  bool keepGeometry = true;
  enum class CallType { BeginFrame, Triangles, Sprite, Text, PushClip, PopClip, EndFrame };
  struct Call {
    CallType type = CallType::BeginFrame;
    const Sprite* sprite = nullptr;           // Sprite
    Vector2 centre;                           // Sprite; Text: centre of the box
    Vector2 size;                             // Sprite; Text: size of the box
    float rotation = 0;                       // Sprite
    Color color;                              // Sprite: tint; Text: colour of the first run
    TextStyle style;                          // Text
    Rect clip;                                // PushClip
    uint32_t first = 0, count = 0;            // Triangles: vertices; Text: runs
    bool geometryKept = true;                 // Triangles: vertices and indices stored (see keepGeometry)
    uint32_t firstIndex = 0, indexCount = 0;  // Triangles
    uint32_t textOffset = 0, textLength = 0;  // Text: all runs' characters
    uint64_t meshContent = 0;                 // Triangles drawn as a mesh (DrawMesh): its content
    MeshTransform meshTransform;              // and its transform; the kept vertices are transformed
  };
  struct Run {
    uint32_t offset, length;
    Color color;
    bool bold;
  };

  float charWidth = 0.5f;
  float boldCharWidth = 0.6f;

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  // Recorded as a triangle call (see keepGeometry), with the mesh's content and transform.
  void DrawMesh(const MeshDraw& mesh) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void EndFrame() override;

  // This frame's calls (since BeginFrame), in order.
  std::span<const Call> calls() const { return calls_; }
  int Count(CallType type) const;
  // The calls of one type, in order (allocates: for tests).
  std::vector<Call> CallsOf(CallType type) const;
  // A text call's characters, all runs joined.
  std::string_view TextOf(const Call& call) const;
  std::span<const Run> RunsOf(const Call& call) const;
  std::span<const Vertex2D> VerticesOf(const Call& call) const;
  std::span<const uint32_t> IndicesOf(const Call& call) const;
  // The first text call whose characters equal `text`, or null.
  const Call* FindText(std::string_view text) const;
  // The first sprite call drawing the sprite named `name`, or null.
  const Call* FindSprite(std::string_view name) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Color clearColor() const { return clear_; }
  int framesEnded() const { return framesEnded_; }
  // Misuse seen so far: calls outside a frame, PopClip without PushClip, clips left open.
  int misuseCount() const { return misuse_; }

 private:
  void Expect(bool ok) { misuse_ += ok ? 0 : 1; }
  std::vector<Call> calls_;
  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
  std::string text_;
  int width_ = 0, height_ = 0;
  Color clear_;
  int clipDepth_ = 0;
  bool inFrame_ = false;
  int framesEnded_ = 0;
  int misuse_ = 0;
};
