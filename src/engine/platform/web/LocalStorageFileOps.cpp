#include "engine/platform/web/LocalStorageFileOps.h"

#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdlib>

// localStorage throws when it is switched off (SecurityError) and when it is full
// (QuotaExceededError); every call catches.
// clang-format off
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
// clang-format on

// -1: cannot read; 0: absent; 1: the text's length is written to *length and the bytes to a
// buffer the caller frees (*bytes).
// clang-format off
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
// clang-format on

// 1: the item exists; 0: absent or unreadable.
// clang-format off
EM_JS(int, wl_storage_has, (const char* key), {
  try {
    return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// 0: stored; 1: over quota; 2: storage unavailable.
// clang-format off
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
// clang-format on

// The names of the items that start with the prefix, each followed by a line feed, in a
// buffer the caller frees; null when storage cannot be read.
// clang-format off
EM_JS(char*, wl_storage_keys, (const char* prefix), {
  let text = "";
  try {
    const s = window.localStorage;
    const p = UTF8ToString(prefix);
    for (let i = 0; i < s.length; i++) {
      const key = s.key(i);
      if (key !== null && key.startsWith(p)) text += key + "\n";
    }
  } catch (e) {
    return 0;
  }
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

// clang-format off
EM_JS(int, wl_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

bool LocalStorageFileOps::Available() { return wl_storage_available() != 0; }

bool LocalStorageFileOps::ReadFile(const std::string& path, std::string& content) {
  uint8_t* bytes = nullptr;
  int length = 0;
  const int found = wl_storage_get(path.c_str(), &bytes, &length);
  if (found != 1) return Failed(found == 0 ? ENOENT : EACCES);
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

FileOps::Handle LocalStorageFileOps::CreateTemp(const std::string& path, std::string& tempPath) {
  // Kept in memory until the rename: the handle's number makes the name unique.
  const Handle handle = nextHandle_++;
  tempPath = path + ".tmp." + std::to_string(handle);
  temps_.emplace(handle, Temp{tempPath, {}, true});
  return handle;
}

bool LocalStorageFileOps::Write(Handle handle, const char* data, size_t size) {
  auto it = temps_.find(handle);
  if (it == temps_.end() || !it->second.open) return Failed(EBADF);
  it->second.text.append(data, size);
  return true;
}

bool LocalStorageFileOps::Close(Handle handle) {
  auto it = temps_.find(handle);
  if (it == temps_.end() || !it->second.open) return Failed(EBADF);
  it->second.open = false;
  return true;
}

bool LocalStorageFileOps::Store(const std::string& path, const std::string& text) {
  const int result = wl_storage_set(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()),
                                    static_cast<int>(text.size()));
  if (result == 0) return true;
  if (onWriteFailure_) onWriteFailure_(result == 1 ? Failure::OverQuota : Failure::Unavailable);
  return Failed(result == 1 ? ENOSPC : EACCES);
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
  return wl_storage_remove(from.c_str()) != 0 ? true : Failed(EACCES);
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
  return wl_storage_remove(path.c_str()) != 0 ? true : Failed(EACCES);
}

bool LocalStorageFileOps::ListFolder(const std::string& path, std::vector<std::string>& names) {
  const std::string prefix = path + "/";
  char* keys = wl_storage_keys(prefix.c_str());
  if (!keys) return Failed(EACCES);
  names.clear();
  const auto add = [&](const std::string& name) {
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.find('/', prefix.size()) == std::string::npos)
      names.push_back(name.substr(prefix.size()));
  };
  std::string all(keys);
  std::free(keys);
  for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
    add(all.substr(start, end - start));
  for (const auto& [handle, temp] : temps_) add(temp.path);
  return true;
}
