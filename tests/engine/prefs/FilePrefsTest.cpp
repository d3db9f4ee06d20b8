/*
 * Checks the preference store on real files in a temporary folder: what a load accepts, when a
 * flush writes, and what is on disk after failures, damage, outside changes or a competing
 * process. Many tests build a FilePrefs on a path of their own, often with a TestFileOps whose
 * failIf picks the operations that fail. Others use FilePrefs::Instance(), which follows the
 * folder DataFolder points at and reports to SaveStatus as well. The usual path is to write
 * prefs.txt, make a store, read or set values, flush, and then compare the file, the names beside
 * it and the captured log.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "TestFileOps.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/SaveStatus.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

// The folder must stay declared before path, whose initializer calls folder.File(): members are
// built in the order of their declaration.
class FilePrefsTest : public ::testing::Test {
 protected:
  TempDataFolder folder;
  LogCapture log;
  std::string path = folder.File("prefs.txt");

  bool LogHas(const std::string& part) const { return LogCount(part) > 0; }
  // Counts lines, not occurrences: a line that holds the part twice adds one.
  int LogCount(const std::string& part) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename());
    // A directory iterator gives names in no fixed order, so only a sorted list can be compared
    // whole.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Takes any name with ".tmp" in it, whoever made it: "notes.tmp" counts as much as
  // "prefs.txt.tmp.4242-7".
  std::vector<std::string> Temps() const {
    std::vector<std::string> temps;
    for (const std::string& name : Names()) {
      if (name.find(".tmp") != std::string::npos) temps.push_back(name);
    }
    return temps;
  }
};

// Counts the entries of /proc/self/fd. The descriptor the iterator itself holds is among them on
// every call, so only a comparison of two counts says something, not a single count.
int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace

TEST_F(FilePrefsTest, ValuesSurviveAFlushAndAReload) {
  // Each text is stored as a value and, with "#" added, as part of a key, so separators,
  // backslashes, outer spaces and line ends must survive on both sides of an entry. The "#" also
  // gives the empty text a key that is not empty.
  const std::vector<std::string> texts = {"",    ";",         ":",           " ; ",     " : ",           "\\",
                                          "a\\", "trailing ", "multi\nline", "Fryslân", "{\"Items\":[]}"};
  {
    FilePrefs store(path);
    for (size_t i = 0; i < texts.size(); ++i) {
      store.SetString("text" + std::to_string(i), texts[i]);
      store.SetInt(texts[i] + "#", static_cast<int32_t>(i));
    }
    // Minus 2 to the 50th does not fit in 32 bits, so a value cut to an int on the way would show.
    store.SetLong("long", -(int64_t{1} << 50));
    store.SetFloat("float", 0.1f);
    store.SetBool("yes", true);
    store.SetBool("no", false);
    ASSERT_TRUE(store.Flush());
  }
  FilePrefs reloaded(path);
  for (size_t i = 0; i < texts.size(); ++i) {
    // The defaults differ from every stored value, so a lost entry cannot pass for a stored one:
    // "" is told from "absent", and index 0 from -1.
    EXPECT_EQ(reloaded.GetString("text" + std::to_string(i), "absent"), texts[i]);
    EXPECT_EQ(reloaded.GetInt(texts[i] + "#", -1), static_cast<int32_t>(i));
  }
  EXPECT_EQ(reloaded.GetLong("long"), -(int64_t{1} << 50));
  // Exact equality is meant: 0.1f has no finite short binary form, so the text must carry enough
  // digits to give back the very same float.
  EXPECT_EQ(reloaded.GetFloat("float"), 0.1f);
  EXPECT_TRUE(reloaded.GetBool("yes"));
  // The default is true here, as a missing "no" would otherwise read as false and pass.
  EXPECT_FALSE(reloaded.GetBool("no", true));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePrefsTest, ReadsDefaultsForAbsentKeysAndForValuesOfAnotherType) {
  FilePrefs store(path);
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetString("k"), "");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  store.SetInt("k", 5);
  EXPECT_TRUE(store.HasKey("k"));
  EXPECT_EQ(store.GetString("k", "d"), "d");
  // The stored 5 is an Int32 and is not widened: asking for a long gives the default 7.
  EXPECT_EQ(store.GetLong("k", 7), 7);
  EXPECT_FALSE(store.GetBool("k"));
  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
}

TEST_F(FilePrefsTest, LoadsOnceOnFirstUseAndWritesOnlyOnFlush) {
  folder.Write("prefs.txt", "a : 1 : Int32");
  FilePrefs store(path);
  EXPECT_EQ(store.GetInt("a"), 1);
  // The store has loaded by now, so it does not see the 2. The flush below writes the table in
  // memory, a = 1 with b = 3, over it.
  folder.Write("prefs.txt", "a : 2 : Int32");
  EXPECT_EQ(store.GetInt("a"), 1);
  store.SetInt("b", 3);
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 2 : Int32");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32 ; b : 3 : Int32");
}

TEST_F(FilePrefsTest, AFlushOfAnUntouchedStoreKeepsTheFileContents) {
  folder.Write("prefs.txt", "a : 1 : Int32\r\n");
  FilePrefs store(path);
  // Flush is the first call on this store, so it has to load the file itself; writing the still
  // empty table would lose a. The line end after the last entry is neither part of its type nor
  // written back.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32");
}

// A flush writes (and syncs) only when the file does not hold the table already: a start and
// quit with nothing changed leaves the disk alone; a missing file is made (a full or refused
// store shows at once) and a file changed or removed outside is written again.
TEST_F(FilePrefsTest, AFlushWithNothingChangedWritesNothing) {
  TestFileOps ops;
  int writes = 0;
  // The hook only counts: it returns false, so no operation fails, and a CreateTemp stands for one
  // write of the file.
  ops.failIf = [&writes](const std::string& op, const std::string&) {
    writes += op == "CreateTemp" ? 1 : 0;
    return false;
  };
  FilePrefs store(path, ops);
  EXPECT_EQ(store.GetInt("a", 7), 7);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(writes, 1) << "the missing file is made";
  EXPECT_TRUE(std::filesystem::exists(path));
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(writes, 1);

  store.SetInt("a", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(writes, 2);
  // These three calls leave the table as the file has it. A mark set by every setter would cause a
  // write here; the count staying at 2 shows that the contents decide.
  store.SetInt("a", 1);  // the same value again
  store.SetInt("b", 3);
  store.DeleteKey("b");  // and back
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(writes, 2);

  FilePrefs reopened(path, ops);
  EXPECT_EQ(reopened.GetInt("a"), 1);
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(writes, 2) << "read as it was written";
  std::filesystem::remove(path);
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(writes, 3) << "removed outside";
  folder.Write("prefs.txt", "a : 5 : Int32");
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(writes, 4) << "changed outside";
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32");
}

TEST_F(FilePrefsTest, DeleteAllEmptiesTheFile) {
  folder.Write("prefs.txt", "a : 1 : Int32");
  FilePrefs store(path);
  // DeleteAll comes before any read, so the old entry must not come back through a later load. An
  // empty table gives an empty file, not a missing one.
  store.DeleteAll();
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(folder.Read("prefs.txt"), "");
}

TEST_F(FilePrefsTest, CreatesAMissingDataFolder) {
  const std::string deep = folder.File("deeper/still/prefs.txt");
  FilePrefs store(deep);
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("deeper/still/prefs.txt"), "a : 1 : Int32");
}

TEST_F(FilePrefsTest, AGarbledFileLoadsWhatItCanAndIsKeptBesideTheNewOne) {
  // Entries b and torn are the damaged ones: b has an unknown type, torn lacks its third part. The
  // load must skip b and still go on to read c after it.
  const std::string garbled = "a : 1 : Int32 ; b : x : Strange ; c : hallo : String ; torn : Int";
  folder.Write("prefs.txt", garbled);
  {
    FilePrefs store(path);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("c"), "hallo");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(log.Contains("Unsupported type: Strange"));
    EXPECT_TRUE(LogHas(path));
    store.SetInt("d", 4);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(folder.Read("prefs.txt.unreadable"), garbled);
    EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32 ; c : hallo : String ; d : 4 : Int32");
    // Once kept, later flushes make no further copies.
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable.1"));
  }
  // A second damaged file does not replace the first copy.
  folder.Write("prefs.txt", "later : damage");
  // A new store is needed, as the first has loaded already and does not look for damage in the
  // later text as a start would. The plain copy name is taken, so this copy gets ".1".
  FilePrefs again(path);
  ASSERT_TRUE(again.Flush());
  EXPECT_EQ(folder.Read("prefs.txt.unreadable"), garbled);
  EXPECT_EQ(folder.Read("prefs.txt.unreadable.1"), "later : damage");
}

TEST_F(FilePrefsTest, AFileThatCannotBeReadIsMovedAsideBeforeItIsReplaced) {
  folder.Write("prefs.txt", "a : 1 : Int32");
  TestFileOps ops;
  // The file itself is whole; only the read fails. The store then cannot know what the file holds,
  // so it starts empty and the flush must keep the entire old file before b replaces it.
  ops.failIf = [](const std::string& op, const std::string&) { return op == "ReadFile"; };
  FilePrefs store(path, ops);
  EXPECT_FALSE(store.HasKey("a"));
  store.SetInt("b", 2);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt.unreadable"), "a : 1 : Int32");
  EXPECT_EQ(folder.Read("prefs.txt"), "b : 2 : Int32");
}

TEST_F(FilePrefsTest, NoFlushOverwritesAnUnreadableFileThatCouldNotBeKept) {
  folder.Write("prefs.txt", "a : 1 : Odd");
  TestFileOps ops;
  bool failCopy = true;
  ops.failIf = [&](const std::string& op, const std::string& p) {
    // Only the temporary file of the copy fails, not the one for prefs.txt. The flush could thus
    // have written the new table, and its false result shows that it stops when the copy cannot be
    // made.
    return failCopy && op == "CreateTemp" && p.find(".unreadable") != std::string::npos;
  };
  FilePrefs store(path, ops);
  store.SetInt("b", 2);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Odd");
  // A failed copy must not count as made: the same store has to try it again on its next flush,
  // before it replaces the file.
  failCopy = false;
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt.unreadable"), "a : 1 : Odd");
  EXPECT_EQ(folder.Read("prefs.txt"), "b : 2 : Int32");
}

TEST_F(FilePrefsTest, AFailingWriteReportsFailureNamesTheFileAndKeepsTheTable) {
  // SyncDirectory is left out on purpose: it comes after the rename, when the new text is already
  // in place, so the check for the old text below would not hold.
  for (const char* failing : {"CreateDirectories", "CreateTemp", "Write", "Sync", "Close", "Rename"}) {
    SCOPED_TRACE(failing);
    folder.Write("prefs.txt", "a : 1 : Int32");
    TestFileOps ops;
    ops.failIf = [&](const std::string& op, const std::string&) { return op == failing; };
    FilePrefs store(path, ops);
    store.SetInt("b", 2);
    // Cleared just before the flush, so that the first line checked below is one the flush logged.
    log.Clear();
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(LogHas(path));
    EXPECT_EQ(log.Lines().front().level, LogLevel::Error);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32");
    EXPECT_TRUE(Temps().empty());
    // The store works on this ops itself and not on a copy, so clearing the hook takes effect at
    // once. The flush that follows then writes the table that outlived the failure.
    ops.failIf = nullptr;
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32 ; b : 2 : Int32");
  }
}

TEST_F(FilePrefsTest, AFlushStoppedAfterAnyStepLeavesTheOldOrTheNewFile) {
  const std::string oldText = "a : 1 : Int32 ; b : " + std::string(5000, 'x') + " : String";
  // Each round allows one more file operation than the last, from none at all, until a flush gets
  // through. So each point at which a flush can be cut off is tried once, without the test knowing
  // how many operations it takes.
  for (int stopAfter = 0;; ++stopAfter) {
    SCOPED_TRACE(stopAfter);
    // Emptied each round, so that files left by the previous cut-off flush cannot affect this one.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    folder.Write("prefs.txt", oldText);
    TestFileOps ops;
    FilePrefs store(path, ops);
    store.GetInt("a");  // loaded before the crash window
    store.SetString("b", std::string(8000, 'y'));
    // The load has used operations of its own. Counting from zero here makes stopAfter cover the
    // flush alone.
    ops.calls = 0;
    ops.callsLeft = stopAfter;
    log.Clear();
    const bool flushed = store.Flush();

    // A second store with the ordinary file operations plays the next start: it sees only what the
    // stopped flush left on disk.
    FilePrefs afterRestart(path);
    const std::string b = afterRestart.GetString("b");
    // The two texts differ in letter and in length, so a mixture or a cut-off value matches
    // neither.
    EXPECT_TRUE(b == std::string(5000, 'x') || b == std::string(8000, 'y'));
    EXPECT_EQ(afterRestart.GetInt("a"), 1);
    EXPECT_TRUE(log.Lines().empty() || !flushed);
    if (flushed) {
      EXPECT_EQ(b, std::string(8000, 'y'));
      // A flush may report success only when none of its operations was cut off. With n
      // operations, the first round to pass is therefore n or later.
      EXPECT_GE(stopAfter, ops.calls);
      break;
    }
    // Ends the loop if no flush ever succeeds; without this bound it would run forever.
    ASSERT_LT(stopAfter, 20);
  }
}

TEST_F(FilePrefsTest, DataFolderFollowsTheEnvironmentUnlessChosen) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied, as the pointers from getenv may no longer be valid once setenv has run.
  // After this the pointers serve only to tell a variable that was set from one that was not.
  const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  DataFolder::Use("");
  ::setenv("HOME", "/home/speler", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DataFolder::Path(), "/data/waarligt");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  // A relative XDG_DATA_HOME is passed over as if it were unset, so the path falls back to
  // .local/share under HOME.
  EXPECT_EQ(DataFolder::Path(), "/home/speler/.local/share/waarligt");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataFolder::Path(), "/home/speler/.local/share/waarligt");
  DataFolder::Use("/chosen/");
  // The slash at the end of the chosen folder is not doubled when a file name is added.
  EXPECT_EQ(DataFolder::File("prefs.txt"), "/chosen/prefs.txt");
  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
  // Points the data folder back at the fixture's own, as the calls above moved it away.
  DataFolder::Use(folder.Path());
}

TEST_F(FilePrefsTest, BothStoresLiveInTheDataFolderInFilesOfTheirOwn) {
  FilePrefs::Instance().SetInt("stars", 3);
  // The same key gets 3 in one store and 1 in the other, so a table or file shared by both would
  // show.
  EnginePrefs::Instance().SetInt("stars", 1);
  EnginePrefs::Instance().SetString("label", "Fryslân");
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  ASSERT_TRUE(EnginePrefs::Instance().Save());
  EXPECT_EQ(folder.Read("prefs.txt"), "stars : 3 : Int32");
  // label comes before stars although it was set later: entries are written in key order, not in
  // the order of the calls.
  EXPECT_EQ(folder.Read("engine-prefs.txt"), "label : Fryslân : String ; stars : 1 : Int32");
  EXPECT_EQ(FilePrefs::Instance().FilePath(), path);

  // Another folder drops what was loaded without writing it.
  FilePrefs::Instance().SetInt("unsaved", 1);
  {
    // Making this folder points both stores at it, and its end at the closing brace points them
    // back. They then load the first folder's files again, which is why stars is 3 and "unsaved"
    // is gone.
    TempDataFolder other;
    EXPECT_FALSE(FilePrefs::Instance().HasKey("stars"));
    EXPECT_FALSE(EnginePrefs::Instance().HasKey("label"));
  }
  EXPECT_EQ(FilePrefs::Instance().GetInt("stars"), 3);
  EXPECT_FALSE(FilePrefs::Instance().HasKey("unsaved"));
  EXPECT_EQ(EnginePrefs::Instance().GetString("label"), "Fryslân");
}

TEST_F(FilePrefsTest, TwoProcessesFlushingOneFileNeverTearIt) {
  // Each writer's file: its name and a long value of its own letter, so a torn file shows.
  const auto fill = [&](FilePrefs& store, char letter, int round) {
    // The length goes from 60000 to 66000 over seven rounds, so round 8 gives 61000. Writers thus
    // put shorter texts over longer ones, and a leftover tail would show.
    store.SetString("who", std::string(1, letter));
    store.SetString("body", std::string(60000 + round % 7 * 1000, letter));
  };
  const auto whole = [](const std::string& text) {
    // Whole means that the text decodes without damage, holds just the two keys, and has a body
    // made up of nothing but the letter named in "who".
    const auto decoded = PrefsText::Decode(text);
    if (!decoded.Whole() || decoded.table.size() != 2) return false;
    const std::string who = std::get<std::string>(decoded.table.at("who"));
    const std::string body = std::get<std::string>(decoded.table.at("body"));
    return who.size() == 1 && body.find_first_not_of(who[0]) == std::string::npos;
  };
  constexpr int kRounds = 150;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FilePrefs store(path);
    // An expectation that fails in the child would not reach the parent's result, so the child
    // counts its failures and gives the number as its exit status. That keeps only 8 bits, where
    // 256 would read as 0, hence the cap of 100. Leaving by _exit also skips the fixture's
    // teardown and the remaining tests.
    int failed = 0;
    for (int i = 0; i < kRounds; ++i) {
      fill(store, 'c', i);
      failed += store.Flush() ? 0 : 1;
    }
    ::_exit(std::min(failed, 100));
  }
  FilePrefs store(path);
  int failed = 0, torn = 0;
  for (int i = 0; i < kRounds; ++i) {
    fill(store, 'p', i);
    failed += store.Flush() ? 0 : 1;
    // The text read may be either writer's, as the child can replace the file right after this
    // flush. Only a mixture of the two counts as torn.
    torn += whole(folder.Read("prefs.txt")) ? 0 : 1;
  }
  int status = 0;
  // The child must have ended before the last checks: a temporary file it was still writing would
  // be found by Temps().
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "flushes of the other process that failed";
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_TRUE(whole(folder.Read("prefs.txt")));
  EXPECT_TRUE(Temps().empty());
}

TEST_F(FilePrefsTest, AFolderClaimedByAnotherGameIsReadButNotWritten) {
  folder.Write("prefs.txt", "stars : 2 : Int32");
  // Another process's lock: a lock of another open file, which the system tells apart.
  const int other = ::open(folder.File(DataFolder::kLockFileName).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  // LOCK_NB makes this call fail at once if the lock is taken, where it would otherwise wait and
  // hang the test.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  folder.Write("prefs.txt.tmp.1-0", "left by the other game, which is writing");

  EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::InUse);
  // Asking a second time must give the same answer; a refused claim does not turn into an owned
  // one by repeating it.
  EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::InUse);
  EXPECT_TRUE(DataFolder::InUseElsewhere());
  ASSERT_TRUE(SaveStatus::First().has_value());
  EXPECT_EQ(SaveStatus::First()->cause, SaveStatus::Cause::FolderInUse);

  FilePrefs& store = FilePrefs::Instance();
  EXPECT_EQ(store.GetInt("stars"), 2);
  store.SetInt("stars", 3);
  EXPECT_FALSE(store.Flush());
  // The claim covers the folder and not a single file, so the other store is refused as well and
  // does not even make its file.
  EXPECT_FALSE(EnginePrefs::Instance().Save());
  EXPECT_EQ(folder.Read("prefs.txt"), "stars : 2 : Int32");
  EXPECT_FALSE(std::filesystem::exists(folder.File("engine-prefs.txt")));
  EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.txt.tmp.1-0"))) << "not ours to remove";

  // Once the other game has ended, the next start owns the folder.
  ::close(other);
  // Choosing the folder again, though it is the same one, drops the earlier claim, the recorded
  // failure and the loaded table. That is why stars reads 2 below and not the 3 that was set but
  // not written.
  DataFolder::Use(folder.Path());
  EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::Owned);
  EXPECT_FALSE(SaveStatus::First().has_value());
  EXPECT_EQ(store.GetInt("stars"), 2);
  EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.txt.tmp.1-0")));
  store.SetInt("stars", 3);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "stars : 3 : Int32");
}

TEST_F(FilePrefsTest, AByteOrderMarkIsDroppedAndTheFirstKeyKept) {
  // The literal is split after the mark because a hex escape takes all hex digits that follow:
  // "\xBF3" would be read as one escape and not as the byte BF and the digit 3.
  folder.Write("prefs.txt",
               "\xEF\xBB\xBF"
               "3,1StarsEarnedHighest : 3 : Int32 ; b : 1 : Int32");
  FilePrefs store(path);
  EXPECT_EQ(store.GetInt("3,1StarsEarnedHighest"), 3);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "3,1StarsEarnedHighest : 3 : Int32 ; b : 1 : Int32");
  // The lone name shows that the mark does not count as damage: no copy was made.
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.txt"});
}

TEST_F(FilePrefsTest, ARepeatedKeyKeepsItsLastValueWithOneWarningAndACopy) {
  const std::string text = "a : 1 : Int32 ; a : 2 : Int32 ; b : x : String ; a : 4 : Int32 ; b : y : String";
  folder.Write("prefs.txt", text);
  FilePrefs store(path);
  EXPECT_EQ(store.GetInt("a"), 4);
  EXPECT_EQ(store.GetString("b"), "y");
  // Three entries repeat an earlier key, a twice and b once, yet the load logs one line for the
  // whole file.
  EXPECT_EQ(LogCount("more than once"), 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 4 : Int32 ; b : y : String");
  EXPECT_EQ(folder.Read("prefs.txt.unreadable"), text) << "the earlier values are not lost";
}

TEST_F(FilePrefsTest, EntriesOnePerLineAreReadAndWrittenBackJoined) {
  for (const char* text : {"a : 1 : Int32\nb : x : String\n", "a : 1 : Int32\r\nb : x : String\r\n"}) {
    folder.Write("prefs.txt", text);
    FilePrefs store(path);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("b"), "x");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32 ; b : x : String");
    // Line ends between entries are an accepted form and not damage, so no copy appears beside the
    // file.
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.txt"});
  }
}

TEST_F(FilePrefsTest, LogLinesAboutADamagedFileStayShortAndPrintable) {
  std::string many;
  // These are 20000 entries without a value or type, each with a control character in it. One log
  // line for each would break the bound on the total, and the raw character the check on printable
  // text.
  for (int i = 0; i < 20000; ++i) many += "torn\x01" + std::to_string(i) + " ; ";
  const std::string binary(1 << 22, '\xff');
  for (const std::string& text : {"k : " + binary + " : Int32", many + "ok : 1 : Int32", binary}) {
    folder.Write("prefs.txt", text);
    log.Clear();
    FilePrefs store(path);
    store.HasKey("ok");
    size_t total = 0;
    for (const auto& line : log.Lines()) {
      EXPECT_LT(line.text.size(), 400u);
      EXPECT_TRUE(std::all_of(line.text.begin(), line.text.end(), [](char c) {
        // The cast is needed where char is signed: there the byte ff would be -1 and fail the
        // comparison, though only values below 0x20 are refused here.
        return static_cast<unsigned char>(c) >= 0x20;
      })) << line.text.substr(0, 400);
      total += line.text.size();
    }
    EXPECT_LT(total, 8000u);
    ASSERT_TRUE(store.Flush());
  }
}

TEST_F(FilePrefsTest, CopiesOfDamagedFilesAreCappedButTheNewestIsAlwaysKept) {
  // A hundred copies of earlier damage: the next damaged file is still kept.
  folder.Write("prefs.txt.unreadable", "damage 0");
  for (int i = 1; i < 100; ++i)
    folder.Write("prefs.txt.unreadable." + std::to_string(i), "damage " + std::to_string(i));
  folder.Write("prefs.txt", "new : damage");
  {
    FilePrefs store(path);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
  }
  // The highest number was 99, so the new copy gets 100. The ten newest stay, 91 to 100, and older
  // ones are removed; with prefs.txt that makes the 11 names below.
  EXPECT_EQ(folder.Read("prefs.txt.unreadable.100"), "new : damage");
  EXPECT_EQ(folder.Read("prefs.txt.unreadable.91"), "damage 91");
  EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.txt.unreadable.90")));
  EXPECT_EQ(Names().size(), 11u) << "ten copies and the file";
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32");
}

TEST_F(FilePrefsTest, AStartStoppedBetweenTheCopyAndTheWriteMakesNoSecondCopy) {
  folder.Write("prefs.txt", "a : 1 : Int32 ; torn");
  for (int start = 0; start < 3; ++start) {
    TestFileOps ops;
    // Only the rename onto prefs.txt itself fails. The copy, renamed to another name, gets
    // through, so each start stops just between the two.
    ops.failIf = [&](const std::string& op, const std::string& p) { return op == "Rename" && p == path; };
    FilePrefs store(path, ops);
    EXPECT_FALSE(store.Flush());
  }
  FilePrefs store(path);
  ASSERT_TRUE(store.Flush());
  // Four stores in all met the same damaged file. The later ones must find that its text is kept
  // already; otherwise numbered copies would stand here too.
  EXPECT_EQ(Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.unreadable"}));
  EXPECT_EQ(folder.Read("prefs.txt.unreadable"), "a : 1 : Int32 ; torn");
  EXPECT_EQ(folder.Read("prefs.txt"), "a : 1 : Int32");
}

TEST_F(FilePrefsTest, TemporaryFilesLeftByAKilledWriteAreRemovedAtLoad) {
  folder.Write("prefs.txt", "a : 1 : Int32");
  for (const char* name : {"prefs.txt.tmp", "prefs.txt.tmp.4242-7", "prefs.txt.unreadable.3.tmp.4242-8",
                           "prefs.txt.unreadable", "notes.tmp", "engine-prefs.txt.tmp.1-1"})
    folder.Write(name, "x");
  // A store that does not own its folder cannot tell a leftover from another's write.
  FilePrefs unowned(path);
  // This read makes the store load, which is the moment when leftovers could be removed.
  EXPECT_EQ(unowned.GetInt("a"), 1);
  EXPECT_EQ(Temps().size(), 5u) << "none removed";

  ASSERT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::Owned);
  EXPECT_EQ(FilePrefs::Instance().GetInt("a"), 1);
  // Three names are gone: the two temporary files of prefs.txt and the one of its numbered copy.
  // The other store's temporary file, the unrelated notes.tmp and the finished copy must stay.
  EXPECT_EQ(Names(), (std::vector<std::string>{"engine-prefs.txt.tmp.1-1", DataFolder::kLockFileName,
                                               "notes.tmp", "prefs.txt", "prefs.txt.unreadable"}));
}

// Every step of a flush failing with each error a disk gives: the caller hears of it, the
// old file stays, nothing is left open or behind, and the next flush works.
TEST_F(FilePrefsTest, InjectedFaultsAtEveryStepReachTheCallerAndLeaveTheOldFile) {
  const std::string oldText = "a : 1 : Int32 ; big : " + std::string(100000, 'o') + " : String";
  const char* steps[] = {"CreateDirectories", "CreateTemp", "Write", "Sync", "Close", "Rename",
                         "SyncDirectory"};
  const int errors[] = {EIO, ENOSPC, EROFS, EDQUOT};
  const double shares[] = {0.0, 0.5};  // nothing written, or a short write
  const int descriptors = OpenDescriptors();
  int injected = 0;
  for (const char* step : steps) {
    for (const int error : errors) {
      for (const double share : shares) {
        // A short write has a meaning for Write alone; for other steps the second share would
        // repeat the first.
        if (share > 0 && std::string(step) != "Write") continue;
        SCOPED_TRACE(std::string(step) + " " + std::to_string(error) + " " + std::to_string(share));
        folder.Write("prefs.txt", oldText);
        TestFileOps ops;
        ops.error = error;
        ops.writtenBeforeFailing = share;
        // The hook reads this through a reference, so the failure can be switched off below
        // without changing the hook of a store in use.
        bool armed = true;
        ops.failIf = [&](const std::string& op, const std::string&) { return armed && op == step; };
        FilePrefs store(path, ops);
        store.SetString("big", std::string(120000, 'n'));
        EXPECT_FALSE(store.Flush());
        ++injected;
        EXPECT_EQ(store.LastFlushError(), error);
        // This step comes after the rename, so the flush reports failure although the new text
        // already stands at the path.
        if (std::string(step) == "SyncDirectory") {
          EXPECT_EQ(FilePrefs(path).GetString("big").size(), 120000u) << "renamed before the folder sync";
        } else {
          EXPECT_EQ(folder.Read("prefs.txt"), oldText);
        }
        EXPECT_EQ(ops.openHandles, 0);
        EXPECT_TRUE(Temps().empty());
        armed = false;
        EXPECT_TRUE(store.Flush());
        // A flush that succeeds clears the error of the one before it.
        EXPECT_EQ(store.LastFlushError(), 0);
        EXPECT_EQ(FilePrefs(path).GetString("big"), std::string(120000, 'n'));
        EXPECT_EQ(ops.openHandles, 0);
      }
    }
  }
  // Counted for the whole process, so a descriptor left open is found even if it is missing from
  // ops.openHandles.
  EXPECT_EQ(OpenDescriptors(), descriptors);
  // Seven steps with four errors make 28, and the short write adds four more. A change to the
  // lists above needs a new number here.
  EXPECT_EQ(injected, 32);
}

TEST_F(FilePrefsTest, TheDataFoldersStoresReportTheirFirstFailedFlush) {
  folder.Write("not-a-folder", "a file");
  // The parent of this path is a regular file, so the folder cannot be made by any account. A
  // folder with its permissions taken away would not stop root.
  DataFolder::Use(folder.File("not-a-folder/waarligt"));
  FilePrefs::Instance().SetInt("a", 1);
  EXPECT_FALSE(FilePrefs::Instance().Flush());
  EXPECT_EQ(FilePrefs::Instance().LastFlushError(), ENOTDIR) << "the folder cannot be made";
  EXPECT_FALSE(EnginePrefs::Instance().Save());
  // Both stores have failed by now, yet there is one failure to announce. Taking it only marks it
  // as told: First() still gives it afterwards.
  const auto failure = SaveStatus::TakeUnannounced();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOTDIR);
  EXPECT_EQ(failure->path, folder.File("not-a-folder/waarligt"));
  EXPECT_FALSE(SaveStatus::TakeUnannounced().has_value()) << "told once";
  EXPECT_TRUE(SaveStatus::First().has_value());

  // A store of its own file reports to its caller alone.
  DataFolder::Use(folder.Path());
  FilePrefs own(folder.File("not-a-folder/x/prefs.txt"));
  EXPECT_FALSE(own.Flush());
  EXPECT_FALSE(SaveStatus::First().has_value());

  struct Case {
    int error;
    SaveStatus::Cause cause;
  } causes[] = {{ENOSPC, SaveStatus::Cause::DiskFull},
                {EDQUOT, SaveStatus::Cause::DiskFull},
                {EROFS, SaveStatus::Cause::NotWritable},
                {EACCES, SaveStatus::Cause::NotWritable},
                {EPERM, SaveStatus::Cause::NotWritable},
                {EIO, SaveStatus::Cause::Other},
                {0, SaveStatus::Cause::Other}};
  for (const auto& c : causes) EXPECT_EQ(SaveStatus::CauseOf(c.error), c.cause) << c.error;
}

// What stands at the store's path may be no store at all: it is never waited on nor read
// whole, but set aside unread, and the player told so; the game starts from an empty table.
TEST(FilePrefsRefusedTest, WhatIsNoRegularFileOfASaneSizeIsSetAsideUnread) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    // Looks at the kind or size of what was kept and not at its contents, as reading a pipe could
    // wait and reading /dev/zero would not end.
    std::function<bool(const std::filesystem::path& kept)> keptIs;
    const char* logged;
  } cases[] = {
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       [](const std::filesystem::path& k) { return std::filesystem::is_fifo(k); }, "not a regular file"},
      {"a link to an endless device",
       [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
       [](const std::filesystem::path& k) { return std::filesystem::is_symlink(k); }, "not a regular file"},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       [](const std::filesystem::path& k) { return std::filesystem::is_directory(k); }, "is a folder"},
      {"a file of 65 MB",
       [](const std::string& p) {
         // 65 << 20 is 68157440 bytes, one step of 1 << 20 above 64 << 20.
         const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY, 0644);
         ASSERT_EQ(::ftruncate(fd, 65 << 20), 0);  // sparse: no disk taken
         ::close(fd);
       },
       [](const std::filesystem::path& k) { return std::filesystem::file_size(k) == 65u << 20; },
       "larger than 64 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDataFolder folder;
    LogCapture log;
    c.make(folder.File("prefs.txt"));
    // A store that waits on a pipe never comes back: the alarm ends the test instead.
    ::alarm(20);
    // This read triggers the load, so the alarm has to be set before it and is called off right
    // after.
    FilePrefs& store = FilePrefs::Instance();
    EXPECT_EQ(store.GetInt("stars", 7), 7);
    ::alarm(0);
    const bool logged = std::any_of(
        log.Lines().begin(), log.Lines().end(),
        [&](const LogCapture::Line& line) { return line.text.find(c.logged) != std::string::npos; });
    EXPECT_TRUE(logged);
    const auto notice = SaveStatus::TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, SaveStatus::NoticeKind::SetAside);
    store.SetInt("stars", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(folder.Read("prefs.txt"), "stars : 1 : Int32");
    EXPECT_TRUE(c.keptIs(folder.File("prefs.txt.unreadable"))) << "kept aside as it was";
  }
}

// Copies are numbered on from the newest; numbers that grew too long (or were made by hand)
// are numbered from 1 again, and no copy ever lands on another.
TEST_F(FilePrefsTest, CopyNumbersNeverOverflowOntoAnEarlierCopy) {
  folder.Write("prefs.txt.unreadable.999999999", "old damage");
  // Twenty nines are more than 64 bits can hold, so this number cannot be read as an integer and
  // raised by one.
  folder.Write("prefs.txt.unreadable.99999999999999999999", "made by hand");
  for (const char* damage : {"first : damage", "second : damage", "third : damage"}) {
    folder.Write("prefs.txt", damage);
    FilePrefs store(path);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush()) << damage;
  }
  std::vector<std::string> kept;
  for (const std::string& name : Names()) {
    // rfind with position 0 looks for a match at the very start only, which makes this a test for
    // the prefix.
    if (name.rfind("prefs.txt.unreadable", 0) == 0) kept.push_back(folder.Read(name));
  }
  std::sort(kept.begin(), kept.end());
  // All five texts must be there: the two from before and the three new ones. A copy put on top of
  // another would leave fewer.
  EXPECT_EQ(kept, (std::vector<std::string>{"first : damage", "made by hand", "old damage", "second : damage",
                                            "third : damage"}));
  // The limit allows six digits and holds for the two files made at the start too, so those must
  // have been given short numbers as well.
  for (const std::string& name : Names())
    EXPECT_LE(name.size(), std::string("prefs.txt.unreadable.999999").size());
}

// A store that another program changed while the game ran (a backup put back, a synced copy)
// is kept as a copy before the game's own table replaces it, with one notice for the player;
// a file written again as it was, or removed, needs no copy.
TEST_F(FilePrefsTest, AFileChangedOutsideTheGameIsKeptBeforeItIsReplaced) {
  folder.Write("prefs.txt", "stars : 2 : Int32");
  FilePrefs& store = FilePrefs::Instance();
  // This read loads the file first, so the store knows what it held and can tell the later text as
  // an outside change.
  EXPECT_EQ(store.GetInt("stars"), 2);
  store.SetInt("stars", 3);
  // Another program puts its own version there: the old file gone, a new one in its place.
  const std::string restored = "stars : 1 : Int32 ; 3,1LevelHighScore : 9 : Int32";
  std::filesystem::remove(path);
  folder.Write("prefs.txt", restored);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "stars : 3 : Int32");
  EXPECT_EQ(folder.Read("prefs.txt.changed"), restored);
  EXPECT_TRUE(LogHas("was changed outside the game"));
  const auto notice = SaveStatus::TakeNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->kind, SaveStatus::NoticeKind::ChangedOutside);
  // The notice carries the full path of the copy, so the player can be told where the replaced
  // version is.
  EXPECT_EQ(notice->copy, path + ".changed");

  // Its own writes are no outside change.
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(path + ".changed.1"));
  // Written again byte for byte as the game left it: nothing to keep.
  const std::string same = folder.Read("prefs.txt");
  std::filesystem::remove(path);
  folder.Write("prefs.txt", same);
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(path + ".changed.1"));
  // Changed in place, with the same size: kept too, the player told no second time.
  folder.Write("prefs.txt", "stars : 0 : Int32");
  // The 0 put there from outside is not taken over: the flush keeps it as a copy and writes the
  // game's own 3 again.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt.changed.1"), "stars : 0 : Int32");
  EXPECT_FALSE(SaveStatus::TakeNotice().has_value());
  // Removed: written anew.
  std::filesystem::remove(path);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "stars : 3 : Int32");
  EXPECT_FALSE(std::filesystem::exists(path + ".changed.2"));
  // Replaced by a pipe: set aside unread, never waited on.
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  ::alarm(20);
  ASSERT_TRUE(store.Flush());
  ::alarm(0);
  // A pipe has no text to keep as a changed version, so it goes under the name for unreadable
  // files and not under ".changed".
  EXPECT_TRUE(std::filesystem::is_fifo(path + ".unreadable"));
  EXPECT_EQ(folder.Read("prefs.txt"), "stars : 3 : Int32");
}
