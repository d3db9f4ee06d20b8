#include "app/EngineSetup.h"

#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HostExchange.h"
#include "engine/input/InputSystems.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/UISystem.h"

void AddEngineSystems(Engine& engine) {
  // The canvases are laid out before the event system asks them what lies under a pointer.
  engine.AddSystem<UISystem>(engine);
  AddInputSystems(engine);
  // After the input: Tab and Enter before the components, the arrows they leave after them.
  engine.AddSystem<FocusSystem>(engine);
  engine.AddSystem<Announcer>();
  engine.AddSystem<TweenSystem>(engine);
  engine.AddSystem<AudioSystem>(engine);
  engine.AddSystem<SceneRenderer>(engine);
  engine.AddSystem<HostExchange>();
}
