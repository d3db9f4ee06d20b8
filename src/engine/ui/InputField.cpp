#include "engine/ui/InputField.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the UTF-8 sequence starting with `lead`; 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}
}  // namespace

EventSystem* InputField::events() const { return engine().GetSystem<EventSystem>(); }

bool InputField::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void InputField::Store(std::string_view value, bool notify) {
  // Whole characters only, and no control characters: this is a one-line field.
  std::string clean;
  int count = 0;
  size_t i = 0;
  while (i < value.size()) {
    const auto lead = static_cast<unsigned char>(value[i]);
    const size_t len = SequenceLength(lead);
    if (len == 0 || i + len > value.size()) {
      ++i;  // a broken sequence is dropped
      continue;
    }
    bool whole = true;
    for (size_t k = 1; k < len; ++k)
      whole = whole && IsContinuation(static_cast<unsigned char>(value[i + k]));
    const bool control = len == 1 && (lead < 0x20 || lead == 0x7F);
    if (whole && !control) {
      if (characterLimit > 0 && count >= characterLimit) break;
      clean.append(value.substr(i, len));
      ++count;
    }
    i += whole ? len : 1;
  }
  if (clean == text_) return;
  text_ = std::move(clean);
  SyncWidgets();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(std::string_view value) { Store(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Store(value, false); }

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  engine().RequestFrame();                             // the caret comes, the platform hears of the typing
  if (EventSystem* es = events()) es->SetFocus(this);  // the previous field loses it
  BeginEdit();
}

void InputField::DeactivateInputField() {
  engine().RequestFrame();  // the caret goes, the platform hears of it
  EventSystem* es = events();
  if (es && es->focused() == this) es->SetFocus(nullptr);  // comes back here through OnFocusLost
  EndEdit();
}

void InputField::BeginEdit() {
  if (focused_) return;
  focused_ = true;
  ++edits_;
  focusTime_ = engine().time().unscaledTime;
  SyncWidgets();
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  SyncWidgets();
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_ || !IsInteractable()) return;
  Store(text_ + std::string(utf8), true);
  focusTime_ = engine().time().unscaledTime;  // the caret shows while typing
}

void InputField::OnBackspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  std::string shorter = text_;
  while (!shorter.empty() && IsContinuation(static_cast<unsigned char>(shorter.back()))) shorter.pop_back();
  if (!shorter.empty()) shorter.pop_back();
  Store(shorter, true);
  focusTime_ = engine().time().unscaledTime;
}

void InputField::OnSubmit() {
  if (!focused_) return;
  const unsigned edit = edits_;
  onSubmit.Invoke(text_);
  // A listener that refused the text and opened the field again keeps it open.
  if (edits_ == edit) DeactivateInputField();
}

void InputField::OnFocusLost() { DeactivateInputField(); }

void InputField::OnPointerDown(PointerEventData&) { ActivateInputField(); }

void InputField::Start() { SyncWidgets(); }
void InputField::LateUpdate() {
  SyncWidgets();
  if (!focused_) return;
  // Frames on demand: the caret's next blink (unscaled seconds, asked for in game seconds).
  const float since = engine().time().unscaledTime - focusTime_;
  const float next = since < 0.5f ? 0.5f - since : 0.5f - std::fmod(since, 0.5f);
  const float scale = engine().time().timeScale;
  if (scale > 0) {
    engine().RequestFrameIn(next * scale);
  } else {
    engine().RequestFrame();
  }
}
void InputField::OnDisable() { DeactivateInputField(); }

std::string InputField::ShownText() const {
  if (shownCharacters <= 0) return text_;
  // From the end, whole characters only.
  size_t start = text_.size();
  int count = 0;
  while (start > 0 && count < shownCharacters) {
    --start;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text_[start]))) --start;
    ++count;
  }
  if (start == 0) return text_;
  return "…" + text_.substr(start);
}

void InputField::SyncWidgets() {
  if (Text* t = textComponent.get()) {
    t->richText = false;  // typed angle brackets stay text
    const std::string shown = ShownText();
    if (t->text != shown) t->text = shown;
  }
  if (Text* p = placeholder.get()) p->setEnabled(text_.empty() && !focused_);
}

void InputField::Draw(DrawContext& context) {
  if (!focused_ || caretWidth <= 0) return;
  // Blinks twice a second, always on for the first half second after a key.
  const float since = context.unscaledTime - focusTime_;
  if (since > 0.5f && static_cast<int>(since * 2) % 2 == 1) return;
  const Color c = DrawColor(context);
  if (c.a <= 0) return;
  Vector2 at;
  float height;
  const float scale = PixelScale();
  if (Text* t = textComponent.get(); t && t->rectTransform()) {
    const TextStyle style = t->screenStyle();
    layout_.Layout(t->runs(), style, context.renderer);
    at = layout_.endPosition();
    height = layout_.lineHeight();
  } else {
    const Rect box = screenBox().Bounds();
    height = box.height * 0.8f;
    at = {box.x + 4 * scale, box.y + (box.height - height) * 0.5f};
  }
  const float w = caretWidth * scale;
  const std::array<Vertex2D, 4> quad{
      {{{at.x, at.y}, c}, {{at.x + w, at.y}, c}, {{at.x + w, at.y + height}, c}, {{at.x, at.y + height}, c}}};
  static constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
  context.renderer.DrawTriangles(quad, kQuad);
}

}  // namespace UI
