#include "engine/platform/web/WebTextInput.h"

#include <emscripten/emscripten.h>

#include "engine/input/TypedEdit.h"

namespace {
WebTextInput* gTextInput = nullptr;  // the input's events reach it through an exported call
}  // namespace

// The input lies over the page's top left corner at one pixel, transparent and out of the
// pointer's way; 16 px type keeps a phone from zooming in when it takes the focus. A press on
// the page while a field has the focus gives the input the focus again from inside the
// gesture: phones bring the keyboard up only then (the game focuses its field a frame after
// the press).
// clang-format off
EM_JS(void, wl_text_make, (), {
  if (Module.wlTextInput) return;
  const input = document.createElement("input");
  input.type = "text";
  input.id = "wl-text-input";
  input.lang = "nl";
  input.setAttribute("autocomplete", "off");
  input.setAttribute("autocorrect", "off");
  input.setAttribute("autocapitalize", "sentences");
  input.setAttribute("spellcheck", "false");
  input.setAttribute("enterkeyhint", "done");
  input.setAttribute("aria-label", "Tekst");
  input.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;padding:0;border:0;margin:0;" +
                        "opacity:0;font-size:16px;color:transparent;background:transparent;" +
                        "caret-color:transparent;pointer-events:none;z-index:-1";
  input.addEventListener("input", function() {
    const value = input.value;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    Module._wl_web_text_edited(text);
    _free(text);
  });
  const refocus = function() {
    if (Module.wlTextActive && document.activeElement !== input) input.focus({preventScroll : true});
  };
  window.addEventListener("touchend", refocus, true);
  window.addEventListener("mouseup", refocus, true);
  document.body.appendChild(input);
  Module.wlTextInput = input;
});
// clang-format on

// clang-format off
EM_JS(void, wl_text_focus, (int active), {
  const input = Module.wlTextInput;
  Module.wlTextActive = !!active;
  if (!input) return;
  if (active) {
    input.focus({preventScroll : true});
  } else if (document.activeElement === input) {
    input.blur();
  }
});
// clang-format on

// clang-format off
EM_JS(void, wl_text_set, (const char* text), {
  const input = Module.wlTextInput;
  if (!input) return;
  input.value = UTF8ToString(text);
  input.setSelectionRange(input.value.length, input.value.length);
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void wl_web_text_edited(const char* value) {
  if (gTextInput) gTextInput->Edited(value);
}

WebTextInput::WebTextInput(WebInput& input) : input_(input) {
  gTextInput = this;
  wl_text_make();
}

WebTextInput::~WebTextInput() {
  if (gTextInput == this) gTextInput = nullptr;
}

void WebTextInput::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  input_.SetTyping(active);
  if (active) {
    shown_.clear();  // the field's text follows at once
    wl_text_set("");
  }
  wl_text_focus(active ? 1 : 0);
}

void WebTextInput::Show(std::string_view text) {
  if (!active_ || text == shown_) return;
  shown_ = std::string(text);
  wl_text_set(shown_.c_str());
}

void WebTextInput::Edited(const std::string& value) {
  if (!active_) return;
  const TypedEdit edit = TypedEdit::Between(shown_, value);
  shown_ = value;
  PlatformEvent key;
  key.key = Key::Backspace;
  for (int i = 0; i < edit.backspaces; ++i) {
    key.type = PlatformEvent::Type::KeyDown;
    input_.Push(key);
    key.type = PlatformEvent::Type::KeyUp;
    input_.Push(key);
  }
  if (edit.insert.empty()) return;
  PlatformEvent typed;
  typed.type = PlatformEvent::Type::TextInput;
  typed.text = edit.insert;
  input_.Push(std::move(typed));
}
