#include "components/loading/SceneRequest.h"

SceneRequests& SceneRequests::Of(Engine& engine) {
  if (SceneRequests* requests = engine.GetSystem<SceneRequests>()) return *requests;
  return engine.AddSystem<SceneRequests>();
}
