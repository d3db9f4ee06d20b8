/*
 * Builds buttons and text fields that carry two places, one for each screen orientation. Each
 * builder first makes its widget with the portrait place, then Placed hands both places to
 * OrientationLayout. Callers get a reference to the new widget and can set it up further.
 */
#include "scenes/EditKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/OrientationLayout.h"

using namespace SceneKit;

namespace EditKit {

// Anchors and pivot sit at the parent's top left, and y grows upwards, so the distance down is
// negated: {24, 12} becomes the offset {24, -12}.
Place FromTopLeft(Vector2 at, Vector2 size) { return {{0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size}; }

GameObject& Placed(GameObject& object, const Place& portrait, const Place& landscape) {
  OrientationLayout::Add(object, portrait, landscape);
  return object;
}

UI::Button& EditButton(Scene& scene, Transform* parent, const std::string& name, const std::string& caption,
                       const Place& portrait, const Place& landscape, Callback<void()> onClick,
                       float fontSize, const char* sprite) {
  UI::Button& button = Button(scene, parent, name, caption, portrait, std::move(onClick), sprite, fontSize);
  Placed(button.gameObject(), portrait, landscape);
  return button;
}

UI::InputField& EditField(Scene& scene, Transform* parent, const std::string& name, const std::string& hint,
                          const Place& portrait, const Place& landscape, int characters) {
  // The field's own graphic is its caret, drawn over the white back of the same object.
  // Plain and opaque: nothing of what lies under it shows through.
  UI::Image& back = Panel(scene, parent, name, portrait, nullptr, Color::white());
  Placed(back.gameObject(), portrait, landscape);
  auto& field = back.gameObject().AddComponent<UI::InputField>();
  field.characterLimit = characters;
  // Typed text and hint are children of the back with the same Fill(16), so the text appears where
  // the hint stood.
  UI::Text& text =
      Label(scene, &back.transform(), "FieldText", "", Fill(16), {42, kInk, TextAnchor::MiddleLeft});
  // Keeps long input on one line.
  text.wrap = false;
  text.minFontSize = 26;
  field.textComponent = text.ref<UI::Text>();
  UI::Text& placeholder = Label(scene, &back.transform(), "FieldHint", hint, Fill(16),
                                {40, Color::grey(), TextAnchor::MiddleLeft});
  placeholder.minFontSize = 26;
  field.placeholder = placeholder.ref<UI::Text>();
  return field;
}

}  // namespace EditKit
