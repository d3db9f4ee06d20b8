#include "engine/prefs/FilePrefs.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SaveStatus.h"

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Beside(const std::string& path, const std::string& name) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// Enough to keep every damage of a long while, few enough that they never fill a disk.
constexpr size_t kMaxUnreadableCopies = 10;
// Copies are numbered on from the newest; past this they are numbered from 1 again, so that
// the numbers never outgrow their names (or a long) and a new copy never lands on an old one.
constexpr long kLastCopyNumber = 999999;
constexpr const char* kUnreadable = ".unreadable";
constexpr const char* kChanged = ".changed";

// Why a file was not read at all, for the log.
std::string WhyNotRead(int error) {
  switch (error) {
    case EISDIR:
      return "it is a folder";
    case EINVAL:
      return "it is not a regular file (a pipe, a device)";
    case EFBIG:
      return Text::Format("it is larger than {0} MB", FileOps::kMaxReadBytes >> 20);
    default:
      return "it cannot be read (error " + std::to_string(error) + ")";
  }
}
// Lines about single entries; a file of a million broken ones must not flood the log.
constexpr size_t kMaxProblemLines = 10;

// "<file>.tmp" (the form of older versions) and "<file>.tmp.<unique>", also of the copies.
bool IsTempOf(const std::string& name, const std::string& fileName) {
  if (!Text::StartsWith(name, fileName)) return false;
  const std::string_view rest = std::string_view(name).substr(fileName.size());
  return rest.find(".tmp.") != std::string_view::npos || Text::EndsWith(rest, ".tmp");
}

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
      mFolderGeneration(DataFolder::Generation()) {
  DataFolderStores().push_back(this);  // the two stores live as long as the program
}

std::vector<FilePrefs*>& FilePrefs::DataFolderStores() {
  static std::vector<FilePrefs*> stores;
  return stores;
}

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

bool FilePrefs::MayWrite() const { return mFollowName == nullptr || DataFolder::MayWrite(); }

void FilePrefs::Load() {
  mLoaded = true;
  mTable.clear();
  mStored.clear();
  mStoredText.reset();
  mUnreadablePending = false;
  mUnreadableMove = false;
  mUnreadableText.clear();
  // Only the folder's owner knows that no one else is half-way through a write.
  if (mFollowName != nullptr && DataFolder::OwnedHere()) RemoveLeftoverTemps();
  mHadFile = mOps->StampOf(mPath, mStamp);
  mStampKnown = mHadFile || mOps->LastError() == ENOENT;
  if (!mOps->Exists(mPath)) return;

  std::string text;
  if (!mOps->ReadFile(mPath, text)) {
    Log::Error("FilePrefs: " + mPath + " is not read: " + WhyNotRead(mOps->LastError()) +
               "; starting empty, the file is moved aside at the next flush");
    mUnreadablePending = true;
    mUnreadableMove = true;
    if (mFollowName != nullptr) SaveStatus::Tell({SaveStatus::NoticeKind::SetAside, mPath, ""});
    return;
  }
  PrefsText::Decoded decoded = PrefsText::Decode(text);
  mTable = std::move(decoded.table);
  mStored = mTable;
  if (decoded.byteOrderMark)
    Log::Info("FilePrefs: " + mPath + " starts with a byte order mark; it is left out");
  if (decoded.linePerEntry) Log::Info("FilePrefs: " + mPath + " holds entries one per line; read as such");
  if (decoded.Whole()) {
    mStoredText = std::move(text);
    return;
  }

  for (size_t i = 0; i < decoded.problems.size() && i < kMaxProblemLines; ++i)
    Log::Warning(decoded.problems[i]);
  if (decoded.problems.size() > kMaxProblemLines)
    Log::Warning(
        Text::Format("... and {0} more unreadable entries", decoded.problems.size() - kMaxProblemLines));
  if (!decoded.duplicates.empty()) {
    std::string keys;
    for (size_t i = 0; i < decoded.duplicates.size() && i < 3; ++i)
      keys += (i > 0 ? ", " : "") + Text::Excerpt(decoded.duplicates[i], 60);
    if (decoded.duplicates.size() > 3) keys += ", ...";
    Log::Warning(Text::Format(
        "FilePrefs: {0} key(s) stand more than once in {1} ({2}); the last value of each is kept",
        decoded.duplicates.size(), mPath, keys));
  }
  if (!decoded.problems.empty())
    Log::Error(
        Text::Format("FilePrefs: {0} entries of {1} could not be read", decoded.problems.size(), mPath));
  Log::Warning("FilePrefs: a copy of " + mPath + " as it stands is kept before it is next written");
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
int32_t FilePrefs::GetInt(const std::string& key, int32_t defaultValue) {
  return Get<int32_t>(key, defaultValue);
}
void FilePrefs::SetInt(const std::string& key, int32_t value) { Set<int32_t>(key, value); }
int64_t FilePrefs::GetLong(const std::string& key, int64_t defaultValue) {
  return Get<int64_t>(key, defaultValue);
}
void FilePrefs::SetLong(const std::string& key, int64_t value) { Set<int64_t>(key, value); }
float FilePrefs::GetFloat(const std::string& key, float defaultValue) {
  return Get<float>(key, defaultValue);
}
void FilePrefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
bool FilePrefs::GetBool(const std::string& key, bool defaultValue) { return Get<bool>(key, defaultValue); }
void FilePrefs::SetBool(const std::string& key, bool value) { Set<bool>(key, value); }
void FilePrefs::DeleteKey(const std::string& key) { Table().erase(key); }
void FilePrefs::DeleteAll() { Table().clear(); }

bool FilePrefs::Flush() {
  const std::string text = PrefsText::Encode(Table());  // loads a store not yet used
  if (!MayWrite()) {
    // Reported once, when the folder was claimed; the player plays on without saving, unless
    // the owner takes this store's changes.
    if (mFollowName != nullptr && DataFolder::HandOver(mFollowName, PendingChanges())) {
      mLastFlushError = 0;
      return true;
    }
    const std::optional<SaveStatus::Failure> failure = SaveStatus::First();
    mLastFlushError = failure ? failure->error : 0;
    return false;
  }
  if (!mUnreadablePending && mStoredText == text && FileHolds(text)) {
    mLastFlushError = 0;
    return true;
  }
  if (!KeepOutsideChange()) {
    Log::Error("FilePrefs: not writing " + mPath + ": another program's version could not be kept");
    return Fail(mPath, mOps->LastError());
  }
  if (mUnreadablePending && !KeepUnreadable()) {
    Log::Error("FilePrefs: not writing " + mPath + ": its unreadable contents could not be kept aside");
    return Fail(mPath, mOps->LastError());
  }
  if (!WriteAtomically(mPath, text)) return false;
  NoteWritten(text);
  mLastFlushError = 0;
  return true;
}

void FilePrefs::NoteWritten(const std::string& text) {
  mStored = mTable;
  mStoredText = text;
  mHadFile = mOps->StampOf(mPath, mStamp);
  mStampKnown = mHadFile;
}

bool FilePrefs::FileUnchanged() {
  if (!mStampKnown) return false;
  FileOps::Stamp now;
  const bool exists = mOps->StampOf(mPath, now);
  return exists == mHadFile && (!exists || now == mStamp);
}

PrefsChanges FilePrefs::PendingChanges() { return PrefsChanges::Between(mStored, Table()); }

void FilePrefs::Rebase() {
  FollowFolderChange();
  if (!mLoaded) return;  // the first use reads the file as it is then
  const PrefsChanges mine = PendingChanges();
  Load();
  mine.ApplyTo(mTable);
}

void FilePrefs::Apply(const PrefsChanges& changes) { changes.ApplyTo(Table()); }

bool FilePrefs::FileHolds(const std::string& text) {
  // The same file as last read or written: no need to read it again.
  if (mHadFile && FileUnchanged()) return true;
  std::string onDisk;
  return mOps->Exists(mPath) && mOps->ReadFile(mPath, onDisk) && onDisk == text;
}

bool FilePrefs::KeepOutsideChange() {
  if (!mStampKnown || FileUnchanged()) return true;
  FileOps::Stamp now;
  const bool exists = mOps->StampOf(mPath, now);
  if (!exists && mOps->LastError() != ENOENT) return true;  // no telling
  // What could not be read at load is no longer there to be moved aside.
  if (mUnreadableMove) mUnreadablePending = mUnreadableMove = false;
  if (!exists) {
    Log::Info("FilePrefs: " + mPath + " was removed outside the game; written anew");
    return true;
  }
  std::string outside;
  std::string keptAs;
  if (!mOps->ReadFile(mPath, outside)) {
    Log::Warning("FilePrefs: " + mPath +
                 ", put there outside the game, is not read: " + WhyNotRead(mOps->LastError()));
    if (!KeepCopy(kUnreadable, nullptr, keptAs)) return false;
  } else if (outside == mStoredText || (mUnreadablePending && outside == mUnreadableText)) {
    return true;  // written again as it was (touched, or copied back unchanged)
  } else if (!KeepCopy(kChanged, &outside, keptAs)) {
    return false;
  }
  if (keptAs.empty()) return true;  // a copy of that text is there already
  Log::Warning("FilePrefs: " + mPath + " was changed outside the game; that version is kept as " + keptAs);
  if (mFollowName != nullptr) SaveStatus::Tell({SaveStatus::NoticeKind::ChangedOutside, mPath, keptAs});
  return true;
}

bool FilePrefs::Fail(const std::string& path, int error) {
  mLastFlushError = error;
  if (mFollowName != nullptr) SaveStatus::Report({SaveStatus::CauseOf(error), path, error});
  return false;
}

bool FilePrefs::ListCopies(const std::string& suffix, std::vector<Copy>& copies) {
  std::vector<std::string> names;
  if (!mOps->ListFolder(FolderOf(mPath), names)) return false;
  const std::string base = NameOf(mPath) + suffix;
  copies.clear();
  for (const std::string& name : names) {
    if (!Text::StartsWith(name, base)) continue;
    const std::string_view rest = std::string_view(name).substr(base.size());
    long number = 0;
    if (!rest.empty()) {
      if (rest.size() < 2 || rest[0] != '.' ||
          !std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      // Numbers too long to read (made by hand) count as beyond the last one: renumbered.
      number = rest.size() > 10 ? kLastCopyNumber + 1 : std::stol(std::string(rest.substr(1)));
    }
    copies.push_back({number, Beside(mPath, name)});
  }
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.number < b.number; });
  return true;
}

void FilePrefs::RenumberCopies(const std::string& suffix, std::vector<Copy>& copies) {
  // Oldest first onto 1, 2, ...: each target is free by then, as no number is below its place.
  const long first = !copies.empty() && copies.front().number == 0 ? 0 : 1;
  for (size_t i = 0; i < copies.size(); ++i) {
    const long number = first + static_cast<long>(i);
    if (copies[i].number == number) continue;
    std::string target = mPath + suffix;
    if (number > 0) target.append(".").append(std::to_string(number));
    if (!mOps->Rename(copies[i].path, target)) {
      continue;  // it keeps its number
    }
    copies[i] = {number, target};
  }
}

bool FilePrefs::KeepCopy(const std::string& suffix, const std::string* text, std::string& keptAs) {
  keptAs.clear();
  std::vector<Copy> copies;
  if (!ListCopies(suffix, copies)) return false;
  if (text) {
    // A start that stopped between the copy and the write made this copy already.
    for (const Copy& copy : copies) {
      std::string kept;
      if (mOps->ReadFile(copy.path, kept) && kept == *text) return true;
    }
  }
  // The highest number, not the last: a copy that could not be renumbered keeps its own.
  const auto next = [&copies] {
    long number = 0;
    for (const Copy& copy : copies) number = std::max(number, copy.number + 1);
    return number;
  };
  if (next() > kLastCopyNumber) RenumberCopies(suffix, copies);
  const long number = next();
  std::string target = mPath + suffix;
  if (number > 0) target.append(".").append(std::to_string(number));
  const bool kept = text ? WriteAtomically(target, *text) : mOps->Rename(mPath, target);
  if (!kept) return false;
  keptAs = target;
  copies.push_back({number, target});
  RemoveOldCopies(std::move(copies));
  return true;
}

bool FilePrefs::KeepUnreadable() {
  std::string keptAs;
  if (!KeepCopy(kUnreadable, mUnreadableMove ? nullptr : &mUnreadableText, keptAs)) return false;
  if (!keptAs.empty()) Log::Warning("FilePrefs: the unreadable " + mPath + " is kept as " + keptAs);
  mUnreadablePending = false;
  mUnreadableMove = false;
  mUnreadableText.clear();
  return true;
}

void FilePrefs::RemoveOldCopies(std::vector<Copy> copies) {
  for (size_t i = 0; i + kMaxUnreadableCopies < copies.size(); ++i) {
    if (mOps->Remove(copies[i].path)) {
      Log::Info("FilePrefs: removed the oldest kept copy " + copies[i].path);
    } else {
      Log::Warning("FilePrefs: could not remove the old copy " + copies[i].path);
    }
  }
}

void FilePrefs::RemoveLeftoverTemps() {
  std::vector<std::string> names;
  if (!mOps->ListFolder(FolderOf(mPath), names)) return;
  const std::string fileName = NameOf(mPath);
  for (const std::string& name : names) {
    if (!IsTempOf(name, fileName)) continue;
    const std::string path = Beside(mPath, name);
    if (mOps->Remove(path)) {
      Log::Info("FilePrefs: removed " + path + ", left by a write that did not finish");
    } else {
      Log::Warning("FilePrefs: could not remove the leftover " + path);
    }
  }
}

bool FilePrefs::WriteAtomically(const std::string& path, const std::string& text) {
  const std::string folder = FolderOf(path);
  if (!mOps->CreateDirectories(folder)) {
    const int error = mOps->LastError();
    Log::Error("FilePrefs: cannot create the folder " + folder + " for " + path +
               "; the preferences stay in memory");
    return Fail(folder, error);
  }
  std::string temp;
  const FileOps::Handle handle = mOps->CreateTemp(path, temp);
  if (handle == FileOps::kNoHandle) {
    const int error = mOps->LastError();
    Log::Error("FilePrefs: cannot create a temporary file to write " + path +
               "; the preferences stay in memory");
    return Fail(path, error);
  }
  // Each step runs only after the one before worked; the first failure's error counts.
  bool written = mOps->Write(handle, text.data(), text.size()) && mOps->Sync(handle);
  int error = written ? 0 : mOps->LastError();
  if (!mOps->Close(handle) && written) {
    written = false;
    error = mOps->LastError();
  }
  if (written && !mOps->Rename(temp, path)) {
    written = false;
    error = mOps->LastError();
  }
  if (!written) {
    mOps->Remove(temp);
    Log::Error("FilePrefs: cannot write " + path +
               " (disk full or not writable?); the preferences stay in memory");
    return Fail(path, error);
  }
  if (!mOps->SyncDirectory(folder)) {
    error = mOps->LastError();
    Log::Error("FilePrefs: wrote " + path + " but could not sync its folder " + folder +
               "; it may not survive a power loss");
    return Fail(path, error);
  }
  return true;
}
