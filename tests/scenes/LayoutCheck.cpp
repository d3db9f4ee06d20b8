#include "scenes/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

#include "components/menu/WorldSwipeMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kSlack = 1;  // pixels: rounding of layouts and metrics

std::string Size(const Rect& r) {
  char out[64];
  std::snprintf(out, sizeof out, "%.0fx%.0f at %.0f,%.0f", r.width, r.height, r.x, r.y);
  return out;
}

bool Inside(const Rect& inner, const Rect& outer, bool xOnly = false) {
  const bool x = inner.x >= outer.x - kSlack && inner.xMax() <= outer.xMax() + kSlack;
  return xOnly ? x : x && inner.y >= outer.y - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The path of an object for the messages: "UIFinished/NextButton".
std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const Transform* t = object.transform().parent(); t && !t->gameObject().GetComponent<UI::Canvas>();
       t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

struct Walk {
  Engine& engine;
  Renderer& measure;
  float minTap;
  Rect safe;
  std::vector<std::string> faults;
  std::deque<Rect> lists;  // the views of the lists met so far (stable addresses)
  // What each panel shows: its buttons and the ink of its texts, which must not touch.
  struct Drawn {
    const GameObject* object;
    Rect rect;
  };
  std::map<const GameObject*, std::vector<Drawn>> drawn;

  // Buttons and texts of one panel that lie on each other (a text on its own button aside).
  void CheckOverlaps() {
    for (const auto& [panel, all] : drawn) {
      for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
          const Drawn& a = all[i];
          const Drawn& b = all[j];
          if (a.object->transform().IsChildOf(b.object->transform()) ||
              b.object->transform().IsChildOf(a.object->transform()))
            continue;
          const Rect in{a.rect.x + kSlack, a.rect.y + kSlack, a.rect.width - 2 * kSlack,
                        a.rect.height - 2 * kSlack};
          if (Overlaps(in, b.rect)) Fault(*a.object, "lies on " + PathOf(*b.object));
        }
      }
    }
  }

  void Fault(const GameObject& object, const std::string& what) {
    faults.push_back(PathOf(object) + ": " + what);
  }

  // What the element stands on: the nearest drawn panel above it, and the view of a
  // scrolled list it lies in (whose lines only its width holds, and only while they show).
  struct Frame {
    Rect box;
    const GameObject* owner = nullptr;
    const Rect* list = nullptr;
    bool isListView = false;  // the frame is the list's view itself
  };

  void Visit(GameObject& object, float alpha, const Frame* frame) {
    if (!object.activeSelf()) return;
    if (const auto* group = object.GetComponent<UI::CanvasGroup>()) alpha *= group->alpha;
    const auto* graphic = object.GetComponent<UI::Graphic>();
    const Rect box = graphic ? graphic->screenBox().Bounds() : Rect{};
    const bool shown = graphic && graphic->enabled() && alpha * graphic->alpha() > 0.01f;
    const bool scrolledAway = graphic && frame && frame->list && !Overlaps(box, *frame->list);
    // A carousel's cards beside the middle one peek in from the edges, under its arrows.
    const bool besideCarousel = IsCarouselNeighbour(object);
    if (besideCarousel || scrolledAway) return;
    if (shown) Check(object, box, frame);

    Frame own;
    const Frame* below = frame;
    if (graphic && object.GetComponent<UI::RectMask2D>()) {
      lists.push_back(box);
      own = {box, &object, &lists.back(), true};
      below = &own;
    } else if (const auto* image = object.GetComponent<UI::Image>();
               shown && image && (image->sprite || image->color.a >= 1)) {
      // A picture, or a plain opaque back: what lies on it is drawn over what it covers.
      own = {box, &object, frame ? frame->list : nullptr, false};
      below = &own;
    }
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), alpha, below);
  }

  static bool IsCarouselNeighbour(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    const auto* carousel = parent ? parent->gameObject().GetComponent<WorldSwipeMenu>() : nullptr;
    if (!carousel) return false;
    for (const WorldSwipeMenu::Item& item : carousel->items) {
      if (item.object == &object) return item.position != carousel->currentPosition();
    }
    return false;
  }

  void Check(GameObject& object, const Rect& box, const Frame* frame) {
    const float points = engine.screen().pixelScale > 0 ? engine.screen().pixelScale : 1;
    const bool button = object.GetComponent<UI::Button>() != nullptr;
    auto* text = object.GetComponent<UI::Text>();
    const bool hasText = text && !text->plainText().empty();
    if (!button && !hasText) return;
    const Rect* list = frame ? frame->list : nullptr;
    if (list && !Inside(box, *list, true)) Fault(object, Size(box) + " runs out of its list " + Size(*list));
    if (!list && !Inside(box, safe))
      Fault(object, Size(box) + " runs off the screen's safe area " + Size(safe));
    if (frame && !frame->isListView && !Inside(box, frame->box))
      Fault(object, Size(box) + " runs out of " + frame->owner->name + " " + Size(frame->box));
    if (button && (box.width < minTap * points - kSlack || box.height < minTap * points - kSlack)) {
      char size[64];
      std::snprintf(size, sizeof size, "%.0fx%.0f points", box.width / points, box.height / points);
      Fault(object, std::string("a tap target of ") + size);
    }
    const GameObject* panel = frame ? frame->owner : nullptr;
    if (button) drawn[panel].push_back({&object, box});
    if (hasText) CheckText(object, *text, panel);
  }

  void CheckText(GameObject& object, UI::Text& text, const GameObject* panel) {
    TextStyle style = text.screenStyle();
    if (text.fontSize <= 0) return;
    style.fontSize = text.FittedFontSize(measure) * (style.fontSize / text.fontSize);
    TextLayout layout;
    layout.Layout(text.runs(), style, measure);
    const Vector2 used = layout.size();
    if (!layout.pieces().empty()) {
      Rect ink{1e9f, 1e9f, 0, 0};
      float right = -1e9f, top = -1e9f;
      for (const TextLayout::Piece& piece : layout.pieces()) {
        ink.x = std::min(ink.x, piece.position.x);
        ink.y = std::min(ink.y, piece.position.y);
        right = std::max(right, piece.position.x + piece.width);
        top = std::max(top, piece.position.y + layout.lineHeight());
      }
      ink.width = right - ink.x;
      ink.height = top - ink.y;
      drawn[panel].push_back({&object, ink});
    }
    if (used.x <= style.box.width + kSlack && used.y <= style.box.height + kSlack) return;
    char what[160];
    std::snprintf(what, sizeof what, "needs %.0fx%.0f in its %.0fx%.0f box at %.0f px", used.x, used.y,
                  style.box.width, style.box.height, style.fontSize);
    Fault(object, "\"" + text.plainText() + "\" " + what);
  }
};

}  // namespace

std::vector<std::string> LayoutFaults(Engine& engine, Renderer& measure, float minTapPoints) {
  const Screen& screen = engine.screen();
  const Screen::Insets& in = screen.safeArea;
  Walk walk{engine,
            measure,
            minTapPoints,
            Rect{in.left, in.bottom, static_cast<float>(screen.width) - in.left - in.right,
                 static_cast<float>(screen.height) - in.top - in.bottom},
            {},
            {},
            {}};
  for (UI::Canvas* canvas : engine.FindObjectsOfType<UI::Canvas>()) {
    if (!canvas->isRootCanvas() || !canvas->gameObject().activeInHierarchy()) continue;
    canvas->UpdateLayout(false);
    for (Transform* child : canvas->transform().children()) walk.Visit(child->gameObject(), 1, nullptr);
  }
  walk.CheckOverlaps();
  return walk.faults;
}
