#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class EventSystem;

namespace UI {

// A one-line text entry. A pointer down focuses it (the event system keeps the one text
// focus and hands it the typed text); typed text is added at the end, backspace removes
// the last character, submit ends the edit. Its own graphic is the blinking caret (in its colour); the text
// and the placeholder (shown while the text is empty) are Text widgets set in the scene.
class InputField : public Graphic, public ITextInputTarget, public IPointerDownHandler {
 public:
  InputField() { color = Color::black(); }

  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // characters (not bytes); 0 = no limit
  // > 0: a longer text shows only its end, this many characters after an ellipsis, as a
  // narrow field scrolls to its caret (a pasted link).
  int shownCharacters = 0;
  bool interactable = true;
  float caretWidth = 4;  // canvas units
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;  // when an edit ends, by submit or focus loss
  Event<const std::string&> onSubmit;   // before onEndEdit, when the edit ends by submit

  const std::string& text() const { return text_; }
  // Cut to characterLimit; raises onValueChanged on a change.
  void setText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  bool isFocused() const { return focused_; }
  bool IsInteractable() const;

  // Takes the text focus (ends another field's edit).
  void ActivateInputField();
  // Ends the edit (raises onEndEdit) when focused.
  void DeactivateInputField();

  void OnTextInput(std::string_view utf8) override;
  void OnBackspace() override;
  void OnSubmit() override;
  void OnFocusLost() override;
  std::string_view typedText() const override { return text_; }
  void OnPointerDown(PointerEventData& e) override;

  void Draw(DrawContext& context) override;

 protected:
  // Shows the text and the placeholder.
  void Start() override;
  // Keeps the text widgets in step with the field.
  void LateUpdate() override;
  // A hidden field ends its edit.
  void OnDisable() override;

 private:
  void BeginEdit();
  void EndEdit();
  void Store(std::string_view value, bool notify);
  void SyncWidgets();
  std::string ShownText() const;
  EventSystem* events() const;

  std::string text_;
  bool focused_ = false;
  unsigned edits_ = 0;  // edits begun, so a submit can tell that a listener began a new one
  float focusTime_ = 0;
  TextLayout layout_;
};

}  // namespace UI
