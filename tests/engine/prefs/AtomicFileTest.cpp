/*
 * Runs AtomicFile::Write on real files through a TestFileOps that can fail chosen operations. A
 * failed outcome is compared by its step, its error and the text then on disk: a failure up to the
 * rename leaves the old text, one after it the new.
 */
#include <gtest/gtest.h>

#include "TestFileOps.h"
#include "engine/prefs/AtomicFile.h"
#include "support/TempDataFolder.h"

TEST(AtomicFile, ReplacesWholeOrLeavesTheOldFileAndTellsTheFirstError) {
  TempDataFolder folder;
  const std::string path = folder.File("sub/list.json");
  TestFileOps ops;
  EXPECT_TRUE(AtomicFile::Write(ops, path, "old").ok()) << "the folder is made";
  EXPECT_EQ(folder.Read("sub/list.json"), "old");

  // The disk fills while writing and the close fails as well: the full disk is the cause.
  ops.failIf = [&ops](const std::string& op, const std::string&) {
    // The error is set for the operation at hand, so ENOSPC can come only from the write, not from
    // the close that fails after it with EIO.
    ops.error = op == "Write" ? ENOSPC : EIO;
    return op == "Write" || op == "Close";
  };
  const AtomicFile::Outcome full = AtomicFile::Write(ops, path, "new");
  EXPECT_EQ(full.step, AtomicFile::Step::Write);
  EXPECT_EQ(full.error, ENOSPC);
  EXPECT_EQ(folder.Read("sub/list.json"), "old");
  EXPECT_EQ(ops.openHandles, 0);

  // The folder sync must stay the last case: it fails after the rename and leaves "new" on disk,
  // while the others expect "old".
  struct Case {
    const char* op;
    AtomicFile::Step step;
    const char* after;
  } cases[] = {{"CreateDirectories", AtomicFile::Step::Folder, "old"},
               {"CreateTemp", AtomicFile::Step::Temp, "old"},
               {"Sync", AtomicFile::Step::Write, "old"},
               {"Rename", AtomicFile::Step::Rename, "old"},
               {"SyncDirectory", AtomicFile::Step::SyncFolder, "new"}};
  for (const Case& c : cases) {
    ops.error = EACCES;
    ops.failIf = [&c](const std::string& op, const std::string&) { return op == c.op; };
    const AtomicFile::Outcome outcome = AtomicFile::Write(ops, path, "new");
    EXPECT_EQ(outcome.step, c.step) << c.op;
    EXPECT_EQ(outcome.error, EACCES) << c.op;
    EXPECT_EQ(folder.Read("sub/list.json"), c.after) << c.op;
  }
  std::vector<std::string> names;
  ASSERT_TRUE(FileOps::System().ListFolder(folder.File("sub"), names));
  EXPECT_EQ(names, std::vector<std::string>{"list.json"}) << "no temporary file is left";
}
