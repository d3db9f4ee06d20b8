#pragma once
#include <string>

#include "components/map/MarkerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

class Animator;
class EditManagerBase;
class MarkerBadgeBase;
class MarkerButton;
class SpriteAtlas;
class SpriteRenderer;

// One place on a map that the player can point at. The object's name is the place's name;
// its child "marker" carries the sprite, the collider and the touch parts. A choice of it
// (a tap, a fly-over) is raised on `chosen`.
class MarkerControl : public Component {
 public:
  MapName mapName = MapName::UNDEFINED;
  Ref<GameObject> marker;
  Ref<MarkerBadgeBase> markernumber;
  MarkerSize size = MarkerSize::M;
  MarkerType type = MarkerType::PLACE;
  bool customizedMarker = false;
  Ref<MarkerButton> button;
  Ref<SpriteRenderer> icon;
  Ref<Animator> markerAnimator;
  std::string disabledAnimationParameterName = "Disabled";
  std::string idleAnimationParameterName = "Idle";
  std::string pressedAnimationParameterName = "Pressed";
  std::string highlightAnimationParameterName = "Highlight";
  std::string positiveStateAnimationParameterName = "Positive";
  std::string negativeStateAnimationParameterName = "Negative";
  std::string canceledAnimationParameterName = "Canceled";
  std::string strongAnimationParameterName = "Strong";
  std::string strong2AnimationParameterName = "Strong2";
  MarkerChosenEvent chosen;
  Ref<EditManagerBase> editManager;
  const SpriteAtlas* iconAtlas = nullptr;

  // In play: asked by the level (or an answer button); out of play it shows disabled.
  bool inplay() const { return inplay_; }
  void SetInplay(bool value);
  // Game time at which a timed look (highlight, feedback) ends; 0 when none is pending.
  float timedLookEnd() const { return timedLookEnd_; }
  void ButtonEnable(bool value);
  void ShowDifficultyNumber(int value);
  // The text names the identity, ignoring case; UNDEFINED when it names none. `map` is unused.
  void TrySetMapName(std::string_view nameValue, MapName map);
  void InitForEdit(EditManagerBase& manager);
  void SetIconByQuestionType(MarkerType markerType);
  void SetIconByQuestionType(MarkerType markerType, MarkerSize markerSize);
  void SetMarkerSize(MarkerSize markerSize);
  MarkerSize GetSize() const { return size; }
  void SetStrong(int kind);
  // d < 0 cancels; d == 0 highlights until cancelled; d > 0 for d seconds.
  void DoHighLight(float duration);
  virtual void EnterStateNegativeOrPositive(bool positive, float duration);
  void CancelAnimation();
  void EnableCollider(bool value);
  void OnMarkerTouched();
  void OnMarkerExit();
  // A tap on a marker in play: the pressed look ends, the choice is raised, an editor told.
  void OnMarkerClicked() { OnChosen(MarkerChoice::Tapped); }
  void OnChosen(MarkerChoice how);
  // Raises the choice whether in play or not (the touch button's release does).
  void Report(MarkerChoice how) { chosen.Invoke(*this, how); }
  // Half the collider's bounds; zero without one.
  Vector2 GetWorldSize() const;

  // The object's name and kind, for log lines: "dokkum (MarkerControl)".
  std::string ToString() const;

 protected:
  // Creation: the object name decides the identity, then atlas and animator.
  void Awake() override;
  // Each enable: the difficulty badge is hidden.
  void OnEnable() override;
  // First frame: takes the child's button and sprite, then icon or size.
  void Start() override;
  // Every frame: a timed look ends.
  void Update() override;

 private:
  Animator* animator() const;
  void SetTimedEnd(float duration);

  bool inplay_ = false;
  float timedLookEnd_ = 0;
};
