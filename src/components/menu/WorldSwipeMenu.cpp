#include "components/menu/WorldSwipeMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusSystem.h"

int32_t WorldSwipeMenu::Clamp(int32_t position) const {
  if (items.empty()) return position;
  return std::clamp(position, minPosition(), maxPosition());
}

void WorldSwipeMenu::SetPosition(int32_t position) {
  const int32_t before = current_;
  current_ = Clamp(position);
  shown_ = static_cast<float>(current_);
  Layout();
  if (current_ != before) onPositionChanged.Invoke(current_);
}

void WorldSwipeMenu::MoveTo(int32_t position) {
  const int32_t target = Clamp(position);
  if (target == current_) return;
  current_ = target;
  onPositionChanged.Invoke(current_);
}

void WorldSwipeMenu::TapItem(int32_t position) {
  if (dragging_) return;
  if (position == current_) {
    onItemTapped.Invoke(position);
  } else {
    MoveTo(position);
  }
}

void WorldSwipeMenu::PlayIncoming() {
  incoming_ = 0;
  Layout();
}

bool WorldSwipeMenu::IsAtRest() const {
  return !dragging_ && incoming_ < 0 && std::abs(shown_ - static_cast<float>(current_)) < 0.001f;
}

void WorldSwipeMenu::Start() { Layout(); }

float WorldSwipeMenu::PixelsPerUnit() const {
  const float scale = transform().lossyScale().x;
  return scale != 0 ? scale : 1;
}

void WorldSwipeMenu::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  dragStart_ = shown_;
}

void WorldSwipeMenu::OnDrag(PointerEventData& e) {
  if (itemSpacing <= 0) return;
  shown_ -= e.delta.x / (PixelsPerUnit() * itemSpacing);
  // A little give past the ends, no more.
  shown_ =
      std::clamp(shown_, static_cast<float>(minPosition()) - 0.3f, static_cast<float>(maxPosition()) + 0.3f);
  Layout();
}

void WorldSwipeMenu::OnEndDrag(PointerEventData&) {
  dragging_ = false;
  const float moved = shown_ - dragStart_;
  int32_t target = static_cast<int32_t>(std::lround(shown_));
  // A short swipe still turns one item on.
  if (target == current_ && std::abs(moved) > swipeFraction) target += moved > 0 ? 1 : -1;
  const int32_t before = current_;
  current_ = Clamp(target);
  if (current_ != before) onPositionChanged.Invoke(current_);
}

void WorldSwipeMenu::Update() {
  if (Input* input = engine().GetSystem<Input>()) {
    // Held, they go on turning; taken before the keyboard's focus sees them.
    if (input->ConsumeKeyPress(Key::Left)) Previous();
    if (input->ConsumeKeyPress(Key::Right)) Next();
    if (input->ConsumeKeyUp(Key::Enter)) TapItem(current_);
  }
  const float dt = time().deltaTime;
  // Less motion: no coming in, no glide; the cards stand where they are going.
  const bool calm = engine().accessibility().reducedMotion();
  if (calm) incoming_ = -1;
  if (incoming_ >= 0) {
    incoming_ += dt;
    if (incoming_ >= incomingSeconds) incoming_ = -1;
  }
  if (!dragging_) {
    const float target = static_cast<float>(current_);
    shown_ = calm ? target : shown_ + (target - shown_) * (1 - std::exp(-glideRate * dt));
    if (std::abs(target - shown_) < 0.001f) shown_ = target;
  }
  Layout();
  FollowWithFocus();
  ShowArrows();
  if (!IsAtRest()) engine().RequestFrame();  // frames on demand: gliding or coming in
}

void WorldSwipeMenu::FollowWithFocus() {
  // The keyboard's focus opens on the middle card and stays on it as the carousel turns.
  FocusSystem* focus = engine().GetSystem<FocusSystem>();
  UI::Button* onCard = nullptr;
  UI::Button* middle = nullptr;
  for (const Item& item : items) {
    auto* button = item.object ? item.object->GetComponent<UI::Button>() : nullptr;
    if (!button) continue;
    button->takesFirstFocus = item.position == current_;
    if (item.position == current_) middle = button;
    if (focus && focus->focused() == button) onCard = button;
  }
  if (focus && onCard && middle && onCard != middle) focus->Focus(middle, focus->ringShown());
}

void WorldSwipeMenu::ShowArrows() {
  const auto show = [](GameObject* arrow, bool shown) {
    if (arrow && arrow->activeSelf() != shown) arrow->SetActive(shown);
  };
  show(previousArrow, current_ > minPosition());
  show(nextArrow, current_ < maxPosition());
}

void WorldSwipeMenu::Layout() {
  const float in =
      incoming_ >= 0 && incomingSeconds > 0
          ? 1 - Ease::Evaluate(EaseType::easeOutCubic, 0, 1, std::min(1.0f, incoming_ / incomingSeconds))
          : 0;
  for (const Item& item : items) {
    if (!item.object) continue;
    const float d = OffsetOf(item.position) + 1.5f * in;
    const bool near = std::abs(d) < 2.2f;
    if (item.object->activeSelf() != near) item.object->SetActive(near);
    if (!near) continue;
    RectTransform* rect = item.object->rectTransform();
    if (rect) rect->anchoredPosition.x = d * itemSpacing;
    const float scale = 1 - (1 - sideScale) * std::min(1.0f, std::abs(d));
    item.object->transform().localScale = {scale, scale, 1};
    if (auto* group = item.object->GetComponent<UI::CanvasGroup>()) {
      group->alpha = std::clamp(1.6f - 0.6f * std::abs(d), 0.0f, 1.0f) * (1 - in);
    }
  }
}
