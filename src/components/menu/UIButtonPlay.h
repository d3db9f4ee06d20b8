#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

class LevelDef;
namespace UI {
class Image;
class Text;
}  // namespace UI

// One level button of the level menu: the level's label, its question-type icon, the stars
// earned, and for a fly level the padlock with a balloon that says how many stars the
// world still lacks. A tap starts the level (or, locked, shows the balloon).
class UIButtonPlay : public Component, public IMessageReceiver {
 public:
  static constexpr const char* kMoveCallback = "TweenOnUpdateCallBackRectTransformY";
  static constexpr float kNotificationSeconds = 4;

  std::string levelHash;
  UI::Text* label = nullptr;
  UI::Image* icon = nullptr;  // carries a UIIconType
  GameObject* lock = nullptr;
  std::vector<GameObject*> stars;  // three
  bool isLocked = false;
  GameObject* lockedNotification = nullptr;  // holds a text
  std::shared_ptr<const AudioClip> sfx;
  // The button's picture is dimmed by this while locked.
  Color lockedTint{0.62f, 0.62f, 0.66f, 1};

  void InitByLevelDef(const LevelDef& levelDef);
  // Star 0 from 1 star, star 1 from 2, star 2 at 3; needs three star objects.
  void SetStars(int32_t amount);
  static int32_t StarCollected(int32_t worldNum);
  static int32_t StarsNeededToUnlock(int32_t worldNum);
  static bool CheckLockPrecondition(int32_t worldNum) { return StarsNeededToUnlock(worldNum) == 0; }
  // The tap.
  void PlayLevel();
  void ShowLockedNotification();
  void UnShowLockedNotification();
  // Drops in from `deltaY` above to `targetY` (anchored), after `delay` seconds.
  void DoTweenButtonMoveFromDelta(float deltaY, float duration, float delay, float targetY);
  // Anchored y to the value, x kept; the button shows.
  void TweenOnUpdateCallBackRectTransformY(float newValue);
  void PlaySfx();

  bool OnMessage(std::string_view name, const TweenValue& value) override;

 protected:
  // First frame: no balloon.
  void Start() override;
};
