#include "scenes/GameHelicopter.h"

#include "components/map/CameraHandler.h"
#include "components/map/HeliControl.h"
#include "components/motion/RotorSpin.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace GameHelicopter {
namespace {
// Over the markers (10) and their pictures.
constexpr int kBodyOrder = 20;
constexpr int kRotorOrder = 21;
// Twelve and a half world units long: twice a town's pin, to be found at a glance.
constexpr float kScale = 2.5f;
// The cabin, in the body's own units: it must be over a pin, not brush it with a blade.
constexpr float kTriggerRadius = 0.8f;
// The rotor's hub stands this far ahead of the body's centre (10 of 160 pixels, 32 a unit).
constexpr float kHubOffset = 10.0f / 32;

SpriteRenderer& AddPicture(GameObject& object, const char* sprite, int order) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  if (const SpriteAtlas* atlas = Atlases::Load("uiAtlas")) renderer.sprite = atlas->GetSprite(sprite);
  renderer.sortingOrder = order;
  return renderer;
}
}  // namespace

HeliControl& Build(Scene& scene) {
  GameObject& heli = scene.CreateGameObject(kName);
  // Built inactive: only a fly level shows it, complete.
  heli.SetActive(false);
  heli.transform().localScale = {kScale, kScale, 1};
  AddPicture(heli, "helicopter_body", kBodyOrder);
  auto& trigger = heli.AddComponent<CircleCollider2D>();
  trigger.isTrigger = true;
  trigger.radius = kTriggerRadius;
  GameObject& rotor = scene.CreateGameObject("Rotor", &heli.transform());
  rotor.transform().localPosition = {0, kHubOffset, 0};
  AddPicture(rotor, "helicopter_rotor", kRotorOrder);
  auto& spin = rotor.AddComponent<RotorSpin>();
  auto& control = heli.AddComponent<HeliControl>();
  control.flightChanged = [rotorSpin = spin.ref<RotorSpin>()](bool flying) {
    if (RotorSpin* r = rotorSpin.get()) r->setEnabled(flying);
  };
  return control;
}

void Wire(HeliControl& heli, QuestionManager& quiz, CameraHandler& camera, GameObject* touchLayer) {
  quiz.playerHeli = &heli.gameObject();
  camera.followTarget = heli.gameObject().ref();
  if (touchLayer) heli.touchReceiver2d = touchLayer->ref();
  quiz.questioningStarted.AddListener([&heli] { heli.OnStarted(); });
  quiz.questioningPaused.AddListener([&heli] { heli.OnPaused(); });
  quiz.questioningContinued.AddListener([&heli] { heli.OnContinue(); });
  quiz.questionsFinished.AddListener([&heli](const PlayResult&) { heli.OnFinished(); });
  heli.answerAwaited = [&quiz] { return quiz.status() == QuestionStatus::WAIT_FOR_ANSWER; };
}
}  // namespace GameHelicopter
