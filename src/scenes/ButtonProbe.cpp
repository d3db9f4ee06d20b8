#include "scenes/ButtonProbe.h"

#include <cmath>

#include "components/menu/UIButtonPlay.h"
#include "components/menu/WorldSwipeMenu.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "scenes/ProbeLine.h"

namespace {
std::string Point(Vector2 p) {
  return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

// A click at the widget's centre, on the screen, reaches it (nothing lies over it there).
bool Clickable(const Component& button, bool interactable, const UI::Graphic& graphic, const UISystem* ui,
               const Screen& screen) {
  if (!interactable || !ui) return false;
  const Vector2 centre = graphic.screenBox().centre;
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height))
    return false;
  const GameObject* hit = ui->RaycastUI(centre);
  return hit && (hit == &button.gameObject() || hit->transform().IsChildOf(button.transform()));
}
}  // namespace

Vector2 ButtonProbe::ToWindow(const Engine& engine, Vector2 screen) {
  const Screen& s = engine.screen();
  const float scale = s.pixelScale > 0 ? s.pixelScale : 1;
  return {screen.x / scale, (static_cast<float>(s.height) - screen.y) / scale};
}

void ButtonProbe::Write(const std::string& line) const { WriteProbeLine(out, line); }

void ButtonProbe::Gone(const std::string& name, Seen& seen) {
  if (seen.reported) Write("probe gone " + name);
  seen.reported = false;
  seen.stillFrames = 0;
}

void ButtonProbe::OnDestroy() {
  for (auto& [name, seen] : seen_) Gone(name, seen);
}

void ButtonProbe::See(const std::string& name, Vector2 at) {
  Seen& seen = seen_[name];
  seen.present = true;
  if ((at - seen.at).magnitude() > 0.5f) {
    Gone(name, seen);
    seen.at = at;
  }
  if (!seen.reported) engine().RequestFrame();  // counts frames at rest
  if (++seen.stillFrames >= kStillFrames && !seen.reported) {
    seen.reported = true;
    Write("probe button " + name + " " + Point(at));
  }
}

void ButtonProbe::LateUpdate() {
  for (auto& [name, seen] : seen_) seen.present = false;
  const UISystem* ui = engine().GetSystem<UISystem>();
  for (UI::Button* button : engine().FindObjectsOfType<UI::Button>()) {
    const auto* graphic = button->GetComponent<UI::Graphic>();
    if (!graphic || !Clickable(*button, button->IsInteractable(), *graphic, ui, engine().screen())) continue;
    const auto* level = button->GetComponent<UIButtonPlay>();
    See(level && level->level() ? "Level" + level->level()->ToString() : button->gameObject().name,
        ToWindow(engine(), graphic->screenBox().centre));
  }
  // A text field is clicked as a button is, to type into it.
  for (UI::InputField* field : engine().FindObjectsOfType<UI::InputField>()) {
    if (!Clickable(*field, field->IsInteractable(), *field, ui, engine().screen())) continue;
    See(field->gameObject().name, ToWindow(engine(), field->screenBox().centre));
  }
  for (auto& [name, seen] : seen_) {
    if (!seen.present) Gone(name, seen);
  }
  const FocusSystem* focus = engine().GetSystem<FocusSystem>();
  const UI::Button* focused = focus && focus->ringShown() ? focus->focused() : nullptr;
  const auto* focusedLevel = focused ? focused->GetComponent<UIButtonPlay>() : nullptr;
  const std::string focusName = !focused ? std::string()
                                : focusedLevel && focusedLevel->level()
                                    ? "Level" + focusedLevel->level()->ToString()
                                    : focused->gameObject().name;
  if (focusName != reportedFocus_) {
    reportedFocus_ = focusName;
    if (!focusName.empty()) Write("probe focus " + focusName);
  }
  if (carousel && carousel->isActiveAndEnabled() && carousel->IsAtRest() &&
      carousel->currentPosition() != reportedWorld_) {
    reportedWorld_ = carousel->currentPosition();
    Write("probe world " + std::to_string(reportedWorld_));
  } else if (carousel && !carousel->isActiveAndEnabled()) {
    reportedWorld_ = 0;
  }
}
