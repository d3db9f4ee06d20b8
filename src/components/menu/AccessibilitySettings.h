#pragma once

class Engine;

// The player's larger text and less motion (PlaySettings) into the engine, where the texts
// and the tweens read them; each scene applies them when it is built, the options when
// they change.
namespace AccessibilitySettings {
void Apply(Engine& engine);
}
