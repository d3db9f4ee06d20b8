#pragma once
#include <string>

#include "engine/prefs/DataFolder.h"

// One tab of a site writes its storage: the tabs share it, and two writers would overwrite each
// other's progress. The page asks for the site's store lock (Web Locks) before the game
// starts; a tab that did not get it plays on, tells the player once, and hands every flush's
// changes to the owner over a broadcast channel, which writes them. The waiting tab follows
// the owner's writes (the storage event) and becomes the owner when that tab goes: it reads
// the stores afresh, keeps its own changes on top and writes. A browser without Web Locks
// leaves every tab the owner, as before.
class TabStorageGuard final : public DataFolder::Guard {
 public:
  TabStorageGuard();
  ~TabStorageGuard() override;
  TabStorageGuard(const TabStorageGuard&) = delete;
  TabStorageGuard& operator=(const TabStorageGuard&) = delete;

  DataFolder::Claim Take(const std::string& folder, int& error) override;
  bool HandOver(const std::string& file, const PrefsChanges& changes) override;

  // From the page: the lock came to this tab; another tab's changes to a store ("prefs.txt");
  // the owner wrote the item of a store.
  void Gained();
  void Received(const std::string& file, const std::string& changes);
  void StoredElsewhere(const std::string& item);

 private:
  std::string folder_;
};
