#include "engine/platform/web/TabStorageGuard.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/web/WebPage.h"
#include "engine/prefs/FilePrefs.h"

namespace {

TabStorageGuard* gGuard = nullptr;  // the page's callbacks reach it through exported calls

constexpr const char* kInUse =
    "Waar ligt het? is ook in een ander tabblad open. Dat tabblad bewaart je voortgang, ook wat je hier "
    "haalt.";

FilePrefs* StoreNamed(const std::string& file) {
  FilePrefs* found = nullptr;
  FilePrefs::ForEachDataFolderStore([&](FilePrefs& store, const char* name) {
    if (file == name) found = &store;
  });
  return found;
}

}  // namespace

// boot.js asked for the lock before the game started (Module.wlStore: owned, the channel, and
// a promise of the lock for a tab that waits). 1: this tab owns the storage.
// clang-format off
EM_JS(int, wl_guard_bind, (), {
  const store = Module.wlStore;
  if (!store || store.owned) return 1;
  store.granted.then(function() { Module._wl_web_store_gained(); });
  window.addEventListener("storage", function(event) {
    if (store.owned || (event.key !== null && !event.key.startsWith("waarligt/"))) return;
    const key = event.key === null ? "" : event.key;
    const size = lengthBytesUTF8(key) + 1;
    const item = _malloc(size);
    stringToUTF8(key, item, size);
    Module._wl_web_store_changed(item);
    _free(item);
  });
  return 0;
});
// clang-format on

// The owner takes the changes the other tabs post (the texts byte for byte, one character a
// byte, as the storage keeps them).
// clang-format off
EM_JS(void, wl_guard_listen, (), {
  const store = Module.wlStore;
  if (!store || !store.channel || store.listening) return;
  store.listening = true;
  store.channel.onmessage = function(event) {
    const m = event.data;
    if (!m || typeof m.file !== "string" || typeof m.changes !== "string") return;
    const size = lengthBytesUTF8(m.file) + 1;
    const file = _malloc(size);
    stringToUTF8(m.file, file, size);
    const changes = _malloc(m.changes.length + 1);
    for (let i = 0; i < m.changes.length; i++) HEAPU8[changes + i] = m.changes.charCodeAt(i) & 255;
    Module._wl_web_store_received(file, changes, m.changes.length);
    _free(file);
    _free(changes);
  };
});
// clang-format on

// 1: posted to the owner.
// clang-format off
EM_JS(int, wl_guard_post, (const char* file, const uint8_t* bytes, int length), {
  const store = Module.wlStore;
  if (!store || !store.channel) return 0;
  let text = "";
  const chunk = 8192;
  for (let i = 0; i < length; i += chunk)
    text += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + chunk)));
  try {
    store.channel.postMessage({file : UTF8ToString(file), changes : text});
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// clang-format off
EM_JS(void, wl_guard_owned, (), {
  if (Module.wlStore) Module.wlStore.owned = true;
  const box = document.getElementById("wl-notice");
  if (box && box.dataset.cause === "in-use") box.hidden = true;
});
// clang-format on

extern "C" {
EMSCRIPTEN_KEEPALIVE void wl_web_store_gained() {
  if (gGuard) gGuard->Gained();
}
EMSCRIPTEN_KEEPALIVE void wl_web_store_received(const char* file, const uint8_t* bytes, int length) {
  if (gGuard)
    gGuard->Received(file, std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)));
}
EMSCRIPTEN_KEEPALIVE void wl_web_store_changed(const char* item) {
  if (gGuard) gGuard->StoredElsewhere(item);
}
}

TabStorageGuard::TabStorageGuard() { gGuard = this; }

TabStorageGuard::~TabStorageGuard() {
  if (gGuard == this) gGuard = nullptr;
}

DataFolder::Claim TabStorageGuard::Take(const std::string& folder, int& error) {
  folder_ = folder;
  error = 0;
  if (wl_guard_bind() != 0) {
    wl_guard_listen();
    return DataFolder::Claim::Owned;
  }
  Log::Warning("TabStorageGuard: another tab owns the storage of this site; this one hands its changes over");
  WebPage::ShowNotice(kInUse, "in-use");
  return DataFolder::Claim::InUse;
}

bool TabStorageGuard::HandOver(const std::string& file, const PrefsChanges& changes) {
  if (changes.empty()) return true;
  const std::string text = changes.Encode();
  return wl_guard_post(file.c_str(), reinterpret_cast<const uint8_t*>(text.data()),
                       static_cast<int>(text.size())) != 0;
}

void TabStorageGuard::Gained() {
  if (DataFolder::OwnedHere()) return;
  Log::Info("TabStorageGuard: the tab that owned the storage has gone; this one writes it now");
  wl_guard_owned();
  wl_guard_listen();
  DataFolder::OwnershipGained();
  // What the other tab wrote last stays; this tab's own changes go on top.
  FilePrefs::ForEachDataFolderStore([](FilePrefs& store, const char*) {
    store.Rebase();
    store.Flush();
  });
}

void TabStorageGuard::Received(const std::string& file, const std::string& changes) {
  if (!DataFolder::OwnedHere()) return;
  FilePrefs* store = StoreNamed(file);
  if (!store) return;
  store->Apply(PrefsChanges::Decode(changes));
  if (!store->Flush())
    Log::Error("TabStorageGuard: the changes of another tab to " + file + " could not be written");
}

void TabStorageGuard::StoredElsewhere(const std::string& item) {
  if (DataFolder::OwnedHere()) return;
  FilePrefs::ForEachDataFolderStore([&](FilePrefs& store, const char* name) {
    if (item.empty() || item == folder_ + "/" + name) store.Rebase();
  });
}
