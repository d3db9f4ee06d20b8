#include "engine/platform/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <set>

// The value as UTF-8 that the caller frees, or null.
// clang-format off
EM_JS(char*, wl_page_query, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});
// clang-format on

// clang-format off
EM_JS(char*, wl_page_location, (int part), {
  const value = part === 0 ? location.hash : location.href.split("#")[0].split("?")[0];
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_clear_fragment, (), {
  history.replaceState(history.state, "", location.pathname + location.search);
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_reload_on_fragment, (const char* pattern), {
  const wanted = new RegExp(UTF8ToString(pattern));
  window.addEventListener("hashchange", function() {
    if (wanted.test(location.hash)) location.reload();
  });
});
// clang-format on

// The page's early fetches land in Module.wlFiles (Uint8Array by address); a file still on its
// way is asked for again, synchronously (the service worker or the HTTP cache answers).
// clang-format off
EM_JS(uint8_t*, wl_page_file, (const char* address, int* length), {
  const name = UTF8ToString(address);
  let bytes = Module.wlFiles && Module.wlFiles[name];
  if (bytes) delete Module.wlFiles[name];  // the game keeps its own copy
  if (!bytes) {
    try {
      const request = new XMLHttpRequest();
      request.open("GET", name, false);
      request.overrideMimeType("text/plain; charset=x-user-defined");
      request.send(null);
      if (request.status !== 200 && request.status !== 0) return 0;
      const text = request.responseText;
      bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 255;
    } catch (e) {
      return 0;
    }
  }
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAP32[length >> 2] = bytes.length;
  return out;
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_console, (int level, const char* text, int length), {
  const line = UTF8ToString(text, length);
  if (level === 2) console.error(line);
  else if (level === 1) console.warn(line);
  else console.log(line);
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_notice, (const char* text, const char* cause), {
  let box = document.getElementById("wl-notice");
  if (!box) {
    box = document.createElement("div");
    box.id = "wl-notice";
    box.setAttribute("role", "alert");
    box.addEventListener("click", function() { box.hidden = true; });
    document.body.appendChild(box);
  }
  box.textContent = UTF8ToString(text);
  box.dataset.cause = UTF8ToString(cause);
  box.hidden = false;
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_first_frame, (), {
  if (document.body.dataset.firstFrame) return;
  performance.mark("wl-first-frame");
  document.body.dataset.firstFrame = String(performance.now());
  if (Module.wlFirstFrame) Module.wlFirstFrame();
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_state, (const char* name, const char* value), {
  document.body.dataset[UTF8ToString(name)] = UTF8ToString(value);
});
// clang-format on

// clang-format off
EM_JS(void, wl_page_leave, (const char* text), {
  Module.wlLeaving = true;
  const line = UTF8ToString(text);
  history.go(-2);  // the page"s own back entry, then where the player came from
  setTimeout(function() {
    let box = document.getElementById("wl-ended");
    if (!box) {
      box = document.createElement("button");
      box.id = "wl-ended";
      box.addEventListener("click", function() { location.reload(); });
      document.body.appendChild(box);
    }
    box.textContent = line;
  }, 300);
});
// clang-format on

namespace WebPage {

std::optional<std::string> QueryValue(const std::string& name) {
  char* raw = wl_page_query(name.c_str());
  if (!raw) return std::nullopt;
  std::string value(raw);
  std::free(raw);
  return value;
}

namespace {
std::string Location(int part) {
  char* raw = wl_page_location(part);
  std::string value(raw ? raw : "");
  std::free(raw);
  return value;
}
}  // namespace

std::string Fragment() { return Location(0); }

void ClearFragment() { wl_page_clear_fragment(); }

void ReloadOnFragment(const std::string& pattern) { wl_page_reload_on_fragment(pattern.c_str()); }

std::string PageAddress() { return Location(1); }

std::string PageFile(const std::string& address) {
  int length = 0;
  uint8_t* bytes = wl_page_file(address.c_str(), &length);
  if (!bytes) return {};
  std::string out(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  std::free(bytes);
  return out;
}

void ShowNotice(const std::string& text, const std::string& cause) {
  static std::set<std::string> shown;
  if (!shown.insert(text).second) return;
  wl_page_notice(text.c_str(), cause.c_str());
}

void WriteConsole(LogLevel level, std::string_view line) {
  const int severity = level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0;
  wl_page_console(severity, line.data(), static_cast<int>(line.size()));
}

void MarkFirstFrame() { wl_page_first_frame(); }

void SetState(const std::string& name, const std::string& value) {
  wl_page_state(name.c_str(), value.c_str());
}

void Leave(const std::string& restartText) { wl_page_leave(restartText.c_str()); }

}  // namespace WebPage
