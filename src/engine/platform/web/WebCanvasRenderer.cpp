#include "engine/platform/web/WebCanvasRenderer.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/web/WebColor.h"
#include "engine/render/Sprite.h"

// The drawing calls. `Module.wlCanvas` is the page's canvas; its 2D context is made once.
// Colours arrive as 0xAABBGGRR and become CSS colours through a small cache.
// clang-format off
EM_JS(int, wl_canvas_open, (), {
  Module.wlCtx = Module.wlCanvas.getContext("2d", {alpha : false});
  return Module.wlCtx ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, wl_canvas_begin, (int width, int height, uint32_t clear), {
  const canvas = Module.wlCanvas;
  if (!Module.wlColors) {
    Module.wlColors = new Map();
    Module.wlCss = function(c) {
      let s = Module.wlColors.get(c);
      if (s === undefined) {
        if (Module.wlColors.size > 4096) Module.wlColors.clear();
        s = "rgba(" + (c & 255) + "," + ((c >>> 8) & 255) + "," + ((c >>> 16) & 255) + "," +
            (((c >>> 24) & 255) / 255) + ")";
        Module.wlColors.set(c, s);
      }
      return s;
    };
    Module.wlImages = new Map();
  }
  const ctx = Module.wlCtx;
  if (canvas.width != width) canvas.width = width;
  if (canvas.height != height) canvas.height = height;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.fillStyle = Module.wlCss(clear);
  ctx.fillRect(0, 0, width, height);
});
// clang-format on

// One path per run of triangles of the same colour (the first corner's), every triangle
// wound the same way so that overlapping shapes of one colour never cancel each other out.
// clang-format off
EM_JS(void, wl_canvas_triangles, (const float* positions, const uint32_t* colors, const uint32_t* indices, int count), {
  const ctx = Module.wlCtx;
  const p = HEAPF32.subarray(positions >> 2);
  const c = HEAPU32.subarray(colors >> 2);
  const ix = HEAPU32.subarray(indices >> 2, (indices >> 2) + count);
  let run = -1;
  let open = false;
  for (let t = 0; t + 2 < count; t += 3) {
    const a = ix[t], b = ix[t + 1], d = ix[t + 2];
    const color = c[a];
    if (color !== run) {
      if (open) ctx.fill();
      run = color;
      ctx.fillStyle = Module.wlCss(color);
      ctx.beginPath();
      open = true;
    }
    const ax = p[2 * a], ay = p[2 * a + 1], bx = p[2 * b], by = p[2 * b + 1], dx = p[2 * d], dy = p[2 * d + 1];
    ctx.moveTo(ax, ay);
    if ((bx - ax) * (dy - ay) - (by - ay) * (dx - ax) >= 0) {
      ctx.lineTo(bx, by);
      ctx.lineTo(dx, dy);
    } else {
      ctx.lineTo(dx, dy);
      ctx.lineTo(bx, by);
    }
    ctx.closePath();
  }
  if (open) ctx.fill();
});
// clang-format on

// clang-format off
EM_JS(void, wl_canvas_text, (const char* text, int length, const char* font, float x, float baseline, float rotation,
                             int centred, uint32_t color), {
  const ctx = Module.wlCtx;
  const s = UTF8ToString(text, length);
  ctx.font = UTF8ToString(font);
  ctx.fillStyle = Module.wlCss(color);
  ctx.textAlign = centred ? "center" : "left";
  ctx.textBaseline = centred ? "middle" : "alphabetic";
  if (rotation !== 0) {
    ctx.save();
    ctx.translate(x, baseline);
    ctx.rotate(-rotation * Math.PI / 180);
    ctx.fillText(s, 0, 0);
    ctx.restore();
  } else {
    ctx.fillText(s, x, baseline);
  }
});
// clang-format on

// clang-format off
EM_JS(void, wl_canvas_clip, (float x, float y, float w, float h), {
  const ctx = Module.wlCtx;
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
});
// clang-format on

// clang-format off
EM_JS(void, wl_canvas_unclip, (), { Module.wlCtx.restore(); });
// clang-format on

// A pixel image becomes a canvas of its own once, drawn scaled and turned from then on.
// clang-format off
EM_JS(void, wl_canvas_image_add, (int id, const uint8_t* rgba, int width, int height), {
  const image = document.createElement("canvas");
  image.width = width;
  image.height = height;
  const data = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)), width, height);
  image.getContext("2d").putImageData(data, 0, 0);
  Module.wlImages.set(id, image);
});
// clang-format on

// clang-format off
EM_JS(void, wl_canvas_image_drop, (int id), { Module.wlImages.delete(id); });
// clang-format on

// clang-format off
EM_JS(void, wl_canvas_image_draw, (int id, float x, float y, float w, float h, float rotation, float alpha), {
  const image = Module.wlImages.get(id);
  if (!image) return;
  const ctx = Module.wlCtx;
  ctx.save();
  ctx.globalAlpha = alpha;
  ctx.translate(x, y);
  if (rotation !== 0) ctx.rotate(-rotation * Math.PI / 180);
  ctx.scale(w < 0 ? -1 : 1, h < 0 ? -1 : 1);
  ctx.drawImage(image, -Math.abs(w) / 2, -Math.abs(h) / 2, Math.abs(w), Math.abs(h));
  ctx.restore();
});
// clang-format on

namespace {

constexpr int64_t kKeepFrames = 600;

}  // namespace

std::unique_ptr<WebCanvasRenderer> WebCanvasRenderer::Create(WebFonts& fonts) {
  if (!wl_canvas_open()) return nullptr;
  return std::unique_ptr<WebCanvasRenderer>(new WebCanvasRenderer(fonts));
}

WebCanvasRenderer::~WebCanvasRenderer() {
  for (const auto& [image, entry] : pixelImages_) wl_canvas_image_drop(entry.id);
}

void WebCanvasRenderer::BeginFrame(int width, int height,
                                   float /*pixelScale: the canvas is in pixels already*/, Color clear) {
  height_ = height;
  clipDepth_ = 0;
  wl_canvas_begin(width, height, PackRgba(clear.WithAlpha(1)));
}

void WebCanvasRenderer::Fill(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  positions_.resize(vertices.size() * 2);
  colors_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    positions_[2 * i] = vertices[i].position.x;
    positions_[2 * i + 1] = FlipY(vertices[i].position.y);
    colors_[i] = PackRgba(vertices[i].color);
  }
  indices_.clear();
  indices_.reserve(indices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // A corner past the vertices would read outside them; drop that triangle.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    if ((colors_[a] >> 24) == 0) continue;  // invisible
    indices_.insert(indices_.end(), {a, b, c});
  }
  if (!indices_.empty())
    wl_canvas_triangles(positions_.data(), colors_.data(), indices_.data(),
                        static_cast<int>(indices_.size()));
}

void WebCanvasRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  Fill(vertices, indices);
}

int WebCanvasRenderer::PixelImageId(const Sprite& sprite) {
  const PixelImage* image = sprite.pixels.get();
  auto it = pixelImages_.find(image);
  if (it != pixelImages_.end() && it->second.image != sprite.pixels) {
    wl_canvas_image_drop(it->second.id);
    pixelImages_.erase(it);
    it = pixelImages_.end();
  }
  if (it == pixelImages_.end()) {
    const size_t needed = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4;
    if (image->rgba.size() < needed) {
      Log::Warning(
          "WebCanvasRenderer: a sprite's pixel image holds fewer bytes than its size needs; it is not drawn");
      return 0;
    }
    PixelEntry entry{sprite.pixels, nextImageId_++, frame_};
    wl_canvas_image_add(entry.id, image->rgba.data(), image->width, image->height);
    it = pixelImages_.emplace(image, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.id;
}

void WebCanvasRenderer::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                                   Color tint) {
  if (tint.a <= 0) return;
  if (sprite.pixels && sprite.pixels->width > 0 && sprite.pixels->height > 0) {
    // Pixel images are drawn with their own colours: only the tint's alpha applies.
    if (const int id = PixelImageId(sprite))
      wl_canvas_image_draw(id, centre.x, FlipY(centre.y), size.x, size.y, rotation, tint.a);
    return;
  }
  tessellator_.Tessellate(sprite, centre, size, rotation, tint);
  if (!tessellator_.indices().empty()) Fill(tessellator_.vertices(), tessellator_.indices());
  for (const SpriteLabel& label : tessellator_.labels())
    DrawLabel(label.text, label.fontSize, label.bold, label.color, label.centre, label.rotation);
}

void WebCanvasRenderer::DrawLabel(std::string_view text, float fontSize, bool bold, Color color,
                                  Vector2 centre, float rotation) {
  if (color.a <= 0 || text.empty()) return;
  wl_canvas_text(text.data(), static_cast<int>(text.size()), fonts_.Font(fontSize, bold).c_str(), centre.x,
                 FlipY(centre.y), rotation, 1, PackRgba(color));
}

void WebCanvasRenderer::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  if (runs.empty()) return;
  layout_.Layout(runs, style, *this);
  const float lineHeight = layout_.lineHeight();
  for (const TextLayout::Piece& piece : layout_.pieces()) {
    if (piece.color.a <= 0 || piece.text.empty()) continue;
    const WebFonts::Metrics m = fonts_.LineMetrics(style.fontSize, piece.bold);
    // Glyphs sit in the middle of their line box (which lineSpacing may have stretched).
    const float top = piece.position.y + (lineHeight + m.height()) * 0.5f;
    wl_canvas_text(piece.text.data(), static_cast<int>(piece.text.size()),
                   fonts_.Font(style.fontSize, piece.bold).c_str(), piece.position.x, FlipY(top) + m.ascent,
                   0, 0, PackRgba(piece.color));
  }
}

Vector2 WebCanvasRenderer::MeasureText(std::string_view text, float fontSize, bool bold) {
  return fonts_.Measure(text, fontSize, bold);
}

void WebCanvasRenderer::PushClip(const Rect& rect) {
  ++clipDepth_;
  wl_canvas_clip(rect.x, FlipY(rect.yMax()), std::max(0.0f, rect.width), std::max(0.0f, rect.height));
}

void WebCanvasRenderer::PopClip() {
  if (clipDepth_ == 0) {
    Log::Warning("WebCanvasRenderer: PopClip without a PushClip; ignored");
    return;
  }
  --clipDepth_;
  wl_canvas_unclip();
}

void WebCanvasRenderer::EndFrame() {
  if (clipDepth_ > 0) {
    Log::Warning("WebCanvasRenderer: a frame ended with clip rectangles still pushed");
    while (clipDepth_ > 0) PopClip();
  }
  ++frame_;
  if (frame_ % 120 != 0) return;
  for (auto it = pixelImages_.begin(); it != pixelImages_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      wl_canvas_image_drop(it->second.id);
      it = pixelImages_.erase(it);
    } else {
      ++it;
    }
  }
}
