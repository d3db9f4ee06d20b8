#include "engine/platform/web/WebExchange.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// Answers wait in Module.wlExchange ({kind, copied, name, text}: kind 1 a copy, 2 a picked
// file) and wake the frame loop.
// clang-format off
EM_JS(void, wl_exchange_copy, (const char* text), {
  const value = UTF8ToString(text);
  const answer = function(copied) {
    (Module.wlExchange = Module.wlExchange || []).push({kind : 1, copied : copied, name : "", text : ""});
    Module._wl_web_wake();
  };
  // Where the browser refuses (no secure page, no permission), a box holds the text selected,
  // for the player to copy; the old copy command is tried on it first.
  const byHand = function() {
    let box = document.getElementById("wl-copy");
    if (!box) {
      box = document.createElement("div");
      box.id = "wl-copy";
      const label = document.createElement("label");
      label.textContent = "Kopieer de link:";
      const field = document.createElement("textarea");
      field.readOnly = true;
      field.rows = 3;
      label.appendChild(field);
      const close = document.createElement("button");
      close.textContent = "Sluiten";
      close.addEventListener("click", function() { box.hidden = true; Module.wlCanvas && Module.wlCanvas.focus(); });
      box.appendChild(label);
      box.appendChild(close);
      document.body.appendChild(box);
    }
    const field = box.querySelector("textarea");
    field.value = value;
    box.hidden = false;
    field.focus();
    field.select();
    let copied = false;
    try { copied = document.execCommand("copy"); } catch (e) { copied = false; }
    answer(copied);
  };
  if (navigator.clipboard && navigator.clipboard.writeText && window.isSecureContext) {
    navigator.clipboard.writeText(value).then(function() { answer(true); }, byHand);
  } else {
    byHand();
  }
});
// clang-format on

// clang-format off
EM_JS(int, wl_exchange_offer, (const char* name, const char* text), {
  try {
    const blob = new Blob([UTF8ToString(text)], {type : "application/json"});
    const address = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = address;
    link.download = UTF8ToString(name);
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// clang-format off
EM_JS(int, wl_exchange_pick, (const char* accept, double maxBytes), {
  let input = document.getElementById("wl-pick");
  if (!input) {
    input = document.createElement("input");
    input.type = "file";
    input.id = "wl-pick";
    input.hidden = true;
    input.addEventListener("change", function() {
      const file = input.files && input.files[0];
      if (!file) return;
      file.slice(0, Module.wlPickLimit).text().then(function(text) {
        (Module.wlExchange = Module.wlExchange || []).push({kind : 2, copied : false, name : file.name, text : text});
        input.value = "";
        Module._wl_web_wake();
      }, function() { input.value = ""; });
    });
    document.body.appendChild(input);
  }
  input.accept = UTF8ToString(accept);
  Module.wlPickLimit = maxBytes;
  try {
    input.click();
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// The next answer: its kind (0: none left), whether copied, and its name and text as UTF-8 the
// caller frees.
// clang-format off
EM_JS(int, wl_exchange_next, (int* copied, char** name, char** text), {
  const queue = Module.wlExchange;
  if (!queue || queue.length === 0) return 0;
  const next = queue.shift();
  const put = function(value) {
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
  };
  HEAP32[copied >> 2] = next.copied ? 1 : 0;
  HEAPU32[name >> 2] = put(next.name);
  HEAPU32[text >> 2] = put(next.text);
  return next.kind;
});
// clang-format on

namespace WebExchange {

void CopyText(const std::string& text) { wl_exchange_copy(text.c_str()); }

bool OfferFile(const std::string& name, const std::string& text) {
  return wl_exchange_offer(name.c_str(), text.c_str()) != 0;
}

bool PickFile(const std::string& accept, size_t maxBytes) {
  return wl_exchange_pick(accept.c_str(), static_cast<double>(maxBytes)) != 0;
}

void Take(std::vector<PlatformEvent>& events) {
  for (;;) {
    int copied = 0;
    char* name = nullptr;
    char* text = nullptr;
    const int kind = wl_exchange_next(&copied, &name, &text);
    if (kind == 0) return;
    PlatformEvent e;
    e.type = kind == 1 ? PlatformEvent::Type::Copied : PlatformEvent::Type::FilePicked;
    e.copied = copied != 0;
    e.name = name ? name : "";
    e.text = text ? text : "";
    std::free(name);
    std::free(text);
    events.push_back(std::move(e));
  }
}

}  // namespace WebExchange
