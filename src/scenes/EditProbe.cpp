#include "scenes/EditProbe.h"

#include <cmath>

#include "components/edit/EditManager.h"
#include "components/edit/UIEditButton.h"
#include "components/edit/UIListMenu.h"
#include "components/map/MarkerControl.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/ButtonProbe.h"
#include "scenes/ProbeLine.h"

namespace {
constexpr int kStillFrames = 30;

std::string Point(Vector2 p) {
  return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}
std::string Hundredths(float v) { return std::to_string(std::lround(v * 100)); }
}  // namespace

void EditProbe::Write(const std::string& line) const { WriteProbeLine(out, line); }

void EditProbe::Report(const std::string& key, const std::string& line) {
  std::string& last = last_[key];
  if (line == last) return;
  last = line;
  Write(line);
}

void EditProbe::LateUpdate() {
  if (!edit || !edit->level() || !edit->gameObject().activeInHierarchy()) return;
  if (!ready_) {
    const Camera* camera = Camera::main(engine());
    const TweenSystem* tweens = engine().GetSystem<TweenSystem>();
    const bool moving = camera && tweens && tweens->Count(camera->gameObject()) > 0;
    stillFrames_ = moving ? 0 : stillFrames_ + 1;
    if (stillFrames_ < kStillFrames) {
      engine().RequestFrame();  // counts frames at rest
      return;
    }
    ready_ = true;
    Write("probe edit ready");
  }
  if (edit->parentMarkerHolder()) {
    for (Transform* child : edit->parentMarkerHolder()->children()) {
      GameObject& object = child->gameObject();
      auto* marker = object.GetComponent<MarkerControl>();
      const GameObject* picture = marker ? marker->marker.get() : nullptr;
      const auto* area = picture ? picture->GetComponent<Collider2D>() : nullptr;
      if (!area || !object.activeInHierarchy()) continue;
      const Shape2D shape = area->worldShape();
      const Vector2 at = ButtonProbe::ToWindow(
          engine(), InputInjector::WorldToScreen(engine(), {shape.center.x, shape.center.y, 0}));
      const Vector3 world = object.transform().position();
      Report("place " + object.name, "probe place " + object.name + " " + Point(at) + " " +
                                         Hundredths(world.x) + " " + Hundredths(world.y));
    }
  }
  if (edit->instructions) Report("line", "probe line " + edit->instructions->text);
  const std::string selected =
      edit->selectedButton && edit->selectedButton->label ? edit->selectedButton->label->text : "";
  Report("selected", "probe selected " + (selected.empty() ? std::string("-") : selected));
  if (lists && lists->message && lists->gameObject().activeInHierarchy())
    Report("lists", "probe lists " + Text::ReplaceAll(lists->message->text, "\n", " / "));
  if (lists && !lists->link().empty()) Report("link", "probe link " + lists->link());
  // The name field's text while it is shown: what typing reached.
  if (edit->inputField && edit->inputField->gameObject().activeInHierarchy())
    Report("field", "probe field " + edit->inputField->text());
}
