#pragma once

class CameraHandler;
class GameObject;
class HeliControl;
class QuestionManager;
class Scene;

// The helicopter of fly levels in the game scene: body, turning rotor and trigger, inactive
// until the quiz shows it in a fly level.
namespace GameHelicopter {
constexpr const char* kName = "PlayerHeli";

HeliControl& Build(Scene& scene);
// The quiz starts, pauses, continues and ends its flight and says when it takes an answer;
// the camera follows it; `touchLayer` catches the fingers while it flies.
void Wire(HeliControl& heli, QuestionManager& quiz, CameraHandler& camera, GameObject* touchLayer);
}  // namespace GameHelicopter
