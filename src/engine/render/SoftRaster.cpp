#include "engine/render/SoftRaster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Source over destination, both premultiplied: d = s + d * (1 - sa), two channels at a time.
inline uint32_t Over(uint32_t dst, uint32_t src) {
  const uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst + src;
  const uint32_t inv = 255 - sa;
  uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return src + (rb | ag);
}

// A colour a premultiplied pixel is multiplied by, as factors of 256.
struct Tint {
  uint32_t a, r, g, b;
  bool identity;
  explicit Tint(Color c) {
    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
    auto f = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); };
    a = f(alpha);
    r = f(c.r * alpha);
    g = f(c.g * alpha);
    b = f(c.b * alpha);
    // Colour factors follow the alpha one: a premultiplied pixel stays premultiplied.
    identity = a == 256 && r == 256 && g == 256 && b == 256;
  }
  uint32_t Apply(uint32_t p) const {
    if (identity) return p;
    const uint32_t pa = std::min(255u, (p >> 24) * a >> 8);
    const uint32_t pr = std::min(255u, ((p >> 16) & 0xFF) * r >> 8);
    const uint32_t pg = std::min(255u, ((p >> 8) & 0xFF) * g >> 8);
    const uint32_t pb = std::min(255u, (p & 0xFF) * b >> 8);
    return pa << 24 | pr << 16 | pg << 8 | pb;
  }
  bool invisible() const { return a == 0; }
};

// The spans every drawing ends in: four pixels at a time where the processor has SSE2, one
// at a time with the same arithmetic elsewhere (the browser build), so both give the same
// pixels.
#if defined(__SSE2__)
inline __m128i Over4(__m128i d, __m128i s) {
  const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
  __m128i a = _mm_srli_epi32(s, 24);
  a = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // each pixel's alpha in both of its 16-bit halves
  const __m128i ilo = _mm_sub_epi16(k255, _mm_unpacklo_epi32(a, a));
  const __m128i ihi = _mm_sub_epi16(k255, _mm_unpackhi_epi32(a, a));
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), ilo), k128);
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ihi), k128);
  lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
  hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
  return _mm_adds_epu8(s, _mm_packus_epi16(lo, hi));
}

// Four pixels times a tint's factors (of 256), per channel.
inline __m128i Tint4(__m128i p, __m128i factors) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), factors), 8);
  const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), factors), 8);
  return _mm_packus_epi16(lo, hi);
}
#endif

// Opaque pixels in a row, sixteen and then four at a time.
inline void FillSpan(uint32_t* dst, uint32_t pixel, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 16 <= n; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), v);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
  for (; i < n; ++i) dst[i] = pixel;
}

// A row copied (the two rows apart), sixteen and then four pixels at a time: the whole
// screen is copied from the map's picture every frame.
inline void CopySpan(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 12));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), d);
  }
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
#endif
  for (; i < n; ++i) dst[i] = src[i];
}

// dst[i] = src[columns[i]], four at a time.
inline void GatherSpan(uint32_t* dst, const uint32_t* src, const int* columns, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const uint32_t a = src[columns[i]], b = src[columns[i + 1]], c = src[columns[i + 2]],
                   d = src[columns[i + 3]];
    dst[i] = a;
    dst[i + 1] = b;
    dst[i + 2] = c;
    dst[i + 3] = d;
  }
  for (; i < n; ++i) dst[i] = src[columns[i]];
}

// dst[i] = src[i] over dst[i]. Pictures are mostly clear around an opaque middle (a pin, a
// panel): four clear pixels leave the row as it is, four opaque ones replace it, with the
// pixels blending would give.
void BlendSpan(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, s));
  }
#endif
  for (; i < n; ++i) dst[i] = Over(dst[i], src[i]);
}

// dst[i] = src over dst[i].
void BlendConstant(uint32_t* dst, uint32_t src, int n) {
  if ((src >> 24) == 255) {
    FillSpan(dst, src, n);
    return;
  }
  if (src == 0) return;
  int i = 0;
#if defined(__SSE2__)
  const __m128i s = _mm_set1_epi32(static_cast<int>(src));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, s));
  }
#endif
  for (; i < n; ++i) dst[i] = Over(dst[i], src);
}

// dst[i] = (src[i] times the tint) over dst[i], or copied when `opaque`.
void TintSpan(uint32_t* dst, const uint32_t* src, int n, const Tint& t, bool opaque) {
  int i = 0;
#if defined(__SSE2__)
  // The 16-bit lanes of one pixel are blue, green, red, alpha.
  const __m128i factors = _mm_setr_epi16(
      static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r), static_cast<short>(t.a),
      static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r), static_cast<short>(t.a));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = Tint4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), factors);
    const __m128i d = opaque ? s : Over4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i)), s);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), d);
  }
#endif
  for (; i < n; ++i) dst[i] = opaque ? t.Apply(src[i]) : Over(dst[i], t.Apply(src[i]));
}

// An edge from its upper point a to its lower point b. One formula for every edge keeps the
// two triangles that share it in exact agreement on where it crosses each row.
struct Edge {
  Vector2 a;
  float slope;  // x per y
  Edge(Vector2 top, Vector2 bottom)
      : a(top), slope(bottom.y > top.y ? (bottom.x - top.x) / (bottom.y - top.y) : 0) {}
  float XAt(float y) const { return a.x + (y - a.y) * slope; }
};

// The first whole pixel whose centre lies at or after v: ceil(v - 0.5), without a libm call.
inline int CeilHalf(float v) {
  float f = v - 0.5f;
  f = f < -1e8f ? -1e8f : f;  // as std::clamp, in a form without branches
  f = f > 1e8f ? 1e8f : f;
  const int i = static_cast<int>(f);  // towards zero: the ceiling already for negatives
  return i + (static_cast<float>(i) < f ? 1 : 0);
}

// The spans of rows [y0, y1) between two edges: span(y, x0, x1) for each row that covers a
// pixel centre, x0 < x1, inside [cx0, cx1). Four rows at a time where the processor has SSE2,
// with the very arithmetic of the rows one at a time (the same operations, in the same order,
// on single floats), so both give the same pixels.
#if defined(__SSE2__)
template <class Span>
void RowSpans4(const Edge& a, const Edge& b, int& y, int y1, int cx0, int cx1, Span& span) {
  const __m128 half = _mm_set1_ps(0.5f), lowest = _mm_set1_ps(-1e8f), highest = _mm_set1_ps(1e8f);
  const __m128 ax = _mm_set1_ps(a.a.x), ay = _mm_set1_ps(a.a.y), as = _mm_set1_ps(a.slope);
  const __m128 bx = _mm_set1_ps(b.a.x), by = _mm_set1_ps(b.a.y), bs = _mm_set1_ps(b.slope);
  auto ceilHalf = [&](__m128 v) {
    const __m128 f = _mm_min_ps(_mm_max_ps(_mm_sub_ps(v, half), lowest), highest);
    const __m128i i = _mm_cvttps_epi32(f);
    return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), f)));
  };
  alignas(16) int left[4], right[4];
  for (; y + 4 <= y1; y += 4) {
    const __m128 yc = _mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(y, y + 1, y + 2, y + 3)), half);
    const __m128 xa = _mm_add_ps(ax, _mm_mul_ps(_mm_sub_ps(yc, ay), as));
    const __m128 xb = _mm_add_ps(bx, _mm_mul_ps(_mm_sub_ps(yc, by), bs));
    _mm_store_si128(reinterpret_cast<__m128i*>(left), ceilHalf(_mm_min_ps(xa, xb)));
    _mm_store_si128(reinterpret_cast<__m128i*>(right), ceilHalf(_mm_max_ps(xa, xb)));
    for (int k = 0; k < 4; ++k) {
      const int x0 = std::max(cx0, left[k]), x1 = std::min(cx1, right[k]);
      if (x0 < x1) span(y + k, x0, x1);
    }
  }
}
#endif

template <class Span>
[[gnu::always_inline]] inline void RowSpans(const Edge& a, const Edge& b, int y0, int y1, int cx0, int cx1,
                                            Span&& span) {
  int y = y0;
#if defined(__SSE2__)
  // Most map triangles span a few rows: the four-row steps pay from four rows on.
  if (y1 - y0 >= 4) RowSpans4(a, b, y, y1, cx0, cx1, span);
#endif
  for (; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const float xa = a.XAt(yc), xb = b.XAt(yc);
    const int x0 = std::max(cx0, CeilHalf(std::min(xa, xb)));
    const int x1 = std::min(cx1, CeilHalf(std::max(xa, xb)));
    if (x0 < x1) span(y, x0, x1);
  }
}

struct Premultiplied {
  float a, r, g, b;
  explicit Premultiplied(Color c) {
    a = std::clamp(c.a, 0.0f, 1.0f);
    r = std::clamp(c.r, 0.0f, 1.0f) * a;
    g = std::clamp(c.g, 0.0f, 1.0f) * a;
    b = std::clamp(c.b, 0.0f, 1.0f) * a;
  }
};

inline uint32_t Pack(float a, float r, float g, float b) {
  auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t pa = c(a);
  return pa << 24 | std::min(c(r), pa) << 16 | std::min(c(g), pa) << 8 | std::min(c(b), pa);
}

}  // namespace

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (this == &other) return *this;
  Allocate(other.size_);
  if (size_) std::copy(other.begin(), other.end(), begin());
  return *this;
}

void PixelBuffer::Allocate(size_t count) {
  if (count == size_) return;
  data_.reset();  // first: the old pixels and the new are never held at once
  data_.reset(count ? new uint32_t[count] : nullptr);
  size_ = count;
}

bool PixelBuffer::operator==(const PixelBuffer& other) const {
  return size_ == other.size_ && std::equal(begin(), end(), other.begin());
}

void RasterImage::Resize(int w, int h) {
  Allocate(w, h);
  PixelCanvas(*this).Fill(0);
}

IntRect IntRect::Intersect(const IntRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void CopyPixels(uint32_t* dst, const uint32_t* src, int n) { CopySpan(dst, src, n); }

uint32_t PremultipliedPixel(Color c) {
  const Premultiplied p(c);
  return Pack(p.a, p.r, p.g, p.b);
}

PixelCanvas::PixelCanvas(uint32_t* pixels, int width, int height, int pitchPixels)
    : pixels_(pixels), pitch_(pitchPixels), bounds_{0, 0, width, height}, clip_{0, 0, width, height} {}

PixelCanvas::PixelCanvas(RasterImage& image, int originX, int originY)
    : pixels_(image.pixels.data() + static_cast<ptrdiff_t>(originY) * image.width + originX),
      pitch_(image.width),
      bounds_{-originX, -originY, image.width - originX, image.height - originY},
      clip_(bounds_) {}

void PixelCanvas::SetClip(const IntRect& clip) { clip_ = clip.Intersect(bounds_); }

void PixelCanvas::Fill(uint32_t pixel) {
  if (clip_.empty()) return;
  for (int y = clip_.y0; y < clip_.y1; ++y) FillSpan(row(y) + clip_.x0, pixel, clip_.width());
}

void PixelCanvas::FillRect(IntRect rect, Color color) {
  const IntRect r = rect.Intersect(clip_);
  const uint32_t src = PremultipliedPixel(color);
  if (r.empty() || (src >> 24) == 0) return;
  for (int y = r.y0; y < r.y1; ++y) BlendConstant(row(y) + r.x0, src, r.width());
}

void PixelCanvas::FillTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                                const MeshTransform& toPixels) {
  if (clip_.empty()) return;
  const size_t n = vertices.size();
  // A mesh is mostly of one colour (a map's are wholly): its pixel is worked out once, not
  // per triangle.
  bool oneColour = n > 0;
  for (size_t i = 1; oneColour && i < n; ++i) oneColour = vertices[i].color == vertices[0].color;
  const uint32_t meshPixel = oneColour ? PremultipliedPixel(vertices[0].color) : 0;
  if (oneColour && (meshPixel >> 24) == 0) return;
  const Color* lastColor = nullptr;
  uint32_t lastPixel = 0;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
    if (ia >= n || ib >= n || ic >= n) continue;
    struct Corner {
      Vector2 p;
      const Color* color;
    };
    Corner c[3] = {{toPixels.Apply(vertices[ia].position), &vertices[ia].color},
                   {toPixels.Apply(vertices[ib].position), &vertices[ib].color},
                   {toPixels.Apply(vertices[ic].position), &vertices[ic].color}};
    if (c[1].p.y < c[0].p.y) std::swap(c[0], c[1]);
    if (c[2].p.y < c[1].p.y) std::swap(c[1], c[2]);
    if (c[1].p.y < c[0].p.y) std::swap(c[0], c[1]);
    const Vector2 top = c[0].p, mid = c[1].p, bottom = c[2].p;
    const float area = (mid.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (mid.y - top.y);
    if (!(area != 0) || !std::isfinite(area)) continue;
    const int yStart = std::max(clip_.y0, CeilHalf(top.y));
    const int yEnd = std::min(clip_.y1, CeilHalf(bottom.y));
    if (yStart >= yEnd) continue;
    const float left = std::min(top.x, std::min(mid.x, bottom.x)),
                right = std::max(top.x, std::max(mid.x, bottom.x));
    const int columnEnd = CeilHalf(right), columnStart = CeilHalf(left);
    // Beside the clip, or between two pixel centres (a sliver thinner than a pixel).
    if (columnEnd <= clip_.x0 || columnStart >= clip_.x1 || columnStart >= columnEnd) continue;
    const Edge longEdge(top, bottom), upper(top, mid), lower(mid, bottom);

    const bool flat = oneColour || (*c[0].color == *c[1].color && *c[1].color == *c[2].color);
    if (flat && !oneColour && !(lastColor && *lastColor == *c[0].color)) {
      lastColor = c[0].color;
      lastPixel = PremultipliedPixel(*lastColor);
    }
    const uint32_t flatPixel = oneColour ? meshPixel : flat ? lastPixel : 0;
    if (flat && (flatPixel >> 24) == 0) continue;
    // Colours across the triangle as planes: value = v0 + dx * (x - top.x) + dy * (y - top.y).
    float base[4] = {}, dx[4] = {}, dy[4] = {};
    if (!flat) {
      const Premultiplied p0(*c[0].color), p1(*c[1].color), p2(*c[2].color);
      const float v0[4] = {p0.a, p0.r, p0.g, p0.b}, v1[4] = {p1.a, p1.r, p1.g, p1.b},
                  v2[4] = {p2.a, p2.r, p2.g, p2.b};
      const float e1x = mid.x - top.x, e1y = mid.y - top.y, e2x = bottom.x - top.x, e2y = bottom.y - top.y;
      for (int k = 0; k < 4; ++k) {
        const float d1 = v1[k] - v0[k], d2 = v2[k] - v0[k];
        base[k] = v0[k];
        dx[k] = (d1 * e2y - d2 * e1y) / area;
        dy[k] = (d2 * e1x - d1 * e2x) / area;
      }
    }

    // The rows above the middle corner (their centres above it), then those below it: one
    // edge each against the long one.
    int yMid = std::clamp(CeilHalf(mid.y), yStart, yEnd);
    while (yMid > yStart && !(static_cast<float>(yMid - 1) + 0.5f < mid.y)) --yMid;
    while (yMid < yEnd && static_cast<float>(yMid) + 0.5f < mid.y) ++yMid;
    auto span = [&](int y, int x0, int x1) {
      uint32_t* p = row(y);
      if (flat) {
        BlendConstant(p + x0, flatPixel, x1 - x0);
        return;
      }
      const float fy = static_cast<float>(y) + 0.5f - top.y;
      for (int x = x0; x < x1; ++x) {
        const float fx = static_cast<float>(x) + 0.5f - top.x;
        float v[4];
        for (int k = 0; k < 4; ++k) v[k] = base[k] + dx[k] * fx + dy[k] * fy;
        p[x] = Over(p[x], Pack(v[0], v[1], v[2], v[3]));
      }
    };
    RowSpans(longEdge, upper, yStart, yMid, clip_.x0, clip_.x1, span);
    RowSpans(longEdge, lower, yMid, yEnd, clip_.x0, clip_.x1, span);
  }
}

void PixelCanvas::Blit(const RasterImage& image, IntRect src, IntRect dst, Color tint, bool flipX, bool flipY,
                       bool opaque) {
  src = src.Intersect({0, 0, image.width, image.height});
  if (src.empty() || dst.empty()) return;
  const Tint t(tint);
  if (t.invisible()) return;
  const IntRect d = dst.Intersect(clip_);
  if (d.empty()) return;
  // Source index of a destination column or row: the nearest to the pixel's centre. Steps
  // in 16.16 fixed point, so a stretched copy costs no division per pixel.
  auto stepper = [](int from, int srcSize, int dstSize, int start, bool flip, int srcLo) {
    struct Stepper {
      int64_t pos, step;
      int lo, hi;
      bool flip;
      int Next() {
        const int i = static_cast<int>(pos >> 16);
        pos += step;
        return flip ? hi - 1 - i : lo + i;
      }
    };
    const int64_t step = (static_cast<int64_t>(srcSize) << 16) / dstSize;
    const int64_t pos = ((static_cast<int64_t>(2 * (start - from) + 1) * srcSize) << 16) / (2 * dstSize);
    return Stepper{pos, step, srcLo, srcLo + srcSize, flip};
  };
  auto rows = stepper(dst.y0, src.height(), dst.height(), d.y0, flipY, src.y0);
  const bool sameWidth = src.width() == dst.width();
  const int n = d.width();
  // A stretched copy looks its source columns up in a table made once (the map's picture
  // shown scaled while a pinch goes on: two million pixels a frame).
  constexpr int kTableColumns = 4096;
  int columnTable[kTableColumns];
  const bool stretched = src.width() != 1 && !(sameWidth && !flipX);
  const bool tabled = stretched && n <= kTableColumns;
  if (tabled) {
    auto columns = stepper(dst.x0, src.width(), dst.width(), d.x0, flipX, src.x0);
    for (int x = 0; x < n; ++x) columnTable[x] = columns.Next();
  }
  int lastSourceRow = -1;
  for (int y = d.y0; y < d.y1; ++y) {
    const int sourceRow = rows.Next();
    uint32_t* p = row(y) + d.x0;
    // Copied without blending, a row from the same source row is the row above again.
    if (opaque && sourceRow == lastSourceRow) {
      CopySpan(p, row(y - 1) + d.x0, n);
      continue;
    }
    lastSourceRow = sourceRow;
    const uint32_t* s =
        image.pixels.data() + static_cast<size_t>(sourceRow) * static_cast<size_t>(image.width);
    if (src.width() == 1) {
      // A stretched edge or middle of a sliced picture: one pixel for the whole row.
      const uint32_t v = t.Apply(s[src.x0]);
      if (opaque) {
        FillSpan(p, v, n);
      } else {
        BlendConstant(p, v, n);
      }
      continue;
    }
    if (sameWidth && !flipX) {
      const uint32_t* from = s + src.x0 + (d.x0 - dst.x0);
      if (opaque && t.identity) {
        CopySpan(p, from, n);
      } else if (t.identity) {
        BlendSpan(p, from, n);
      } else {
        TintSpan(p, from, n, t, opaque);
      }
      continue;
    }
    if (tabled && opaque && t.identity) {
      GatherSpan(p, s, columnTable, n);
    } else if (tabled) {
      for (int x = 0; x < n; ++x) {
        const uint32_t v = t.Apply(s[columnTable[x]]);
        p[x] = opaque ? v : Over(p[x], v);
      }
    } else {
      auto columns = stepper(dst.x0, src.width(), dst.width(), d.x0, flipX, src.x0);
      for (int x = 0; x < n; ++x) {
        const uint32_t v = t.Apply(s[columns.Next()]);
        p[x] = opaque ? v : Over(p[x], v);
      }
    }
  }
}

void PixelCanvas::BlitTurned(const RasterImage& image, Vector2 centre, Vector2 size, float degrees,
                             Color tint) {
  const auto at = [&image](size_t u, size_t v) {
    return image.pixels[v * static_cast<size_t>(image.width) + u];
  };
  Turned(image.width, image.height, at, centre, size, degrees, tint);
}

void PixelCanvas::BlitTurned(const CoverageImage& image, Vector2 centre, Vector2 size, float degrees,
                             Color tint) {
  const auto at = [&image](size_t u, size_t v) {
    return image.alpha[v * static_cast<size_t>(image.width) + u] * 0x01010101u;
  };
  Turned(image.width, image.height, at, centre, size, degrees, tint);
}

template <class PixelAt>
void PixelCanvas::Turned(int width, int height, PixelAt at, Vector2 centre, Vector2 size, float degrees,
                         Color tint) {
  if (width <= 0 || height <= 0 || size.x == 0 || size.y == 0) return;
  const Tint t(tint);
  if (t.invisible()) return;
  const float r = degrees * 0.017453292f;
  const float cosR = std::cos(r), sinR = std::sin(r);
  const float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
  const float ex = std::fabs(cosR) * hw + std::fabs(sinR) * hh,
              ey = std::fabs(sinR) * hw + std::fabs(cosR) * hh;
  const IntRect box =
      IntRect{static_cast<int>(std::floor(centre.x - ex)), static_cast<int>(std::floor(centre.y - ey)),
              static_cast<int>(std::ceil(centre.x + ex)), static_cast<int>(std::ceil(centre.y + ey))}
          .Intersect(clip_);
  const float fw = static_cast<float>(width), fh = static_cast<float>(height);
  const float ku = fw / size.x, kv = fh / size.y;
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* p = row(y);
    const float ry = static_cast<float>(y) + 0.5f - centre.y;
    for (int x = box.x0; x < box.x1; ++x) {
      const float rx = static_cast<float>(x) + 0.5f - centre.x;
      // Back from the canvas into the picture: the turn undone, then its size.
      const float u = (rx * cosR + ry * sinR) * ku + fw * 0.5f;
      const float v = (-rx * sinR + ry * cosR) * kv + fh * 0.5f;
      if (!(u >= 0 && v >= 0 && u < fw && v < fh)) continue;
      p[x] = Over(p[x], t.Apply(at(static_cast<size_t>(u), static_cast<size_t>(v))));
    }
  }
}

CoverageImage CoverageImage::Of(const RasterImage& white) {
  CoverageImage c;
  c.width = white.width;
  c.height = white.height;
  c.alpha.resize(white.pixels.size());
  for (size_t i = 0; i < c.alpha.size(); ++i) c.alpha[i] = static_cast<uint8_t>(white.pixels[i] >> 24);
  return c;
}

// The row of white pixels the coverage stands for, a piece at a time, through the spans a
// picture's copy goes through: the same pixels.
void PixelCanvas::Blit(const CoverageImage& image, int x0, int y0, Color tint) {
  const Tint t(tint);
  if (t.invisible() || image.width <= 0 || image.height <= 0) return;
  const IntRect d = IntRect{x0, y0, x0 + image.width, y0 + image.height}.Intersect(clip_);
  constexpr int kPiece = 256;
  uint32_t white[kPiece];
  for (int y = d.y0; y < d.y1; ++y) {
    const uint8_t* s = image.alpha.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(image.width);
    for (int x = d.x0; x < d.x1; x += kPiece) {
      const int n = std::min(kPiece, d.x1 - x);
      for (int i = 0; i < n; ++i) white[i] = s[x - x0 + i] * 0x01010101u;
      uint32_t* p = row(y) + x;
      if (image.width == 1) {
        BlendConstant(p, t.Apply(white[0]), n);
      } else if (t.identity) {
        BlendSpan(p, white, n);
      } else {
        TintSpan(p, white, n, t, false);
      }
    }
  }
}
