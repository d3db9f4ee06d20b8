#include "components/quiz/FlyTargetArrow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/map/MarkerControl.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kRadToDeg = 57.2957795f;
}  // namespace

std::string FlyTargetArrow::DistanceText(float kilometres) {
  char out[32];
  if (kilometres >= 9.5f) {
    std::snprintf(out, sizeof out, "%.0f km", static_cast<double>(kilometres));
  } else {
    std::snprintf(out, sizeof out, "%.1f km", static_cast<double>(kilometres));
    for (char* c = out; *c; ++c) {
      if (*c == '.') *c = ',';  // the Dutch decimal comma
    }
  }
  return out;
}

Vector2 FlyTargetArrow::EdgePoint(const Rect& free, Vector2 half, Vector2 from, Vector2 to) {
  const Rect inner{free.x + half.x, free.y + half.y, std::max(0.0f, free.width - 2 * half.x),
                   std::max(0.0f, free.height - 2 * half.y)};
  if (inner.Contains(to)) return to;
  from = {std::clamp(from.x, inner.x, inner.xMax()), std::clamp(from.y, inner.y, inner.yMax())};
  const Vector2 way = to - from;
  float t = 1;
  if (way.x > 0) t = std::min(t, (inner.xMax() - from.x) / way.x);
  if (way.x < 0) t = std::min(t, (inner.x - from.x) / way.x);
  if (way.y > 0) t = std::min(t, (inner.yMax() - from.y) / way.y);
  if (way.y < 0) t = std::min(t, (inner.y - from.y) / way.y);
  return from + way * std::max(0.0f, t);
}

Rect FlyTargetArrow::FreeScreen() const {
  const Screen& s = engine().screen();
  const ScreenInsets& in = s.safeArea;
  float left = in.left, bottom = in.bottom;
  float right = static_cast<float>(s.width) - in.right, top = static_cast<float>(s.height) - in.top;
  for (const Ref<GameObject>& ref : coveringPanels) {
    const GameObject* panel = ref.get();
    const auto* graphic = panel && panel->activeInHierarchy() ? panel->GetComponent<UI::Graphic>() : nullptr;
    if (!graphic) continue;
    const Rect box = graphic->screenBox().Bounds();
    if (box.xMax() <= left || box.x >= right || box.yMax() <= bottom || box.y >= top) continue;
    // Cut the free part off at the panel's edge where that leaves the most of it.
    const float keepBelow = (box.y - bottom) * (right - left);
    const float keepAbove = (top - box.yMax()) * (right - left);
    const float keepLeft = (box.x - left) * (top - bottom);
    const float keepRight = (right - box.xMax()) * (top - bottom);
    const float best = std::max({keepBelow, keepAbove, keepLeft, keepRight});
    if (best == keepBelow) {
      top = box.y;
    } else if (best == keepAbove) {
      bottom = box.yMax();
    } else if (best == keepLeft) {
      right = box.x;
    } else {
      left = box.xMax();
    }
  }
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

void FlyTargetArrow::Hide() {
  if (pointer && pointer->activeSelf()) pointer->SetActive(false);
}

void FlyTargetArrow::LateUpdate() {
  const Camera* camera = Camera::main(engine());
  const QuestionPtr question =
      quiz && quiz->status() == QuestionStatus::WAIT_FOR_ANSWER && quiz->GetQuestionnaire()
          ? quiz->GetQuestionnaire()->GetCurrentQuestion()
          : nullptr;
  const MarkerControl* target = question ? quiz->MarkerOf(*question) : nullptr;
  const GameObject* heli = quiz ? quiz->playerHeli : nullptr;
  RectTransform* rect = pointer ? pointer->rectTransform() : nullptr;
  const auto* canvas = pointer ? pointer->GetComponentInParent<UI::Canvas>() : nullptr;
  if (!camera || !target || !heli || !heli->activeInHierarchy() || !rect || !canvas) {
    Hide();
    return;
  }
  const Vector3 place = target->transform().position();
  const Vector3 at = heli->transform().position();
  const Vector3 placeOnScreen = camera->WorldToScreenPoint(place);
  const Vector3 heliOnScreen = camera->WorldToScreenPoint(at);
  const float f = canvas->scaleFactor();
  const Vector2 half = rect->size() * (0.5f * f) + Vector2{edgeMargin, edgeMargin} * f;
  const Rect free = FreeScreen();
  const Vector2 to{placeOnScreen.x, placeOnScreen.y};
  const Vector2 edge = EdgePoint(free, half, {heliOnScreen.x, heliOnScreen.y}, to);
  if ((edge - to).magnitude() < 0.5f) {
    Hide();  // the place is in sight
    return;
  }
  if (!pointer->activeSelf()) pointer->SetActive(true);
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = canvas->ScreenToCanvas(edge);
  const Vector2 way = to - edge;
  const float degrees = std::atan2(way.y, way.x) * kRadToDeg;
  if (arrow) arrow->localEulerAngles = {0, 0, degrees};
  if (distance) distance->text = DistanceText((Vector2{place.x, place.y} - Vector2{at.x, at.y}).magnitude());
  if (distanceBox) {
    // On the inward side, away from the arrow's point.
    const float length = std::max(1.0f, way.magnitude());
    const float reach = rect->size().y * 0.9f;
    distanceBox->anchoredPosition = {-way.x / length * reach, -way.y / length * reach};
  }
}
