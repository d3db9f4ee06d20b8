#include "rules/map/PolygonTriangles.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace PolygonTriangles {
namespace {

// A corner in a doubly linked ring, and in a second list sorted by its z-order value.
struct Node {
  uint32_t i = 0;  // index into the points
  double x = 0;
  double y = 0;
  Node* prev = nullptr;
  Node* next = nullptr;
  int32_t z = -1;
  Node* prevZ = nullptr;
  Node* nextZ = nullptr;
  bool steiner = false;  // a hole of one corner
};

double Area(const Node* p, const Node* q, const Node* r) {
  return (q->y - p->y) * (r->x - q->x) - (q->x - p->x) * (r->y - q->y);
}

bool Equals(const Node* a, const Node* b) { return a->x == b->x && a->y == b->y; }

bool PointInTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
  return (cx - px) * (ay - py) >= (ax - px) * (cy - py) && (ax - px) * (by - py) >= (bx - px) * (ay - py) &&
         (bx - px) * (cy - py) >= (cx - px) * (by - py);
}

int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

bool OnSegment(const Node* p, const Node* q, const Node* r) {
  return q->x <= std::max(p->x, r->x) && q->x >= std::min(p->x, r->x) && q->y <= std::max(p->y, r->y) &&
         q->y >= std::min(p->y, r->y);
}

bool Intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2) {
  const int o1 = Sign(Area(p1, q1, p2));
  const int o2 = Sign(Area(p1, q1, q2));
  const int o3 = Sign(Area(p2, q2, p1));
  const int o4 = Sign(Area(p2, q2, q1));
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
         (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
}

bool IntersectsPolygon(const Node* a, const Node* b) {
  const Node* p = a;
  do {
    if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i &&
        Intersects(p, p->next, a, b))
      return true;
    p = p->next;
  } while (p != a);
  return false;
}

bool LocallyInside(const Node* a, const Node* b) {
  return Area(a->prev, a, a->next) < 0 ? Area(a, b, a->next) >= 0 && Area(a, a->prev, b) >= 0
                                       : Area(a, b, a->prev) < 0 || Area(a, a->next, b) < 0;
}

bool MiddleInside(const Node* a, const Node* b) {
  const Node* p = a;
  bool inside = false;
  const double px = (a->x + b->x) / 2;
  const double py = (a->y + b->y) / 2;
  do {
    if (((p->y > py) != (p->next->y > py)) && p->next->y != p->y &&
        (px < (p->next->x - p->x) * (py - p->y) / (p->next->y - p->y) + p->x))
      inside = !inside;
    p = p->next;
  } while (p != a);
  return inside;
}

bool IsValidDiagonal(const Node* a, const Node* b) {
  return a->next->i != b->i && a->prev->i != b->i && !IntersectsPolygon(a, b) &&
         ((LocallyInside(a, b) && LocallyInside(b, a) && MiddleInside(a, b) &&
           (Area(a->prev, a, b->prev) != 0 || Area(a, b->prev, b) != 0)) ||
          (Equals(a, b) && Area(a->prev, a, a->next) > 0 && Area(b->prev, b, b->next) > 0));
}

class Cutter {
 public:
  Cutter(uint32_t base, std::vector<uint32_t>& out) : base_(base), out_(out) {}

  void Run(std::span<const Point> points, std::span<const size_t> rings) {
    size_t start = 0;
    Node* outer = nullptr;
    std::vector<Node*> holes;
    for (size_t r = 0; r < rings.size(); ++r) {
      const size_t end = start + rings[r];
      Node* ring = Ring(points, start, end, r == 0);
      start = end;
      if (r == 0) {
        outer = ring;
      } else if (ring) {
        if (ring == ring->next) ring->steiner = true;
        holes.push_back(Leftmost(ring));
      }
    }
    if (!outer || outer->next == outer->prev) return;
    if (!holes.empty()) outer = EliminateHoles(holes, outer);
    // Large polygons find the corners inside an ear through the z-order curve (holes lie in
    // the outline's box).
    const size_t outerEnd = rings[0];
    if (start > 80) {
      minX_ = maxX_ = points[0].x;
      minY_ = maxY_ = points[0].y;
      for (size_t k = 1; k < outerEnd; ++k) {
        minX_ = std::min(minX_, points[k].x);
        minY_ = std::min(minY_, points[k].y);
        maxX_ = std::max(maxX_, points[k].x);
        maxY_ = std::max(maxY_, points[k].y);
      }
      const double size = std::max(maxX_ - minX_, maxY_ - minY_);
      invSize_ = size != 0 ? 32767 / size : 0;
    }
    CutEars(outer, 0);
  }

 private:
  Node* Insert(uint32_t i, double x, double y, Node* last) {
    Node& p = nodes_.emplace_back();
    p.i = i;
    p.x = x;
    p.y = y;
    if (!last) {
      p.prev = p.next = &p;
    } else {
      p.next = last->next;
      p.prev = last;
      last->next->prev = &p;
      last->next = &p;
    }
    return &p;
  }

  static void Remove(Node* p) {
    p->next->prev = p->prev;
    p->prev->next = p->next;
    if (p->prevZ) p->prevZ->nextZ = p->nextZ;
    if (p->nextZ) p->nextZ->prevZ = p->prevZ;
  }

  // The outline turns one way, the holes the other.
  Node* Ring(std::span<const Point> points, size_t start, size_t end, bool clockwise) {
    if (end - start < 3) return nullptr;
    double sum = 0;
    for (size_t i = start, j = end - 1; i < end; j = i++)
      sum += (points[j].x - points[i].x) * (points[i].y + points[j].y);
    Node* last = nullptr;
    if (clockwise == (sum > 0)) {
      for (size_t i = start; i < end; ++i)
        last = Insert(static_cast<uint32_t>(i), points[i].x, points[i].y, last);
    } else {
      for (size_t i = end; i-- > start;)
        last = Insert(static_cast<uint32_t>(i), points[i].x, points[i].y, last);
    }
    if (last && Equals(last, last->next)) {
      Remove(last);
      last = last->next;
    }
    return last;
  }

  // Drops repeated corners and corners on a straight line.
  static Node* Filter(Node* start, Node* end = nullptr) {
    if (!start) return start;
    if (!end) end = start;
    Node* p = start;
    bool again;
    do {
      again = false;
      if (!p->steiner && (Equals(p, p->next) || Area(p->prev, p, p->next) == 0)) {
        Remove(p);
        p = end = p->prev;
        if (p == p->next) break;
        again = true;
      } else {
        p = p->next;
      }
    } while (again || p != end);
    return end;
  }

  static Node* Leftmost(Node* start) {
    Node* p = start;
    Node* leftmost = start;
    do {
      if (p->x < leftmost->x || (p->x == leftmost->x && p->y < leftmost->y)) leftmost = p;
      p = p->next;
    } while (p != start);
    return leftmost;
  }

  Node* Split(Node* a, Node* b) {
    Node* a2 = &nodes_.emplace_back();
    Node* b2 = &nodes_.emplace_back();
    a2->i = a->i;
    a2->x = a->x;
    a2->y = a->y;
    b2->i = b->i;
    b2->x = b->x;
    b2->y = b->y;
    Node* an = a->next;
    Node* bp = b->prev;
    a->next = b;
    b->prev = a;
    a2->next = an;
    an->prev = a2;
    b2->next = a2;
    a2->prev = b2;
    bp->next = b2;
    b2->prev = bp;
    return b2;
  }

  Node* EliminateHoles(std::vector<Node*>& holes, Node* outer) {
    std::sort(holes.begin(), holes.end(), [](const Node* a, const Node* b) {
      if (a->x != b->x) return a->x < b->x;
      return a->y < b->y;
    });
    for (Node* hole : holes) outer = EliminateHole(hole, outer);
    return outer;
  }

  Node* EliminateHole(Node* hole, Node* outer) {
    Node* bridge = FindBridge(hole, outer);
    if (!bridge) return outer;
    Node* reverse = Split(bridge, hole);
    Filter(reverse, reverse->next);
    return Filter(bridge, bridge->next);
  }

  // A corner of the outline that the hole's leftmost corner sees (David Eberly's way).
  static Node* FindBridge(const Node* hole, Node* outer) {
    Node* p = outer;
    const double hx = hole->x;
    const double hy = hole->y;
    double qx = -std::numeric_limits<double>::infinity();
    Node* m = nullptr;
    do {
      if (hy <= p->y && hy >= p->next->y && p->next->y != p->y) {
        const double x = p->x + (hy - p->y) * (p->next->x - p->x) / (p->next->y - p->y);
        if (x <= hx && x > qx) {
          qx = x;
          m = p->x < p->next->x ? p : p->next;
          if (x == hx) return m;  // the hole touches the outline
        }
      }
      p = p->next;
    } while (p != outer);
    if (!m) return nullptr;
    const Node* stop = m;
    const double mx = m->x;
    const double my = m->y;
    double tanMin = std::numeric_limits<double>::infinity();
    p = m;
    do {
      if (hx >= p->x && p->x >= mx && hx != p->x &&
          PointInTriangle(hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, p->x, p->y)) {
        const double tan = std::fabs(hy - p->y) / (hx - p->x);
        if (LocallyInside(p, hole) &&
            (tan < tanMin ||
             (tan == tanMin && (p->x > m->x || (p->x == m->x && Area(m->prev, m, p->prev) < 0 &&
                                                Area(p->next, m, m->next) < 0))))) {
          m = p;
          tanMin = tan;
        }
      }
      p = p->next;
    } while (p != stop);
    return m;
  }

  int32_t ZOrder(double x, double y) const {
    auto spread = [](uint32_t v) {
      v = (v | (v << 8)) & 0x00FF00FF;
      v = (v | (v << 4)) & 0x0F0F0F0F;
      v = (v | (v << 2)) & 0x33333333;
      v = (v | (v << 1)) & 0x55555555;
      return v;
    };
    const auto ux = static_cast<uint32_t>(std::clamp((x - minX_) * invSize_, 0.0, 32767.0));
    const auto uy = static_cast<uint32_t>(std::clamp((y - minY_) * invSize_, 0.0, 32767.0));
    return static_cast<int32_t>(spread(ux) | (spread(uy) << 1));
  }

  void IndexCurve(Node* start) {
    Node* p = start;
    do {
      if (p->z < 0) p->z = ZOrder(p->x, p->y);
      p->prevZ = p->prev;
      p->nextZ = p->next;
      p = p->next;
    } while (p != start);
    p->prevZ->nextZ = nullptr;
    p->prevZ = nullptr;
    SortByZ(p);
  }

  // A merge sort of the z list (Simon Tatham's, on linked lists).
  static void SortByZ(Node* list) {
    int inSize = 1;
    int merges;
    do {
      Node* p = list;
      list = nullptr;
      Node* tail = nullptr;
      merges = 0;
      while (p) {
        ++merges;
        Node* q = p;
        int pSize = 0;
        for (int k = 0; k < inSize; ++k) {
          ++pSize;
          q = q->nextZ;
          if (!q) break;
        }
        int qSize = inSize;
        while (pSize > 0 || (qSize > 0 && q)) {
          Node* e;
          if (pSize != 0 && (qSize == 0 || !q || p->z <= q->z)) {
            e = p;
            p = p->nextZ;
            --pSize;
          } else {
            e = q;
            q = q->nextZ;
            --qSize;
          }
          if (tail) {
            tail->nextZ = e;
          } else {
            list = e;
          }
          e->prevZ = tail;
          tail = e;
        }
        p = q;
      }
      tail->nextZ = nullptr;
      inSize *= 2;
    } while (merges > 1);
  }

  static bool BlocksEar(const Node* p, const Node* a, const Node* b, const Node* c, double x0, double y0,
                        double x1, double y1) {
    return p != a && p != c && p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 &&
           PointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) && Area(p->prev, p, p->next) >= 0;
  }

  bool IsEar(const Node* ear) const {
    const Node* a = ear->prev;
    const Node* b = ear;
    const Node* c = ear->next;
    if (Area(a, b, c) >= 0) return false;  // a reflex corner
    const double x0 = std::min({a->x, b->x, c->x});
    const double y0 = std::min({a->y, b->y, c->y});
    const double x1 = std::max({a->x, b->x, c->x});
    const double y1 = std::max({a->y, b->y, c->y});
    if (invSize_ == 0) {
      for (const Node* p = c->next; p != a; p = p->next) {
        if (BlocksEar(p, a, b, c, x0, y0, x1, y1)) return false;
      }
      return true;
    }
    const int32_t minZ = ZOrder(x0, y0);
    const int32_t maxZ = ZOrder(x1, y1);
    const Node* p = ear->prevZ;
    const Node* n = ear->nextZ;
    while (p && p->z >= minZ && n && n->z <= maxZ) {
      if (BlocksEar(p, a, b, c, x0, y0, x1, y1)) return false;
      p = p->prevZ;
      if (BlocksEar(n, a, b, c, x0, y0, x1, y1)) return false;
      n = n->nextZ;
    }
    for (; p && p->z >= minZ; p = p->prevZ) {
      if (BlocksEar(p, a, b, c, x0, y0, x1, y1)) return false;
    }
    for (; n && n->z <= maxZ; n = n->nextZ) {
      if (BlocksEar(n, a, b, c, x0, y0, x1, y1)) return false;
    }
    return true;
  }

  void Emit(const Node* a, const Node* b, const Node* c) {
    out_.push_back(base_ + a->i);
    out_.push_back(base_ + b->i);
    out_.push_back(base_ + c->i);
  }

  // Pass 0 cuts ears; 1 again after dropping needless corners; 2 after curing small
  // self-crossings; then the ring is split in two along a diagonal and each half cut anew.
  void CutEars(Node* ear, int pass) {
    if (!ear) return;
    if (pass == 0 && invSize_ != 0) IndexCurve(ear);
    Node* stop = ear;
    while (ear->prev != ear->next) {
      Node* prev = ear->prev;
      Node* next = ear->next;
      if (IsEar(ear)) {
        Emit(prev, ear, next);
        Remove(ear);
        ear = next->next;
        stop = next->next;
        continue;
      }
      ear = next;
      if (ear == stop) {
        if (pass == 0) {
          CutEars(Filter(ear), 1);
        } else if (pass == 1) {
          CutEars(CureLocalIntersections(Filter(ear)), 2);
        } else {
          SplitAndCut(ear);
        }
        return;
      }
    }
  }

  Node* CureLocalIntersections(Node* start) {
    Node* p = start;
    do {
      Node* a = p->prev;
      Node* b = p->next->next;
      if (!Equals(a, b) && Intersects(a, p, p->next, b) && LocallyInside(a, b) && LocallyInside(b, a)) {
        Emit(a, p, b);
        Remove(p);
        Remove(p->next);
        p = start = b;
      }
      p = p->next;
    } while (p != start);
    return Filter(p);
  }

  void SplitAndCut(Node* start) {
    Node* a = start;
    do {
      for (Node* b = a->next->next; b != a->prev; b = b->next) {
        if (a->i != b->i && IsValidDiagonal(a, b)) {
          Node* c = Split(a, b);
          a = Filter(a, a->next);
          c = Filter(c, c->next);
          CutEars(a, 0);
          CutEars(c, 0);
          return;
        }
      }
      a = a->next;
    } while (a != start);
  }

  uint32_t base_;
  std::vector<uint32_t>& out_;
  std::deque<Node> nodes_;  // stable addresses as corners are added by splits
  double minX_ = 0;
  double minY_ = 0;
  double maxX_ = 0;
  double maxY_ = 0;
  double invSize_ = 0;
};

}  // namespace

void Cut(std::span<const Point> points, std::span<const size_t> rings, uint32_t base,
         std::vector<uint32_t>& out) {
  Cutter(base, out).Run(points, rings);
}

}  // namespace PolygonTriangles
