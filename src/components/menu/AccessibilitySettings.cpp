#include "components/menu/AccessibilitySettings.h"

#include "engine/core/Engine.h"
#include "rules/level/PlaySettings.h"

namespace AccessibilitySettings {

void Apply(Engine& engine) {
  Accessibility& a = engine.accessibility();
  a.textScale = PlaySettings::TextScale();
  a.reducedMotionAsked = PlaySettings::ReducedMotion();
  engine.RequestFrame();
}

}  // namespace AccessibilitySettings
