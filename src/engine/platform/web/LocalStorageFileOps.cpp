#include "engine/platform/web/LocalStorageFileOps.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// localStorage throws when it is switched off (SecurityError) and when it is full
// (QuotaExceededError); every call catches.
EM_JS(int, wl_storage_available, (), {
  try {
    const s = window.localStorage;
    const probe = "__waarligt_probe__";
    s.setItem(probe, "1");
    s.removeItem(probe);
    return 1;
  } catch (e) {
    return 0;
  }
});

// -1: cannot read; 0: absent; 1: the text's length is written to *length and the bytes to a
// buffer the caller frees (*bytes).
EM_JS(int, wl_storage_get, (const char* key, uint8_t** bytes, int* length), {
  let text;
  try {
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return -1;
  }
  if (text === null) return 0;
  const n = text.length;
  const out = _malloc(n + 1);
  for (let i = 0; i < n; i++) HEAPU8[out + i] = text.charCodeAt(i) & 255;
  HEAP32[bytes >> 2] = out;
  HEAP32[length >> 2] = n;
  return 1;
});

// 1: the item exists; 0: absent or unreadable.
EM_JS(int, wl_storage_has, (const char* key), {
  try {
    return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

// 0: stored; 1: over quota; 2: storage unavailable.
EM_JS(int, wl_storage_set, (const char* key, const uint8_t* bytes, int length), {
  let text = "";
  const chunk = 8192;
  for (let i = 0; i < length; i += chunk)
    text += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + chunk)));
  try {
    window.localStorage.setItem(UTF8ToString(key), text);
    return 0;
  } catch (e) {
    const full = e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" || e.code === 22);
    return full ? 1 : 2;
  }
});

EM_JS(int, wl_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

bool LocalStorageFileOps::Available() { return wl_storage_available() != 0; }

bool LocalStorageFileOps::ReadFile(const std::string& path, std::string& content) {
  uint8_t* bytes = nullptr;
  int length = 0;
  const int found = wl_storage_get(path.c_str(), &bytes, &length);
  if (found != 1) return false;
  content.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  std::free(bytes);
  return true;
}

bool LocalStorageFileOps::Exists(const std::string& path) {
  for (const auto& [handle, temp] : temps_) {
    if (temp.path == path) return true;
  }
  return wl_storage_has(path.c_str()) != 0;
}

FileOps::Handle LocalStorageFileOps::OpenTemp(const std::string& path) {
  // A temporary file of the same name is replaced, as O_TRUNC does.
  for (auto it = temps_.begin(); it != temps_.end();) {
    it = it->second.path == path ? temps_.erase(it) : std::next(it);
  }
  const Handle handle = nextHandle_++;
  temps_.emplace(handle, Temp{path, {}, true});
  return handle;
}

bool LocalStorageFileOps::Write(Handle handle, const char* data, size_t size) {
  auto it = temps_.find(handle);
  if (it == temps_.end() || !it->second.open) return false;
  it->second.text.append(data, size);
  return true;
}

bool LocalStorageFileOps::Close(Handle handle) {
  auto it = temps_.find(handle);
  if (it == temps_.end() || !it->second.open) return false;
  it->second.open = false;
  return true;
}

bool LocalStorageFileOps::Store(const std::string& path, const std::string& text) {
  const int result =
      wl_storage_set(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
  if (result == 0) return true;
  if (onWriteFailure_) onWriteFailure_(result == 1 ? Failure::OverQuota : Failure::Unavailable);
  return false;
}

bool LocalStorageFileOps::Rename(const std::string& from, const std::string& to) {
  for (auto it = temps_.begin(); it != temps_.end(); ++it) {
    if (it->second.path != from || it->second.open) continue;
    const bool stored = Store(to, it->second.text);
    temps_.erase(it);
    return stored;
  }
  // A stored file moved aside (an unreadable one kept as a copy).
  std::string text;
  if (!ReadFile(from, text) || !Store(to, text)) return false;
  return wl_storage_remove(from.c_str()) != 0;
}

bool LocalStorageFileOps::Remove(const std::string& path) {
  bool removed = false;
  for (auto it = temps_.begin(); it != temps_.end();) {
    if (it->second.path == path) {
      it = temps_.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (removed) return true;
  return wl_storage_remove(path.c_str()) != 0;
}
