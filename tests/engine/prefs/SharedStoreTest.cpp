#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/PrefsChanges.h"
#include "support/TempDataFolder.h"

// A data folder that another running game owns and can be reached (browser tabs): the stores
// hand their changes over, follow the owner's writes and take the folder over when it goes.

namespace {

// A guard that gives the folder to someone else and keeps what it is handed.
class ElsewhereGuard final : public DataFolder::Guard {
 public:
  DataFolder::Claim Take(const std::string&, int&) override { return DataFolder::Claim::InUse; }
  bool HandOver(const std::string& file, const PrefsChanges& changes) override {
    handed.emplace_back(file, changes);
    return reachable;
  }
  bool reachable = true;
  std::vector<std::pair<std::string, PrefsChanges>> handed;
};

class SharedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder::UseGuard(&guard);
    DataFolder::Use(folder.Path());
    ASSERT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::InUse);
  }
  void TearDown() override {
    DataFolder::UseGuard(nullptr);
    DataFolder::Use(folder.Path());
  }
  ElsewhereGuard guard;
  TempDataFolder folder;
};

}  // namespace

TEST(PrefsChanges, FindsSetChangedAndRemovedKeysAndSurvivesItsText) {
  const PrefsTable before{{"same", PrefsValue(1)},
                          {"changed", PrefsValue(std::string("a"))},
                          {"retyped", PrefsValue(1)},
                          {"gone : ; \\", PrefsValue(true)}};
  const PrefsTable after{{"same", PrefsValue(1)},
                         {"changed", PrefsValue(std::string("b ; c : d"))},
                         {"retyped", PrefsValue(int64_t{1})},
                         {"+new", PrefsValue(2.5f)},
                         {"-", PrefsValue(std::string())}};
  const PrefsChanges changes = PrefsChanges::Between(before, after);
  EXPECT_EQ(changes.set.size(), 4u);
  EXPECT_EQ(changes.set.count("same"), 0u);
  EXPECT_EQ(changes.removed, std::vector<std::string>{"gone : ; \\"});

  // Through its text, put on the table it was taken from, it gives the other one.
  const PrefsChanges read = PrefsChanges::Decode(changes.Encode());
  EXPECT_EQ(read.set, changes.set);
  EXPECT_EQ(read.removed, changes.removed);
  PrefsTable table = before;
  read.ApplyTo(table);
  EXPECT_EQ(table, after);

  EXPECT_TRUE(PrefsChanges::Between(after, after).empty());
  EXPECT_TRUE(PrefsChanges::Decode("garbage ; : : x").empty());
}

TEST_F(SharedStoreTest, AFlushHandsOnlyTheChangesToTheOwnerAndWritesNothing) {
  folder.Write("prefs.txt", "kept : 1 : Int32 ; old : x : String");
  FilePrefs& store = FilePrefs::Instance();
  EXPECT_EQ(store.GetInt("kept"), 1);
  store.SetInt("stars", 3);
  store.DeleteKey("old");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"), "kept : 1 : Int32 ; old : x : String");
  ASSERT_EQ(guard.handed.size(), 1u);
  EXPECT_EQ(guard.handed[0].first, "prefs.txt");
  EXPECT_EQ(guard.handed[0].second.set, (PrefsTable{{"stars", PrefsValue(3)}}));
  EXPECT_EQ(guard.handed[0].second.removed, std::vector<std::string>{"old"});

  // An owner out of reach: the flush fails, the changes stay in memory.
  guard.reachable = false;
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.GetInt("stars"), 3);
}

TEST_F(SharedStoreTest, TheOwnersWritesAreFollowedAndTheFolderTakenOverWithoutLoss) {
  folder.Write("prefs.txt", "a : 1 : Int32 ; b : 1 : Int32");
  FilePrefs& store = FilePrefs::Instance();
  store.SetInt("b", 2);  // this game's own change
  store.SetInt("c", 2);

  // The owner (its own store on the file) takes this game's changes and writes its own too.
  FilePrefs owner(folder.File("prefs.txt"));
  owner.Apply(store.PendingChanges());
  owner.SetInt("a", 9);
  owner.SetInt("d", 9);
  ASSERT_TRUE(owner.Flush());
  store.Rebase();
  EXPECT_EQ(store.GetInt("a"), 9);
  EXPECT_EQ(store.GetInt("d"), 9);
  EXPECT_TRUE(store.PendingChanges().empty()) << "what the owner wrote is no longer pending";

  // A change the owner never got, then a last write of the owner's, then it goes.
  store.SetInt("e", 5);
  owner.SetInt("a", 10);
  ASSERT_TRUE(owner.Flush());
  DataFolder::OwnershipGained();
  EXPECT_TRUE(DataFolder::OwnedHere());
  store.Rebase();
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(folder.Read("prefs.txt"),
            "a : 10 : Int32 ; b : 2 : Int32 ; c : 2 : Int32 ; d : 9 : Int32 ; e : 5 : Int32");
}

TEST_F(SharedStoreTest, BothStoresOfTheFolderAreFoundByFileName) {
  std::vector<std::string> names;
  EnginePrefs::Instance();
  FilePrefs::Instance();
  FilePrefs::ForEachDataFolderStore([&](FilePrefs&, const char* name) { names.push_back(name); });
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"engine-prefs.txt", "prefs.txt"}));
}
