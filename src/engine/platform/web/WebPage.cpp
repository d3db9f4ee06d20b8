#include "engine/platform/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <cstdio>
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

// The controls arrive as JSON: [{"id":1,"name":"Speel","toggle":0,"focused":true}, ...];
// toggle 0 is a plain button, 1 a switch that is off, 2 one that is on.
// clang-format off
EM_JS(void, wl_page_controls, (const char* json), {
  const list = JSON.parse(UTF8ToString(json));
  const box = document.getElementById("wl-controls");
  if (!box) return;
  const old = {};
  for (const b of Array.from(box.children)) old[b.dataset.id] = b;
  let focus = null;
  list.forEach(function(c, i) {
    let b = old[c.id];
    delete old[c.id];
    if (!b) {
      b = document.createElement("button");
      b.type = "button";
      b.dataset.id = String(c.id);
      b.addEventListener("click", function(e) {
        e.preventDefault();
        Module._wl_web_control(Number(b.dataset.id), 1);
      });
      b.addEventListener("focus", function() {
        if (!Module.wlFocusing) Module._wl_web_control(Number(b.dataset.id), 0);
      });
    }
    if (b.textContent !== c.name) b.textContent = c.name;
    if (c.toggle) {
      b.setAttribute("role", "switch");
      b.setAttribute("aria-checked", c.toggle === 2 ? "true" : "false");
    } else {
      b.removeAttribute("role");
      b.removeAttribute("aria-checked");
    }
    if (box.children[i] !== b) box.insertBefore(b, box.children[i] || null);
    if (c.focused) focus = b;
  });
  for (const id in old) old[id].remove();
  // A text field being typed in keeps the page's focus on the hidden input (a phone's keyboard).
  if (focus && !Module.wlTextActive && document.activeElement !== focus) {
    Module.wlFocusing = true;
    focus.focus({preventScroll : true});
    Module.wlFocusing = false;
  }
});
// clang-format on

// Emptied first, so that the same words said twice are read twice.
// clang-format off
EM_JS(void, wl_page_announce, (const char* text), {
  const live = document.getElementById("wl-live");
  if (!live) return;
  const line = UTF8ToString(text);
  live.textContent = "";
  setTimeout(function() { live.textContent = line; }, 30);
});
// clang-format on

// clang-format off
EM_JS(int, wl_page_reduced_motion, (), {
  if (!window.matchMedia) return 0;
  if (!Module.wlMotionQuery) {
    Module.wlMotionQuery = window.matchMedia("(prefers-reduced-motion: reduce)");
    const wake = function() { if (Module._wl_web_wake) Module._wl_web_wake(); };
    if (Module.wlMotionQuery.addEventListener) Module.wlMotionQuery.addEventListener("change", wake);
  }
  return Module.wlMotionQuery.matches ? 1 : 0;
});
// clang-format on

namespace {
// A JSON string of UTF-8 text.
void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  out += '"';
}
}  // namespace

namespace WebPage {

void MirrorControls(const std::vector<AccessibleControl>& controls) {
  std::string json = "[";
  for (const AccessibleControl& c : controls) {
    if (json.size() > 1) json += ',';
    json += "{\"id\":" + std::to_string(c.id) + ",\"name\":";
    AppendJsonString(json, c.name);
    const int toggle = c.toggle == AccessibleToggle::On ? 2 : c.toggle == AccessibleToggle::Off ? 1 : 0;
    json += ",\"toggle\":" + std::to_string(toggle) + ",\"focused\":" + (c.focused ? "true" : "false") + "}";
  }
  json += ']';
  wl_page_controls(json.c_str());
}

void Announce(const std::string& text) { wl_page_announce(text.c_str()); }

bool PrefersReducedMotion() { return wl_page_reduced_motion() != 0; }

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
