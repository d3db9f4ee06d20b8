#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "rules/level/LevelId.h"

class LevelProgress;
struct LevelEntry;
namespace UI {
class Image;
class Text;
}  // namespace UI

// One level button of the level menu: the level's label, its question-type icon, the stars
// earned, and for a fly level the padlock with a balloon that says how many stars the
// world still lacks. A tap starts the level (or, locked, shows the balloon).
class UIButtonPlay : public Component {
 public:
  static constexpr float kNotificationSeconds = 4;

  UI::Text* label = nullptr;
  UI::Image* icon = nullptr;  // carries a UIIconType
  GameObject* lock = nullptr;
  std::vector<GameObject*> stars;            // three
  GameObject* lockedNotification = nullptr;  // holds a text
  std::shared_ptr<const AudioClip> sfx;
  // The button's picture is dimmed by this while locked.
  Color lockedTint{0.62f, 0.62f, 0.66f, 1};

  // Shows the level with its stored stars, locked or not as its world's stars say.
  void Init(const LevelEntry& level, const LevelProgress& progress);
  // The level shown; none before Init.
  std::optional<LevelId> level() const { return level_; }
  bool isLocked() const { return isLocked_; }
  // Star 0 from 1 star, star 1 from 2, star 2 at 3; needs three star objects.
  void SetStars(int32_t amount);
  // The tap.
  void PlayLevel();
  void ShowLockedNotification();
  void UnShowLockedNotification();
  // Drops in from `deltaY` above to `targetY` (anchored), after `delay` seconds.
  void DoTweenButtonMoveFromDelta(float deltaY, float duration, float delay, float targetY);
  void PlaySfx();

 protected:
  // First frame: no balloon.
  void Start() override;

 private:
  // Anchored y to the value, x kept; the button shows.
  void MoveTo(float y);

  std::optional<LevelId> level_;
  bool isLocked_ = false;
};
