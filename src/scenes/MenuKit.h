#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Vector.h"
#include "scenes/SceneKit.h"

class GameObject;
class Scene;
class SfxPlay;
class Transform;
class UIMainMenu;
namespace UI {
class Text;
}

// What a view builder needs: the scene, the canvas it fills and the effects player for button
// clicks. The question selection is built so in the game scene's edit mode too.
struct ViewContext {
  Scene& scene;
  Transform& canvas;
  SfxPlay& sfx;
};

// What the menu scene's view builders share besides: the main menu controller that switches
// the views.
struct MenuContext : ViewContext {
  UIMainMenu& menu;
};

namespace MenuKit {

// A view: a hidden object over the whole canvas that the main menu switches on and off.
GameObject& View(ViewContext& m, const std::string& name);
// A dark card authored at `size`, drawn as large as the canvas allows.
GameObject& Card(ViewContext& m, Transform& parent, const std::string& name, Vector2 size);
SceneKit::LabelStyle Text(float size, bool bold = false, TextAnchor alignment = TextAnchor::MiddleCenter,
                          Color color = Color::white());
// A button that clicks forward (or, with `back`, back) and then calls `onClick`.
GameObject& MenuButton(ViewContext& m, Transform& parent, const std::string& name, const std::string& caption,
                       const SceneKit::Place& place, Callback<void()> onClick, bool accent = false,
                       float fontSize = 30, bool back = false);

// A question over everything, the rest dimmed: a card with a title, a text and two answers,
// the first of them pressed by Enter. Built hidden; the layer is returned.
struct Question {
  std::string name;  // of the layer; the parts are named after it
  std::string title, text, yes, no;
  Callback<void()> onYes, onNo;
  // The first answer wipes something: Enter and the accent go to the second one, and the
  // first is tinted as a warning, so that wiping takes a deliberate tap.
  bool firstWipes = false;
};
struct QuestionParts {
  GameObject* layer = nullptr;
  UI::Text* text = nullptr;
};
QuestionParts AskQuestion(ViewContext& m, Transform& parent, Question question);

}  // namespace MenuKit
