#include "engine/platform/web/WebGlRenderer.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/web/WebColor.h"
#include "engine/render/Sprite.h"

// The context, one program (vertex colour times texture, premultiplied on the way out), one
// vertex and one index buffer; texture 0 is a white texel for plain colour. Textures live in
// Module.wlTextures by number.
// clang-format off
EM_JS(int, wl_gl_open, (), {
  const canvas = Module.wlCanvas;
  const options = {alpha : false, antialias : true, depth : false, stencil : false, premultipliedAlpha : true};
  let gl = canvas.getContext("webgl2", options);
  if (!gl) {
    gl = canvas.getContext("webgl", options);
    if (gl && !gl.getExtension("OES_element_index_uint")) gl = null;
  }
  if (!gl) return 0;
  const shader = function(type, source) {
    const s = gl.createShader(type);
    gl.shaderSource(s, source);
    gl.compileShader(s);
    return s;
  };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER,
    "attribute vec2 aPos; attribute vec4 aColor; attribute vec2 aUv; uniform vec2 uSize;" +
    "varying vec4 vColor; varying vec2 vUv;" +
    "void main() { gl_Position = vec4(aPos / uSize * 2.0 - 1.0, 0.0, 1.0); vColor = aColor; vUv = aUv; }"));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
    "precision mediump float; uniform sampler2D uTex; varying vec4 vColor; varying vec2 vUv;" +
    "void main() { gl_FragColor = vec4(vColor.rgb * vColor.a, vColor.a) * texture2D(uTex, vUv); }"));
  gl.bindAttribLocation(program, 0, "aPos");
  gl.bindAttribLocation(program, 1, "aColor");
  gl.bindAttribLocation(program, 2, "aUv");
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return 0;
  gl.useProgram(program);
  const vertices = gl.createBuffer();
  const indices = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, vertices);
  gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, indices);
  gl.enableVertexAttribArray(0);
  gl.enableVertexAttribArray(1);
  gl.enableVertexAttribArray(2);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 20, 0);
  gl.vertexAttribPointer(1, 4, gl.UNSIGNED_BYTE, true, 20, 8);
  gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 20, 12);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
  gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
  const textures = new Map();
  const white = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, white);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([ 255, 255, 255, 255 ]));
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
  textures.set(0, white);
  const s = {gl : gl, size : gl.getUniformLocation(program, "uSize"), textures : textures, bound : 0,
             text : document.createElement("canvas").getContext("2d")};
  // Pixels from the heap, or (no pixels) the text canvas, as texture `id`.
  s.upload = function(id, width, height, pixels) {
    let texture = textures.get(id);
    if (!texture) {
      texture = gl.createTexture();
      textures.set(id, texture);
    }
    gl.bindTexture(gl.TEXTURE_2D, texture);
    s.bound = id;
    if (pixels) {
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    } else {
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, s.text.canvas);
    }
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  };
  Module.wlGl = s;
  return 1;
});
// clang-format on

// clang-format off
EM_JS(void, wl_gl_begin, (int width, int height, float r, float g, float b), {
  const s = Module.wlGl, gl = s.gl, canvas = Module.wlCanvas;
  if (canvas.width != width) canvas.width = width;
  if (canvas.height != height) canvas.height = height;
  gl.viewport(0, 0, width, height);
  gl.uniform2f(s.size, width, height);
  gl.disable(gl.SCISSOR_TEST);
  gl.clearColor(r, g, b, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
});
// clang-format on

// clang-format off
EM_JS(void, wl_gl_draw, (const void* vertices, int vertexBytes, const uint32_t* indices, int count, int texture), {
  const s = Module.wlGl, gl = s.gl;
  if (s.bound !== texture) {
    gl.bindTexture(gl.TEXTURE_2D, s.textures.get(texture) || s.textures.get(0));
    s.bound = texture;
  }
  gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexBytes), gl.STREAM_DRAW);
  gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU32.subarray(indices >> 2, (indices >> 2) + count), gl.STREAM_DRAW);
  gl.drawElements(gl.TRIANGLES, count, gl.UNSIGNED_INT, 0);
});
// clang-format on

// clang-format off
EM_JS(void, wl_gl_scissor, (int enabled, int x, int y, int w, int h), {
  const gl = Module.wlGl.gl;
  if (enabled) {
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, y, w, h);
  } else {
    gl.disable(gl.SCISSOR_TEST);
  }
});
// clang-format on

// clang-format off
EM_JS(void, wl_gl_texture_set, (int id, int width, int height, const uint8_t* pixels), {
  Module.wlGl.upload(id, width, height, HEAPU8.subarray(pixels, pixels + width * height * 4));
});
// clang-format on

// A text drawn white on the text canvas, `pad` pixels around it, baseline at pad + ascent;
// then made texture `id`.
// clang-format off
EM_JS(void, wl_gl_text, (int id, const char* text, int length, const char* font, int width, int height, int pad,
                         float ascent), {
  const ctx = Module.wlGl.text;
  if (ctx.canvas.width !== width || ctx.canvas.height !== height) {
    ctx.canvas.width = width;
    ctx.canvas.height = height;
  } else {
    ctx.clearRect(0, 0, width, height);
  }
  ctx.font = UTF8ToString(font);
  ctx.fillStyle = "#fff";
  ctx.textBaseline = "alphabetic";
  ctx.fillText(UTF8ToString(text, length), pad, pad + ascent);
  Module.wlGl.upload(id, width, height, null);
});
// clang-format on

// clang-format off
EM_JS(void, wl_gl_texture_drop, (int id), {
  const s = Module.wlGl;
  const texture = s.textures.get(id);
  if (!texture || id === 0) return;
  s.gl.deleteTexture(texture);
  s.textures.delete(id);
  if (s.bound === id) s.bound = -1;
});
// clang-format on

namespace {

constexpr int64_t kKeepFrames = 600;
constexpr size_t kMaxTexts = 2048;
constexpr int kTextPad = 2;
constexpr float kDegToRad = 3.14159265f / 180;

int gNextTexture = 1;

}  // namespace

std::unique_ptr<WebGlRenderer> WebGlRenderer::Create(WebFonts& fonts) {
  if (!wl_gl_open()) return nullptr;
  return std::unique_ptr<WebGlRenderer>(new WebGlRenderer(fonts));
}

WebGlRenderer::~WebGlRenderer() {
  for (const auto& [key, texture] : texts_) wl_gl_texture_drop(texture.id);
  for (const auto& [key, entry] : images_) wl_gl_texture_drop(entry.texture.id);
}

void WebGlRenderer::BeginFrame(int width, int height, float /*pixelScale: the canvas is in pixels already*/,
                               Color clear) {
  width_ = width;
  height_ = height;
  clips_.clear();
  clippedOut_ = false;
  vertices_.clear();
  indices_.clear();
  texture_ = 0;
  batches_ = 0;
  wl_gl_begin(width, height, clear.r, clear.g, clear.b);
}

void WebGlRenderer::Use(int texture) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void WebGlRenderer::Flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  wl_gl_draw(vertices_.data(), static_cast<int>(vertices_.size() * sizeof(GlVertex)), indices_.data(),
             static_cast<int>(indices_.size()), texture_);
  ++batches_;
  vertices_.clear();
  indices_.clear();
}

void WebGlRenderer::Append(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  if (clippedOut_ || vertices.empty() || indices.empty()) return;
  Use(0);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  for (const Vertex2D& v : vertices)
    vertices_.push_back({v.position.x, v.position.y, PackRgba(v.color), 0, 0});
  const uint32_t count = static_cast<uint32_t>(vertices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    // A corner past the vertices would draw from another shape's; drop that triangle.
    if (indices[t] >= count || indices[t + 1] >= count || indices[t + 2] >= count) continue;
    indices_.insert(indices_.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
  }
}

void WebGlRenderer::Quad(int texture, const Vector2 (&corners)[4], Color tint) {
  if (clippedOut_) return;
  Use(texture);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  const uint32_t rgba = PackRgba(tint);
  static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i].x, corners[i].y, rgba, kU[i], kV[i]});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void WebGlRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  Append(vertices, indices);
}

const WebGlRenderer::Texture* WebGlRenderer::ImageTexture(const Sprite& sprite) {
  const PixelImage* image = sprite.pixels.get();
  auto it = images_.find(image);
  if (it != images_.end() && it->second.image != sprite.pixels) {
    wl_gl_texture_drop(it->second.texture.id);
    images_.erase(it);
    it = images_.end();
  }
  if (it == images_.end()) {
    const size_t needed = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4;
    if (image->rgba.size() < needed) {
      Log::Warning(
          "WebGlRenderer: a sprite's pixel image holds fewer bytes than its size needs; it is not drawn");
      return nullptr;
    }
    PixelTexture entry;
    entry.image = sprite.pixels;
    entry.texture = {gNextTexture++, image->width, image->height, 0, frame_};
    Flush();  // the upload binds the new texture
    wl_gl_texture_set(entry.texture.id, image->width, image->height, image->rgba.data());
    it = images_.emplace(image, std::move(entry)).first;
  }
  it->second.texture.lastUsed = frame_;
  return &it->second.texture;
}

void WebGlRenderer::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                               Color tint) {
  if (clippedOut_ || tint.a <= 0) return;
  if (sprite.pixels && sprite.pixels->width > 0 && sprite.pixels->height > 0) {
    const Texture* texture = ImageTexture(sprite);
    if (!texture) return;
    // Mirrored sizes mirror the picture: the corners run the other way round.
    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    const float hx = size.x / 2, hy = size.y / 2;
    auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const Vector2 corners[4] = {at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy)};
    Quad(texture->id, corners, tint);
    return;
  }
  tessellator_.Tessellate(sprite, centre, size, rotation, tint);
  Append(tessellator_.vertices(), tessellator_.indices());
  for (const SpriteLabel& label : tessellator_.labels())
    DrawLabel(label.text, label.fontSize, label.bold, label.color, label.centre, label.rotation);
}

const WebGlRenderer::Texture* WebGlRenderer::TextTexture(std::string_view text, float fontSize, bool bold) {
  const std::string& font = fonts_.Font(fontSize, bold);
  textKey_.assign(font);
  textKey_ += '\n';
  textKey_.append(text);
  auto it = texts_.find(textKey_);
  if (it == texts_.end()) {
    if (texts_.size() >= kMaxTexts) Evict();
    const WebFonts::Metrics m = fonts_.LineMetrics(fontSize, bold);
    const Vector2 measured = fonts_.Measure(text, fontSize, bold);
    Texture texture;
    texture.id = gNextTexture++;
    texture.width = static_cast<int>(std::ceil(measured.x)) + 2 * kTextPad;
    texture.height = static_cast<int>(std::ceil(m.height())) + 2 * kTextPad;
    texture.ascent = m.ascent;
    if (texture.width > 8192 || texture.height > 8192) return nullptr;
    Flush();  // the upload binds the new texture
    wl_gl_text(texture.id, text.data(), static_cast<int>(text.size()), font.c_str(), texture.width,
               texture.height, kTextPad, m.ascent);
    it = texts_.emplace(textKey_, texture).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void WebGlRenderer::DrawLabel(std::string_view text, float fontSize, bool bold, Color color, Vector2 centre,
                              float rotation) {
  if (color.a <= 0 || text.empty()) return;
  const Texture* texture = TextTexture(text, fontSize, bold);
  if (!texture) return;
  const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
  const float hx = static_cast<float>(texture->width) / 2, hy = static_cast<float>(texture->height) / 2;
  auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
  const Vector2 corners[4] = {at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy)};
  Quad(texture->id, corners, color);
}

void WebGlRenderer::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  if (clippedOut_ || runs.empty()) return;
  layout_.Layout(runs, style, *this);
  const float lineHeight = layout_.lineHeight();
  for (const TextLayout::Piece& piece : layout_.pieces()) {
    if (piece.color.a <= 0 || piece.text.empty()) continue;
    const Texture* texture = TextTexture(piece.text, style.fontSize, piece.bold);
    if (!texture) continue;
    const WebFonts::Metrics m = fonts_.LineMetrics(style.fontSize, piece.bold);
    // Glyphs sit in the middle of their line box (which lineSpacing may have stretched); the
    // texture on whole pixels keeps them sharp.
    const float top = std::round(piece.position.y + (lineHeight + m.height()) * 0.5f) + kTextPad;
    const float left = std::round(piece.position.x) - kTextPad;
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    const Vector2 corners[4] = {{left, top - h}, {left + w, top - h}, {left + w, top}, {left, top}};
    Quad(texture->id, corners, piece.color);
  }
}

Vector2 WebGlRenderer::MeasureText(std::string_view text, float fontSize, bool bold) {
  return fonts_.Measure(text, fontSize, bold);
}

void WebGlRenderer::PushClip(const Rect& rect) {
  ClipBox box{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
              static_cast<int>(std::lround(rect.xMax())), static_cast<int>(std::lround(rect.yMax()))};
  const ClipBox outer = clips_.empty() ? ClipBox{0, 0, width_, height_} : clips_.back();
  box.x0 = std::max(box.x0, outer.x0);
  box.y0 = std::max(box.y0, outer.y0);
  box.x1 = std::min(box.x1, outer.x1);
  box.y1 = std::min(box.y1, outer.y1);
  Flush();
  clips_.push_back(box);
  ApplyClip();
}

void WebGlRenderer::PopClip() {
  if (clips_.empty()) {
    Log::Warning("WebGlRenderer: PopClip without a PushClip; ignored");
    return;
  }
  Flush();
  clips_.pop_back();
  ApplyClip();
}

void WebGlRenderer::ApplyClip() {
  if (clips_.empty()) {
    clippedOut_ = false;
    wl_gl_scissor(0, 0, 0, 0, 0);
    return;
  }
  const ClipBox& b = clips_.back();
  clippedOut_ = b.x1 <= b.x0 || b.y1 <= b.y0;
  if (!clippedOut_) wl_gl_scissor(1, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

void WebGlRenderer::EndFrame() {
  Flush();
  if (!clips_.empty()) {
    Log::Warning("WebGlRenderer: a frame ended with clip rectangles still pushed");
    clips_.clear();
    ApplyClip();
  }
  lastBatches_ = batches_;
  ++frame_;
  if (frame_ % 120 == 0) Evict();
}

void WebGlRenderer::Evict() {
  Flush();  // the batch may use a texture about to go
  // Unused for a while, or (a full cache) all but this frame's.
  const int64_t keep = texts_.size() >= kMaxTexts ? 0 : kKeepFrames;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      wl_gl_texture_drop(it->second.id);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = images_.begin(); it != images_.end();) {
    if (frame_ - it->second.texture.lastUsed > kKeepFrames) {
      wl_gl_texture_drop(it->second.texture.id);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}
