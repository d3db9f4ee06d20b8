#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/prefs/SaveStatus.h"

class GameObject;
namespace UI {
class CanvasGroup;
class Text;
}  // namespace UI

// Tells the player, once a run, that this play's progress is not being saved (a write of the
// stores failed, or another running game owns the data folder), and once each what the
// stores found (a store changed outside the game, one set aside unread): a line over
// whatever scene is showing, for a few seconds, that lets every tap through. Lives in the
// persistent scene.
class SaveFailureNotice : public Component {
 public:
  static constexpr const char* kOpening = "Je voortgang kan niet worden bewaard: ";

  GameObject* panel = nullptr;  // shown with the line, hidden otherwise
  UI::Text* line = nullptr;
  UI::CanvasGroup* fade = nullptr;  // optional: fades the panel out at the end
  float showSeconds = 8;            // real seconds: a paused game must not hold it up
  float fadeSeconds = 0.5f;
  bool tellFailures = true;  // off where the platform tells a failed write its own way

  // The player's sentences for a failure and a notice.
  static std::string MessageFor(const SaveStatus::Failure& failure);
  static std::string MessageFor(const SaveStatus::Notice& notice);
  bool IsShowing() const { return shownFor_ >= 0; }

 protected:
  // Every frame: takes a failure not yet told and shows it; hides it when its time is up.
  void Update() override;

 private:
  // The next sentence to tell, taken from SaveStatus; empty when there is none.
  std::string TakeMessage() const;
  float shownFor_ = -1;
};
