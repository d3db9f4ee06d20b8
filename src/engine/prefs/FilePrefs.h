#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/prefs/FileOps.h"
#include "engine/prefs/PrefsChanges.h"
#include "engine/prefs/PrefsText.h"

// The file-backed key/value preference store: one in-memory table, loaded from its file
// the first time it is used and written back only by Flush(), and only when the file does not
// hold the table already: a table unchanged since the file was read or written is compared
// with the file as it is now (a quit with nothing changed writes and syncs nothing; a
// missing file is made, and one changed or removed outside is written again).
//
// A flush replaces the file atomically (a temporary file of its own, fsync, rename, fsync of
// the folder), so a crash leaves the old or the new file; in the data folder that this
// process owns, temporary files that a crash left are removed when the file is loaded.
//
// Nothing is lost to a flush: a file that does not read whole (unreadable entries, a key
// twice) is read as far as it goes and kept as a copy beside the new one before the first
// flush overwrites it ("<file>.unreadable", then numbered; the newest ten, never two of the
// same text); one that is not read at all (not a regular file, larger than
// FileOps::kMaxReadBytes, unreadable) is moved aside the same way. A file that another
// program changed since the store read or wrote it (a backup put back, a synced copy) is
// kept as "<file>.changed" (numbered likewise) before the store's own table replaces it.
//
// The stores of the data folder report a failed flush to SaveStatus and tell it of files
// set aside or changed outside, and do not write at all unless this process may write the
// folder (DataFolder::MayWrite); where the folder's guard can reach the game that owns it
// (browser tabs), a flush hands that game this store's changes instead.
class FilePrefs {
 public:
  // The process-wide store of the game: "prefs.txt" in the data folder.
  static FilePrefs& Instance();
  // Points both stores at another folder (empty: the default one) and drops their loaded
  // tables without writing them; for start-up (--data-dir) and tests.
  static void UseDataFolder(const std::string& path);

  // A store on its own file; `ops` must outlive it.
  explicit FilePrefs(std::string path, FileOps& ops = FileOps::System());
  FilePrefs(const FilePrefs&) = delete;
  FilePrefs& operator=(const FilePrefs&) = delete;

  bool HasKey(const std::string& key);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  void SetString(const std::string& key, const std::string& value);
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  void SetInt(const std::string& key, int32_t value);
  int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
  void SetLong(const std::string& key, int64_t value);
  float GetFloat(const std::string& key, float defaultValue = 0);
  void SetFloat(const std::string& key, float value);
  bool GetBool(const std::string& key, bool defaultValue = false);
  void SetBool(const std::string& key, bool value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the whole table to the file unless the file holds it already; false (and the
  // table kept in memory) on failure.
  bool Flush();
  // The error number (errno) of the last flush that failed; 0 after a successful one, or
  // when the failure had none.
  int LastFlushError() const { return mLastFlushError; }

  const std::string& FilePath();

  // What the table holds that the file did not when it was last read or written.
  PrefsChanges PendingChanges();
  // Reads the file again and puts this store's pending changes back on top: for a store whose
  // file another running game writes (the owner of a shared folder), before this one writes.
  void Rebase();
  // Takes another game's changes into the table (theirs win for the same keys); the next
  // flush writes them.
  void Apply(const PrefsChanges& changes);
  // The stores that follow the data folder (the game's and the engine's), with their file
  // names ("prefs.txt").
  template <class F>
  static void ForEachDataFolderStore(F&& visit) {
    for (FilePrefs* store : DataFolderStores()) visit(*store, store->mFollowName);
  }

 private:
  friend class EnginePrefs;

  // A store that follows the data folder, under this file name.
  struct FollowDataFolder {
    const char* fileName;
  };
  explicit FilePrefs(FollowDataFolder follow);
  static std::vector<FilePrefs*>& DataFolderStores();

  PrefsTable& Table();
  void FollowFolderChange();
  void Load();
  template <class T>
  T Get(const std::string& key, T defaultValue);
  template <class T>
  void Set(const std::string& key, T value);
  bool KeepUnreadable();
  bool KeepOutsideChange();
  // The file is the one last read or written (its stamp unchanged).
  bool FileUnchanged();
  void NoteWritten(const std::string& text);
  bool WriteAtomically(const std::string& path, const std::string& text);
  // The copies beside this file of one kind (`suffix` ".unreadable" or ".changed"), oldest
  // (lowest number) first.
  struct Copy {
    long number;  // 0 for "<file><suffix>", N for "<file><suffix>.N"
    std::string path;
  };
  bool ListCopies(const std::string& suffix, std::vector<Copy>& copies);
  // Keeps `text` (or, without one, moves the file itself) as the next copy of the kind, unless
  // a copy of that text is there already; the path kept under, empty for none.
  bool KeepCopy(const std::string& suffix, const std::string* text, std::string& keptAs);
  void RenumberCopies(const std::string& suffix, std::vector<Copy>& copies);
  void RemoveOldCopies(std::vector<Copy> copies);
  void RemoveLeftoverTemps();
  bool Fail(const std::string& path, int error);
  // Whether the file holds exactly this text now.
  bool FileHolds(const std::string& text);
  bool MayWrite() const;

  std::string mPath;
  FileOps* mOps;
  const char* mFollowName = nullptr;  // set when the path comes from the data folder
  unsigned mFolderGeneration = 0;
  bool mLoaded = false;
  PrefsTable mTable;
  PrefsTable mStored;  // the table as the file held it when last read or written
  // The file's text when it was last read or written; unset: not known.
  std::optional<std::string> mStoredText;
  // The text of a file that did not read completely, to keep before it is overwritten.
  bool mUnreadablePending = false;
  bool mUnreadableMove = false;  // could not even be read: move it aside instead of copying
  std::string mUnreadableText;
  // Which file was there when last read or written, to see another program's change: its
  // stamp (mHadFile false: none was); mStampKnown false where the backend keeps no stamps.
  bool mStampKnown = false;
  bool mHadFile = false;
  FileOps::Stamp mStamp;
  int mLastFlushError = 0;
};
