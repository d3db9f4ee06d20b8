#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/PrefsText.h"
#include "engine/prefs/SaveStatus.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

constexpr uid_t kPlayer = 65534;  // nobody: a player's account where the tests run as root

// A game in a process of its own on one data folder, as a second window would be: it claims
// the folder when asked, and sets and flushes a value when asked; the answers come back over
// a pipe. Run as a player's account when the tests run as root, as root may open anything.
class Game {
 public:
  explicit Game(const std::string& folder) {
    int toChild[2], toParent[2];
    if (::pipe(toChild) != 0 || ::pipe(toParent) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(toChild[1]);
      ::close(toParent[0]);
      if (::geteuid() == 0 && (::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0)) ::_exit(9);
      Serve(folder, toChild[0], toParent[1]);
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    to_ = toChild[1];
    from_ = toParent[0];
  }
  ~Game() {
    Ask('q');
    ::close(to_);
    ::close(from_);
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  DataFolder::Claim Claim() { return static_cast<DataFolder::Claim>(Ask('c')); }
  // Sets "stars" to `value` and flushes; true when the flush wrote.
  bool Save(char value) { return Ask(value) == 1; }

 private:
  [[noreturn]] static void Serve(const std::string& folder, int in, int out) {
    DataFolder::Use(folder);
    char command = 0;
    while (::read(in, &command, 1) == 1 && command != 'q') {
      char answer = 0;
      if (command == 'c') {
        answer = static_cast<char>(DataFolder::ClaimFolder());
      } else {
        FilePrefs::Instance().SetInt("stars", command - '0');
        answer = FilePrefs::Instance().Flush() ? 1 : 0;
      }
      if (::write(out, &answer, 1) != 1) break;
    }
    ::_exit(0);
  }
  char Ask(char command) {
    char answer = -1;
    if (::write(to_, &command, 1) != 1 || ::read(from_, &answer, 1) != 1) return -1;
    return answer;
  }

  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
};

// The stored "stars", -1 without a readable file.
int StoredStars(const TempDataFolder& folder) {
  const PrefsText::Decoded decoded = PrefsText::Decode(folder.Read("prefs.txt"));
  const auto it = decoded.table.find("stars");
  return it == decoded.table.end() ? -1 : std::get<int32_t>(it->second);
}

}  // namespace

// Whatever is done to the lock file (or the folder) before or while the first game runs, at
// most one game writes the folder at a time; the other plays on without saving.
TEST(DataFolderTest, OnlyOneGameAtATimeWritesTheFolder) {
  using Step = std::function<void(const std::string& folder)>;
  const auto lockFile = [](const std::string& folder) { return folder + "/" + DataFolder::kLockFileName; };
  struct Case {
    const char* what;
    Step before;  // before the first game starts
    Step during;  // after it claimed the folder, before the second starts
    bool firstWrites;
    DataFolder::Claim second;
  } cases[] = {
      {"two games", nullptr, nullptr, true, DataFolder::Claim::InUse},
      {"the lock file is a folder",
       [&](const std::string& f) { std::filesystem::create_directory(lockFile(f)); }, nullptr, true,
       DataFolder::Claim::InUse},
      {"the lock file belongs to root",
       [&](const std::string& f) {
         ASSERT_EQ(::close(::open(lockFile(f).c_str(), O_CREAT | O_WRONLY, 0600)), 0);
         // Where the tests are not root, a file its owner may not open is the same to the game.
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(lockFile(f).c_str(), 0, 0), 0);
         } else {
           ASSERT_EQ(::chmod(lockFile(f).c_str(), 0), 0);
         }
       },
       nullptr, true, DataFolder::Claim::InUse},
      {"the lock file is deleted while the first runs", nullptr,
       [&](const std::string& f) { std::filesystem::remove(lockFile(f)); }, true, DataFolder::Claim::InUse},
      {"the folder is deleted while the first runs", nullptr,
       [](const std::string& f) { std::filesystem::remove_all(f); }, false, DataFolder::Claim::Owned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDataFolder folder;
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(folder.Path().c_str(), kPlayer, kPlayer), 0);
    }
    if (c.before) c.before(folder.Path());
    Game first(folder.Path());
    ASSERT_EQ(first.Claim(), DataFolder::Claim::Owned);
    ASSERT_TRUE(first.Save('1'));
    if (c.during) c.during(folder.Path());
    if (!std::filesystem::exists(folder.Path())) {
      // The second game makes the folder anew, as the player's account.
      ASSERT_TRUE(std::filesystem::create_directory(folder.Path()));
      if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.Path().c_str(), kPlayer, kPlayer), 0);
      }
    }
    Game second(folder.Path());
    EXPECT_EQ(second.Claim(), c.second);
    const bool secondWrites = c.second == DataFolder::Claim::Owned;
    EXPECT_EQ(second.Save('2'), secondWrites);
    EXPECT_EQ(first.Save('3'), c.firstWrites);
    EXPECT_EQ(StoredStars(folder), c.firstWrites ? 3 : 2) << "the last write of the one that owns it";
  }
}

TEST(DataFolderTest, AFolderMadeAnewUnderTheGameIsClaimedAgain) {
  TempDataFolder folder;
  LogCapture log;
  ASSERT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::Owned);
  std::filesystem::remove_all(folder.Path());
  FilePrefs::Instance().SetInt("stars", 3);
  EXPECT_TRUE(FilePrefs::Instance().Flush()) << "no one else has it";
  EXPECT_EQ(StoredStars(folder), 3);
  EXPECT_TRUE(DataFolder::OwnedHere());
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().back().text.find("replaced while the game ran"), std::string::npos);
}

// Where no lock can be had at all (a file system without locks), the game cannot tell that
// it is the only one: it plays without saving and says why.
TEST(DataFolderTest, WithoutALockTheGameReadsButDoesNotWriteAndSaysWhy) {
  class NoLocking final : public DataFolder::Guard {
   public:
    DataFolder::Claim Take(const std::string&, int& error) override {
      error = ENOLCK;
      return DataFolder::Claim::NoLock;
    }
    bool Holds(const std::string&) override { return false; }
    void Release() override {}
  } noLocking;
  TempDataFolder folder;
  folder.Write("prefs.txt", "stars : 2 : Int32");
  LogCapture log;
  DataFolder::UseGuard(&noLocking);
  EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::NoLock);
  EXPECT_EQ(FilePrefs::Instance().GetInt("stars"), 2);
  FilePrefs::Instance().SetInt("stars", 3);
  EXPECT_FALSE(FilePrefs::Instance().Flush());
  EXPECT_EQ(StoredStars(folder), 2);
  const auto failure = SaveStatus::First();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->cause, SaveStatus::Cause::NoLock);
  EXPECT_EQ(failure->error, ENOLCK);
  DataFolder::UseGuard(nullptr);
}
