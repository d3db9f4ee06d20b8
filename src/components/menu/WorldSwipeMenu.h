#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"

// The world carousel of the main menu: one item per position (a world number), the
// current one in the middle and its neighbours smaller beside it. A drag or a swipe moves
// it, a tap on the middle item raises onItemTapped, a tap on a neighbour brings that one to
// the middle; Left, Right and Enter do the same from the keyboard. Shown again, it plays
// its incoming animation: the items glide in from the right.
class WorldSwipeMenu : public Component,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  struct Item {
    int32_t position = 0;
    GameObject* object = nullptr;
  };
  std::vector<Item> items;  // in position order, no gaps
  float itemSpacing = 700;  // canvas units between neighbours' centres
  float sideScale = 0.78f;
  float glideRate = 9;  // per second: how fast the carousel settles on its position
  float incomingSeconds = 0.9f;
  float swipeFraction = 0.12f;  // of the spacing: a drag that far moves one item on
  Event<int32_t> onItemTapped;
  Event<int32_t> onPositionChanged;
  // Optional buttons that step it; each is shown only where it has a world to step to.
  GameObject* previousArrow = nullptr;
  GameObject* nextArrow = nullptr;

  int32_t currentPosition() const { return current_; }
  int32_t minPosition() const { return items.empty() ? 0 : items.front().position; }
  int32_t maxPosition() const { return items.empty() ? 0 : items.back().position; }
  // At once, without gliding (a position outside the items is brought inside).
  void SetPosition(int32_t position);
  // Glides there.
  void MoveTo(int32_t position);
  void Next() { MoveTo(current_ + 1); }
  void Previous() { MoveTo(current_ - 1); }
  // The item's tap: the middle one is chosen, a neighbour comes to the middle.
  void TapItem(int32_t position);
  void PlayIncoming();
  // Neither gliding, dragged nor coming in.
  bool IsAtRest() const;
  // The item's offset from the middle as shown now, in items (0 for the middle one).
  float OffsetOf(int32_t position) const { return static_cast<float>(position) - shown_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  int32_t Clamp(int32_t position) const;
  void Layout();
  void FollowWithFocus();
  void ShowArrows();
  // Screen pixels per canvas unit along x at the carousel.
  float PixelsPerUnit() const;

  int32_t current_ = 0;
  float shown_ = 0;
  bool dragging_ = false;
  float dragStart_ = 0;
  float incoming_ = -1;  // seconds into the incoming animation; below 0 when none
};
