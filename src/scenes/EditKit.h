#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "scenes/SceneKit.h"

class GameObject;
class Scene;
class Transform;
namespace UI {
class Button;
class InputField;
}  // namespace UI

// The pieces edit mode's panels are made of: each placed for portrait and for landscape.
namespace EditKit {

// A rectangle `size` big whose top left corner lies `at` from the parent's top left.
SceneKit::Place FromTopLeft(Vector2 at, Vector2 size);
GameObject& Placed(GameObject& object, const SceneKit::Place& portrait, const SceneKit::Place& landscape);
UI::Button& EditButton(Scene& scene, Transform* parent, const std::string& name, const std::string& caption,
                       const SceneKit::Place& portrait, const SceneKit::Place& landscape,
                       Callback<void()> onClick, float fontSize = 38, const char* sprite = "button");
// A white one-line field with a caret and a grey hint, at most `characters` long (0: no limit).
UI::InputField& EditField(Scene& scene, Transform* parent, const std::string& name, const std::string& hint,
                          const SceneKit::Place& portrait, const SceneKit::Place& landscape, int characters);

}  // namespace EditKit
