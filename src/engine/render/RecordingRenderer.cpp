#include "engine/render/RecordingRenderer.h"

#include "engine/render/Sprite.h"

namespace {
int CodePoints(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
}  // namespace

void RecordingRenderer::BeginFrame(int width, int height, float, Color clear) {
  Expect(!inFrame_);
  calls_.clear();
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  text_.clear();
  width_ = width;
  height_ = height;
  clear_ = clear;
  clipDepth_ = 0;
  inFrame_ = true;
  calls_.push_back({});
}

void RecordingRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  Expect(inFrame_);
  Call c;
  c.type = CallType::Triangles;
  c.count = static_cast<uint32_t>(vertices.size());
  c.indexCount = static_cast<uint32_t>(indices.size());
  c.geometryKept = keepGeometry;
  if (keepGeometry) {
    for (uint32_t i : indices) Expect(i < vertices.size());
    c.first = static_cast<uint32_t>(vertices_.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
  }
  calls_.push_back(c);
}

void RecordingRenderer::DrawMesh(const MeshDraw& mesh) {
  Expect(inFrame_);
  if (!mesh.onScreen) return;  // what a backend drawing the frame as it comes draws
  Call c;
  c.type = CallType::Triangles;
  c.count = static_cast<uint32_t>(mesh.vertices.size());
  c.indexCount = static_cast<uint32_t>(mesh.indices.size());
  c.geometryKept = keepGeometry;
  c.meshContent = mesh.content;
  c.meshTransform = mesh.transform;
  if (keepGeometry) {
    for (uint32_t i : mesh.indices) Expect(i < mesh.vertices.size());
    c.first = static_cast<uint32_t>(vertices_.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    for (const Vertex2D& v : mesh.vertices) vertices_.push_back({mesh.transform.Apply(v.position), v.color});
    indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
  }
  calls_.push_back(c);
}

void RecordingRenderer::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                                   Color tint) {
  Expect(inFrame_);
  Call c;
  c.type = CallType::Sprite;
  c.sprite = &sprite;
  c.centre = centre;
  c.size = size;
  c.rotation = rotation;
  c.color = tint;
  calls_.push_back(c);
}

void RecordingRenderer::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  Expect(inFrame_);
  Call c;
  c.type = CallType::Text;
  c.style = style;
  c.centre = {style.box.x + style.box.width * 0.5f, style.box.y + style.box.height * 0.5f};
  c.size = {style.box.width, style.box.height};
  c.color = runs.empty() ? Color{} : runs.front().color;
  c.first = static_cast<uint32_t>(runs_.size());
  c.count = static_cast<uint32_t>(runs.size());
  c.textOffset = static_cast<uint32_t>(text_.size());
  for (const TextRun& r : runs) {
    runs_.push_back(
        {static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(r.text.size()), r.color, r.bold});
    text_.append(r.text);
  }
  c.textLength = static_cast<uint32_t>(text_.size()) - c.textOffset;
  calls_.push_back(c);
}

Vector2 RecordingRenderer::MeasureText(std::string_view text, float fontSize, bool bold) {
  return {static_cast<float>(CodePoints(text)) * fontSize * (bold ? boldCharWidth : charWidth), fontSize};
}

void RecordingRenderer::PushClip(const Rect& rect) {
  Expect(inFrame_);
  ++clipDepth_;
  Call c;
  c.type = CallType::PushClip;
  c.clip = rect;
  calls_.push_back(c);
}

void RecordingRenderer::PopClip() {
  Expect(inFrame_ && clipDepth_ > 0);
  if (clipDepth_ > 0) --clipDepth_;
  Call c;
  c.type = CallType::PopClip;
  calls_.push_back(c);
}

void RecordingRenderer::EndFrame() {
  Expect(inFrame_ && clipDepth_ == 0);
  inFrame_ = false;
  ++framesEnded_;
  Call c;
  c.type = CallType::EndFrame;
  calls_.push_back(c);
}

int RecordingRenderer::Count(CallType type) const {
  int n = 0;
  for (const Call& c : calls_) n += c.type == type ? 1 : 0;
  return n;
}

std::vector<RecordingRenderer::Call> RecordingRenderer::CallsOf(CallType type) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.type == type) out.push_back(c);
  }
  return out;
}

std::string_view RecordingRenderer::TextOf(const Call& call) const {
  return std::string_view(text_).substr(call.textOffset, call.textLength);
}

std::span<const RecordingRenderer::Run> RecordingRenderer::RunsOf(const Call& call) const {
  return std::span<const Run>(runs_).subspan(call.first, call.count);
}

std::span<const Vertex2D> RecordingRenderer::VerticesOf(const Call& call) const {
  if (!call.geometryKept) return {};
  return std::span<const Vertex2D>(vertices_).subspan(call.first, call.count);
}

std::span<const uint32_t> RecordingRenderer::IndicesOf(const Call& call) const {
  if (!call.geometryKept) return {};
  return std::span<const uint32_t>(indices_).subspan(call.firstIndex, call.indexCount);
}

const RecordingRenderer::Call* RecordingRenderer::FindText(std::string_view text) const {
  for (const Call& c : calls_) {
    if (c.type == CallType::Text && TextOf(c) == text) return &c;
  }
  return nullptr;
}

const RecordingRenderer::Call* RecordingRenderer::FindSprite(std::string_view name) const {
  for (const Call& c : calls_) {
    if (c.type == CallType::Sprite && c.sprite && c.sprite->name == name) return &c;
  }
  return nullptr;
}
