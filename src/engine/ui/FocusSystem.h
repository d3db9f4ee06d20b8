#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AccessibleControl.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/TypeFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/InputField.h"

class Renderer;

// The keyboard's way through the interface: the buttons below the focus scopes that are
// shown (only the top modal one's while one is) are reached in reading order with Tab and
// Shift+Tab, and with the arrows to the nearest one in that direction; Enter or Space
// presses the focused one. The focused button wears a ring drawn over everything, shown
// from the first key on and hidden again when a finger or the mouse presses; a focused
// button that goes (its view closed) hands the focus to the view that came, ring and all.
// The arrows are the components' first: one that reads an arrow (the world carousel, a
// map) consumes it, and only the arrows left over move the focus. The text fields below
// the scopes are stops of the same round: the focus landing on one gives it the typing
// focus, and Tab (or Shift+Tab) ends the edit and moves on; while a field has the typing
// focus the arrows and Enter are the field's.
class FocusSystem : public EngineSystem {
 public:
  explicit FocusSystem(Engine& engine) : engine_(engine) {}

  // The focused button, or null.
  UI::Button* focused() const { return focused_.get(); }
  // The focused text field, or null (a field and a button are never focused together).
  UI::InputField* focusedField() const { return field_.get(); }
  bool ringShown() const { return ringShown_ && (focused_ || field_); }
  // Moves the focus there (null: none), showing the ring when asked; a button in a
  // scrolled list is scrolled into view.
  void Focus(UI::Button* button, bool showRing = true);
  // Hides the ring; the focus stays for the next key.
  void HideRing() { ringShown_ = false; }
  // The buttons the keys reach now, in reading order: rows from the top, each from the left.
  std::vector<UI::Button*> Reachable() const;
  // The button a part of the interface that opens gives the focus to: the last reachable
  // one marked takesFirstFocus, else the first reachable.
  UI::Button* FirstFocus() const;

  // A mirror of the controls (the browser's hidden buttons) costs a walk per frame: kept
  // only once asked for.
  void setMirrored(bool on) { mirrored_ = on; }
  const std::vector<AccessibleControl>& controls() const { return controls_; }
  // Changes whenever the controls do.
  uint64_t controlsVersion() const { return controlsVersion_; }
  // From the mirror: pressed or focused there; applied at the start of the next frame.
  void QueuePress(uint32_t id) { queued_.push_back({id, true}); }
  void QueueFocus(uint32_t id) { queued_.push_back({id, false}); }

  // Tab, Enter and Space, before the components (Enter on a focused button is its own).
  void EarlyUpdate() override;
  // The arrows the components left, and the mirror.
  void AfterUpdate() override;
  // Over everything drawn, while shown.
  void DrawRing(Renderer& renderer) const;

 private:
  struct Candidate {
    Ref<UI::Button> button;
    Ref<UI::InputField> field;  // a text field's stop instead of a button
    Ref<UI::FocusScope> scope;
    bool scrolled = false;  // inside a scrolling list: reachable out of view too
  };
  struct Queued {
    uint32_t id;
    bool press;
  };
  // A place the keys stop at: a button or a text field.
  struct Stop {
    UI::Button* button = nullptr;
    UI::InputField* field = nullptr;
    bool operator==(const Stop& o) const { return button == o.button && field == o.field; }
  };
  void Collect() const;
  std::vector<Stop> Stops(bool onScreenOnly) const;
  Stop Current() const { return {focused_.get(), field_.get()}; }
  void FocusStop(Stop stop);
  const UI::FocusScope* TopModal() const;
  UI::Button* ById(uint32_t id) const;
  bool IsReachable(const UI::Button* button) const;
  std::vector<UI::Button*> Reachable(bool onScreenOnly) const;
  void Step(int direction);  // Tab: +1, Shift+Tab: -1
  void Move(Vector2 direction);
  void KeepFocusValid();
  void UpdateMirror();

  Engine& engine_;
  Ref<UI::Button> focused_;
  Ref<UI::InputField> field_;
  bool ringShown_ = false;
  bool mirrored_ = false;
  std::vector<Queued> queued_;
  std::vector<AccessibleControl> controls_;
  uint64_t controlsVersion_ = 0;
  mutable std::vector<Candidate> candidates_;
  mutable std::vector<Ref<UI::FocusScope>> scopes_;
  mutable uint64_t collectedAt_ = ~uint64_t{0};
  mutable TypeFilter<UI::Button> buttons_;
  mutable TypeFilter<UI::InputField> fields_;
  mutable TypeFilter<UI::FocusScope> scopeTypes_;
};
