#include "engine/prefs/FilePrefs.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/DataFolder.h"

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr int kMaxUnreadableCopies = 100;

}  // namespace

FilePrefs& FilePrefs::Instance() {
  static FilePrefs instance(FollowDataFolder{"prefs.txt"});
  return instance;
}

void FilePrefs::UseDataFolder(const std::string& path) { DataFolder::Use(path); }

FilePrefs::FilePrefs(std::string path, FileOps& ops) : mPath(std::move(path)), mOps(&ops) {}

FilePrefs::FilePrefs(FollowDataFolder follow)
    : mPath(DataFolder::File(follow.fileName)),
      mOps(&FileOps::ForDataFolder()),
      mFollowName(follow.fileName),
      mFolderGeneration(DataFolder::Generation()) {}

void FilePrefs::FollowFolderChange() {
  if (mFollowName == nullptr || mFolderGeneration == DataFolder::Generation()) return;
  mFolderGeneration = DataFolder::Generation();
  mPath = DataFolder::File(mFollowName);
  mLoaded = false;
}

PrefsTable& FilePrefs::Table() {
  FollowFolderChange();
  if (!mLoaded) Load();
  return mTable;
}

const std::string& FilePrefs::FilePath() {
  FollowFolderChange();
  return mPath;
}

void FilePrefs::Load() {
  mLoaded = true;
  mTable.clear();
  mUnreadablePending = false;
  mUnreadableMove = false;
  mUnreadableText.clear();
  if (!mOps->Exists(mPath)) return;

  std::string text;
  if (!mOps->ReadFile(mPath, text)) {
    Log::Error("FilePrefs: cannot read " + mPath + "; starting empty, the file is moved aside at the next flush");
    mUnreadablePending = true;
    mUnreadableMove = true;
    return;
  }
  PrefsText::Decoded decoded = PrefsText::Decode(text);
  mTable = std::move(decoded.table);
  if (decoded.problems.empty()) return;
  for (const std::string& problem : decoded.problems) Log::Warning(problem);
  Log::Error(Text::Format("FilePrefs: {0} entries of {1} could not be read; a copy of the file is kept before it is next written",
                          decoded.problems.size(), mPath));
  mUnreadablePending = true;
  mUnreadableText = std::move(text);
}

template <class T>
T FilePrefs::Get(const std::string& key, T defaultValue) {
  const PrefsTable& table = Table();
  const auto it = table.find(key);
  if (it == table.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

template <class T>
void FilePrefs::Set(const std::string& key, T value) {
  Table().insert_or_assign(key, PrefsValue(std::in_place_type<T>, std::move(value)));
}

bool FilePrefs::HasKey(const std::string& key) { return Table().count(key) > 0; }
std::string FilePrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
void FilePrefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }
int32_t FilePrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get<int32_t>(key, defaultValue); }
void FilePrefs::SetInt(const std::string& key, int32_t value) { Set<int32_t>(key, value); }
int64_t FilePrefs::GetLong(const std::string& key, int64_t defaultValue) { return Get<int64_t>(key, defaultValue); }
void FilePrefs::SetLong(const std::string& key, int64_t value) { Set<int64_t>(key, value); }
float FilePrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void FilePrefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
bool FilePrefs::GetBool(const std::string& key, bool defaultValue) { return Get<bool>(key, defaultValue); }
void FilePrefs::SetBool(const std::string& key, bool value) { Set<bool>(key, value); }
void FilePrefs::DeleteKey(const std::string& key) { Table().erase(key); }
void FilePrefs::DeleteAll() { Table().clear(); }

bool FilePrefs::Flush() {
  const std::string text = PrefsText::Encode(Table());
  if (mUnreadablePending && !KeepUnreadable()) {
    Log::Error("FilePrefs: not writing " + mPath + ": its unreadable contents could not be kept aside");
    return false;
  }
  return WriteAtomically(mPath, text);
}

bool FilePrefs::KeepUnreadable() {
  const std::string target = FreeUnreadablePath();
  if (target.empty()) {
    Log::Error("FilePrefs: " + Text::ToText(kMaxUnreadableCopies) + " unreadable copies of " + mPath +
               " exist already; remove them to keep more");
    mUnreadablePending = false;
    mUnreadableText.clear();
    return true;
  }
  const bool kept = mUnreadableMove ? mOps->Rename(mPath, target) : WriteAtomically(target, mUnreadableText);
  if (!kept) return false;
  Log::Warning("FilePrefs: the unreadable " + mPath + " is kept as " + target);
  mUnreadablePending = false;
  mUnreadableMove = false;
  mUnreadableText.clear();
  return true;
}

std::string FilePrefs::FreeUnreadablePath() {
  const std::string base = mPath + ".unreadable";
  if (!mOps->Exists(base)) return base;
  for (int i = 1; i < kMaxUnreadableCopies; ++i) {
    std::string candidate = base + "." + std::to_string(i);
    if (!mOps->Exists(candidate)) return candidate;
  }
  return {};
}

bool FilePrefs::WriteAtomically(const std::string& path, const std::string& text) {
  const std::string folder = FolderOf(path);
  if (!mOps->CreateDirectories(folder)) {
    Log::Error("FilePrefs: cannot create the folder " + folder + " for " + path + "; the preferences stay in memory");
    return false;
  }
  const std::string temp = path + ".tmp";
  const FileOps::Handle handle = mOps->OpenTemp(temp);
  if (handle == FileOps::kNoHandle) {
    Log::Error("FilePrefs: cannot create " + temp + " to write " + path + "; the preferences stay in memory");
    return false;
  }
  bool written = mOps->Write(handle, text.data(), text.size()) && mOps->Sync(handle);
  written = mOps->Close(handle) && written;
  if (!written || !mOps->Rename(temp, path)) {
    mOps->Remove(temp);
    Log::Error("FilePrefs: cannot write " + path + " (disk full or not writable?); the preferences stay in memory");
    return false;
  }
  if (!mOps->SyncDirectory(folder)) {
    Log::Error("FilePrefs: wrote " + path + " but could not sync its folder " + folder + "; it may not survive a power loss");
    return false;
  }
  return true;
}
