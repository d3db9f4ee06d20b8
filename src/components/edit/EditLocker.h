#pragma once
#include <array>
#include <string>

#include "components/map/EditHooks.h"
#include "engine/core/Color.h"

class EditManager;
struct Sprite;
namespace UI {
class Image;
}

// The padlock of edit mode: closed, the built-in places cannot be dragged. The first tap
// only says so; the third opens it, and every tap after that turns it.
class EditLocker : public EditLockerBase {
 public:
  int tapCount = 0;
  std::string infoText = "Tik nog twee keer op het slot om ook de vaste plaatsen te verplaatsen.";
  std::array<Color, 2> lockColors{Color::red(), Color::green()};  // locked, unlocked
  EditManager* editManager = nullptr;
  UI::Image* lockIcon = nullptr;
  // Pictures of the closed and the open lock, so the state shows by shape as well.
  const Sprite* lockedSprite = nullptr;
  const Sprite* unlockedSprite = nullptr;

  void OnLockButtonTapped();

 protected:
  // First frame: the icon shows the state.
  void Start() override;

 private:
  void ShowState();
};
