// Kills a game that finishes levels in a loop, at random moments, and checks the store after
// every kill: it reads whole, no damaged copy was needed, and every level the game reported
// finished is in it with at least the stars and progress records it reported.
//
//   crash_test [--kills N] [--edit-kills E] [--seed S]
//                                          the test: N kills while levels are played (default
//                                          4), E in edit mode (default 0), a summary line each
//   crash_test child DATA_DIR SEED DELAY   the game side, started by the test
//   crash_test edit DATA_DIR SEED          the game side in edit mode
//   crash_test ask DATA_DIR                the menu at the next start: the question it asks
//
// The child plays the non-fly levels through the real game scene (headless, a fixed step of
// 0.05 s) and answers through the quiz's marker events, some wrong first so that plays score
// apart. It prints "finishing HASH" before the last answer of a play, "frame N" before each
// frame after that ("frame N flush" before the one it expects to write the store, DELAY game
// seconds after the last answer), and "finished HASH STARS RECORDS SECONDS DELAY" once the
// play's flush is done (how long that frame took, and when it came). Half the kills aim at the end of a play,
// most of them into the frame that flushes; a large value in the store makes each flush take a few
// milliseconds.
//
// In edit mode the child opens Friesland's map, makes new places and confirms each at a spot
// of its own ("confirming NAME" before, "confirmed NAME X Y" once the confirm is done); after
// each kill every confirmed place must be in the store where it was confirmed, and the menu
// of the next start must ask whether to keep the session's edits.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "components/edit/EditManager.h"
#include "components/level/GameLevel.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/map/MarkerControl.h"
#include "components/menu/UIUnfinishedEdits.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rules/documents/JsonDocument.h"
#include "rules/edit/EditSession.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/ProgressStatItem.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"

namespace {

constexpr size_t kBallastBytes = 4 << 20;

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(5);
}

std::vector<const LevelEntry*> PlayableLevels() {
  std::vector<const LevelEntry*> out;
  for (const LevelEntry& level : Levels::AvailableLevels()) {
    if (level.id.world > 0 && level.questionType != QuestionType::VLIEGEN) out.push_back(&level);
  }
  return out;
}

// The frame in which the play ended and the store was written: how much game time after the
// last answer it ended, and how long it took in real seconds.
struct FlushFrame {
  double delay = 0, took = 0;
};

// One play of the level through the game scene; false when the scene does not come to an end.
// `expectedDelay` (0: not known yet) marks the frame expected to flush in the "frame" lines.
bool Play(GameHarness& game, const LevelEntry& def, int wrongFirst, double expectedDelay, FlushFrame& flush) {
  SceneRequests::Of(*game.engine).Ask(GameRequest{def.id, PlayMode::Play});
  game.engine->sceneManager().LoadSceneNow(GameScene::kName);
  game.Step();
  GameObject* root = game.engine->Find(GameScene::kGameLevel);
  if (!root) return false;
  auto* quiz = root->GetComponent<QuestionManager>();
  if (!quiz) return false;
  game.Step(static_cast<int>(2.25f / game.frameSeconds));  // the camera's move to the map
  GameObject* start = game.engine->Find("StartButton");
  if (!start || !game.TapUI(*start)) return false;

  const bool multipleChoice = def.questionType == QuestionType::MEERKEUZE;
  QuestionPtr asked;
  int questions = 0;
  int afterFinishing = -1;  // frames since "finishing", once it was said
  float answeredAt = 0;     // game time of the last answer
  for (int frame = 0; frame < static_cast<int>(600 / game.frameSeconds); ++frame) {
    if (quiz->status() == QuestionStatus::FINISHED) {
      game.Step(2);
      return true;
    }
    if (quiz->status() != QuestionStatus::WAIT_FOR_ANSWER || !quiz->GetQuestionnaire()) {
      const float now = game.engine->time().time;
      if (afterFinishing >= 0) {
        const bool flushes = expectedDelay > 0 && now + 1.5f * game.frameSeconds > answeredAt + expectedDelay;
        Say("frame " + std::to_string(++afterFinishing) + (flushes ? " flush" : ""));
      }
      const auto before = std::chrono::steady_clock::now();
      game.Step();
      flush = {game.engine->time().time - answeredAt,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count()};
      continue;
    }
    const QuestionPtr current = quiz->GetQuestionnaire()->GetCurrentQuestion();
    MarkerControl* right = current ? quiz->MarkerOf(*current) : nullptr;
    if (!right) return false;
    if (current != asked) {
      asked = current;
      ++questions;
    }
    MarkerControl* answer = right;
    if (wrongFirst > 0) {
      for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
        MarkerControl* m = ref.get();
        if (m && m->inplay() && m->mapName != current->mapAnswer && m->gameObject().activeInHierarchy()) {
          answer = m;
          break;
        }
      }
      --wrongFirst;
    }
    if (answer == right && questions == quiz->GetQuestionnaire()->GetQuestionsAmount()) {
      Say("finishing " + def.id.ToString());
      afterFinishing = 0;
      answeredAt = game.engine->time().time;
    }
    if (multipleChoice) {
      quiz->ReceiveMultipleChoiceAnswer(*answer);
    } else {
      answer->OnMarkerClicked();
    }
    game.Step();
  }
  return false;
}

// `flushDelay`: game seconds from the last answer to the frame that flushes, when known.
int Child(const std::string& dataDir, uint32_t seed, double flushDelay) {
  Log::SetVerbose(false);
  DataFolder::Use(dataDir);
  if (DataFolder::ClaimFolder() != DataFolder::Claim::Owned) {
    std::fprintf(stderr, "crash_test child: the data folder is not ours\n");
    return 3;
  }
  FilePrefs& prefs = FilePrefs::Instance();
  if (!prefs.HasKey("ballast")) prefs.SetString("ballast", std::string(kBallastBytes, 'b'));
  // A coarse step: the quiz runs on game time, and a play takes a third of the frames.
  GameHarness game(seed, 0.05f);
  const std::vector<const LevelEntry*> levels = PlayableLevels();
  for (uint32_t play = 0;; ++play) {
    const LevelEntry& def = *levels[(seed * 7 + play) % levels.size()];
    FlushFrame flush;
    if (!Play(game, def, static_cast<int>((seed + play) % 4), flushDelay, flush)) {
      std::fprintf(stderr, "crash_test child: level %s did not come to its end\n", def.id.ToString().c_str());
      return 4;
    }
    if (SaveStatus::First()) {
      std::fprintf(stderr, "crash_test child: a flush failed\n");
      return 4;
    }
    const LevelProgress progress;
    Say("finished " + def.id.ToString() + " " + std::to_string(progress.BestStars(def.id)) + " " +
        std::to_string(progress.Records(def.id).size()) + " " + std::to_string(flush.took) + " " +
        std::to_string(flush.delay));
    flushDelay = flush.delay;
  }
}

// Friesland in edit mode: new places made and confirmed, one after another, until killed.
int EditChild(const std::string& dataDir, uint32_t seed) {
  Log::SetVerbose(false);
  DataFolder::Use(dataDir);
  if (DataFolder::ClaimFolder() != DataFolder::Claim::Owned) {
    std::fprintf(stderr, "crash_test edit: the data folder is not ours\n");
    return 3;
  }
  FilePrefs& prefs = FilePrefs::Instance();
  if (!prefs.HasKey("ballast")) prefs.SetString("ballast", std::string(kBallastBytes, 'b'));
  GameHarness game(seed, 0.05f);
  SceneRequests::Of(*game.engine).Ask(GameRequest{{3, 1}, PlayMode::Edit});
  game.engine->sceneManager().LoadSceneNow(GameScene::kName);
  game.Step(static_cast<int>(2.25f / game.frameSeconds));
  GameObject* object = game.engine->Find("EditManager");
  auto* edit = object ? object->GetComponent<EditManager>() : nullptr;
  const MarkerControl* near = nullptr;
  if (edit && edit->parentMarkerHolder()) {
    for (Transform* t : edit->parentMarkerHolder()->children())
      if (t->gameObject().name == "dokkum") near = t->gameObject().GetComponent<MarkerControl>();
  }
  if (!edit || !edit->inputField || !near) {
    std::fprintf(stderr, "crash_test edit: no edit mode on Friesland\n");
    return 4;
  }
  const Vector3 around = near->transform().position();
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> offset(-30, 30);
  for (int n = 0;; ++n) {
    const std::string name = "Plek " + std::to_string(seed) + "-" + std::to_string(n);
    edit->ShowInputField();
    edit->inputField->SetTextWithoutNotify(name);
    edit->OnEnterInput();
    game.Step();
    edit->ChangePosRequest();
    const Vector3 spot{around.x + offset(random), around.y + offset(random), 0};
    edit->OnBaseMapClicked(spot.x, spot.y, spot.z);
    game.Step();
    Say("confirming " + name);
    edit->OnEnterInput();
    if (SaveStatus::First()) {
      std::fprintf(stderr, "crash_test edit: a flush failed\n");
      return 4;
    }
    Say("confirmed " + name + " " + std::to_string(spot.x) + " " + std::to_string(spot.y));
    game.Step();
  }
}

// The menu of the next start: the question it opens with, or "none".
int AskChild(const std::string& dataDir) {
  Log::SetVerbose(false);
  DataFolder::Use(dataDir);
  GameHarness game(1);
  game.engine->sceneManager().LoadSceneNow(MenuScene::kName);
  game.Step(3);
  GameObject* object = game.engine->Find("UnfinishedEdits");
  auto* ask = object ? object->GetComponent<UIUnfinishedEdits>() : nullptr;
  Say(ask && ask->IsAsking() && ask->question ? "asked " + ask->question->text : std::string("none"));
  return 0;
}

struct Reported {
  int stars = 0;
  size_t records = 0;
};

// What the store holds after a kill; empty when all is well, else what is wrong.
std::string CheckStore(const std::string& dataDir, const std::map<std::string, Reported>& reported) {
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    if (entry.path().filename().string().find(".unreadable") != std::string::npos)
      return "a damaged copy was needed: " + entry.path().string();
  }
  std::ifstream in(dataDir + "/prefs.txt", std::ios::binary);
  if (!in) return reported.empty() ? std::string() : "no store file after finished levels";
  std::ostringstream text;
  text << in.rdbuf();
  const PrefsText::Decoded decoded = PrefsText::Decode(text.str());
  if (!decoded.Whole()) return "the store does not read whole";
  for (const auto& [hash, play] : reported) {
    const auto stars = decoded.table.find(hash + "StarsEarnedHighest");
    const int32_t* storedStars =
        stars == decoded.table.end() ? nullptr : std::get_if<int32_t>(&stars->second);
    if (!storedStars || *storedStars < play.stars) return "the stars of " + hash + " are lost";
    const auto progress = decoded.table.find("progress" + hash);
    const std::string* text =
        progress == decoded.table.end() ? nullptr : std::get_if<std::string>(&progress->second);
    if (!text) return "the progress of " + hash + " is lost";
    JsonDocument::Reading reading = JsonDocument::Reading::Unreadable;
    const auto records = JsonDocument::FromJson<ProgressStatItem>(*text, &reading);
    if (reading != JsonDocument::Reading::Whole || records.size() < play.records)
      return "the progress records of " + hash + " are lost or torn";
  }
  return {};
}

// This program again with `args`, its output read from the pipe returned; its errors go to
// `errors`.
pid_t Spawn(const std::vector<std::string>& args, const std::string& errors, int& out) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    ::close(pipe[0]);
    std::vector<char*> argv{const_cast<char*>("crash_test")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    std::_Exit(127);
  }
  ::close(pipe[1]);
  out = pipe[0];
  return child;
}

// A child's output, line by line, until the deadline the caller sets (and may move as lines
// come): then the child is killed. Next is false once it is killed or its output ends (it
// ended by itself).
class ChildLines {
 public:
  using Clock = std::chrono::steady_clock;
  ChildLines(pid_t child, int out) : child_(child), out_(out) {}

  bool Next(std::string& line, Clock::time_point deadline) {
    while (true) {
      const size_t eol = pending_.find('\n');
      if (eol != std::string::npos) {
        line = pending_.substr(0, eol);
        pending_.erase(0, eol + 1);
        return true;
      }
      const auto now = Clock::now();
      if (now >= deadline) {
        ::kill(child_, SIGKILL);
        killed_ = true;
        return false;
      }
      pollfd fd{out_, POLLIN, 0};
      const int wait =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
      if (::poll(&fd, 1, std::max(wait, 0)) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      if (n <= 0) return false;
      pending_.append(buffer, static_cast<size_t>(n));
    }
  }
  bool killed() const { return killed_; }

 private:
  pid_t child_;
  int out_;
  bool killed_ = false;
  std::string pending_;
};

// Waits for a child the test killed: false when it ended by itself.
bool ReapKilled(pid_t child, int out, bool killed) {
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(out);
  return killed && WIFSIGNALED(status);
}

// A kill during a flush leaves a store's temporary file behind.
bool DiedInAFlush(const std::string& dataDir) {
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    if (entry.path().filename().string().find(".tmp.") != std::string::npos) return true;
  return false;
}

int Test(int kills, uint32_t seed) {
  Log::SetVerbose(false);
  std::mt19937 random(seed);
  const std::string work =
      std::filesystem::temp_directory_path() / ("waarligt-crash-" + std::to_string(::getpid()));
  const std::string dataDir = work + "/data";
  std::filesystem::create_directories(dataDir);
  std::map<std::string, Reported> reported;
  int finishes = 0, aimed = 0, midFlush = 0, afterFinishing = 0;
  // Learnt from the plays as the test goes (the sanitizer build is several times slower):
  // seconds from the start to the first report, between reports, from "finishing" to the
  // report, and of the flush.
  double firstReport = 0, perPlay = 0, untilFinished = 0, flush = 0;
  double flushDelay = 0;  // game seconds from the last answer to the flush, handed to each child
  bool learnt = false;
  const auto learn = [](double& average, double sample) {
    average = average == 0 ? sample : 0.8 * average + 0.2 * sample;
  };
  std::string failure;

  for (int kill = 0; kill < kills && failure.empty(); ++kill) {
    int out = -1;
    const pid_t child = Spawn(
        {"child", dataDir, std::to_string(seed + static_cast<uint32_t>(kill)), std::to_string(flushDelay)},
        work + "/child-stderr.txt", out);
    if (child < 0) return 2;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](double s) { return std::chrono::microseconds(static_cast<long>(s * 1e6)); };
    // The first run learns the times: two plays to their end, then a kill somewhere in the third.
    const bool aim = learnt && random() % 2 == 0;
    const auto started = Clock::now();
    std::uniform_real_distribution<double> anytime(0, firstReport + 2 * perPlay);
    auto deadline = started + (learnt && !aim ? seconds(anytime(random)) : std::chrono::seconds(300));
    bool finishing = false;
    int reports = 0;
    Clock::time_point finishingAt, lastReport = started;
    ChildLines lines(child, out);
    for (std::string text; lines.Next(text, deadline);) {
      std::istringstream line(text);
      std::string word, hash;
      line >> word >> hash;
      const auto at = Clock::now();
      if (word == "finishing") {
        finishing = true;
        finishingAt = at;
        // A quarter of the aimed kills anywhere up to the report; the others in the flush.
        if (aim && random() % 4 == 0) {
          std::uniform_real_distribution<double> anywhere(0, untilFinished * 1.2);
          deadline = finishingAt + seconds(anywhere(random));
        }
      } else if (word == "frame" && aim && finishing && text.size() >= 5 &&
                 text.compare(text.size() - 5, 5, "flush") == 0) {
        // The file is written in the later part of the frame, after the table's text is made
        // (most of the frame with the sanitizers).
        std::uniform_real_distribution<double> into(0.35 * flush, 1.0 * flush);
        deadline = std::min(deadline, at + seconds(into(random)));
      } else if (word == "finished") {
        Reported play;
        double flushTook = 0;
        line >> play.stars >> play.records >> flushTook >> flushDelay;
        reported[hash] = play;
        ++finishes;
        learn(flush, flushTook);
        if (finishing) learn(untilFinished, std::chrono::duration<double>(at - finishingAt).count());
        ++reports;
        learn(reports == 1 ? firstReport : perPlay, std::chrono::duration<double>(at - lastReport).count());
        lastReport = at;
        finishing = false;
        if (!learnt && reports == 2) {
          learnt = true;
          std::uniform_real_distribution<double> inThird(0, perPlay);
          deadline = at + seconds(inThird(random));
        }
      }
    }
    if (!ReapKilled(child, out, lines.killed())) {
      failure = "the game ended by itself (see " + work + "/child-stderr.txt)";
      break;
    }
    aimed += aim ? 1 : 0;
    afterFinishing += finishing ? 1 : 0;
    midFlush += DiedInAFlush(dataDir) ? 1 : 0;
    failure = CheckStore(dataDir, reported);
  }
  if (failure.empty() && finishes < 2) failure = "the game finished no plays to check";
  std::printf(
      "crash test: %d kills (%d aimed at the end of a play, %d between the last answer and the report, "
      "%d during a flush), %d finished plays reported over %zu levels, %s\n",
      kills, aimed, afterFinishing, midFlush, finishes, reported.size(),
      failure.empty() ? "none lost, none torn" : ("FAILED: " + failure).c_str());
  if (failure.empty()) std::filesystem::remove_all(work);
  return failure.empty() ? 0 : 1;
}

struct Confirmed {
  std::string name;
  float x = 0, y = 0;
};

// What the store holds after a kill in edit mode; empty when all is well.
std::string CheckEdits(const std::string& dataDir, const std::vector<Confirmed>& confirmed) {
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    if (entry.path().filename().string().find(".unreadable") != std::string::npos)
      return "a damaged copy was needed: " + entry.path().string();
  }
  std::ifstream in(dataDir + "/prefs.txt", std::ios::binary);
  if (!in) return confirmed.empty() ? std::string() : "no store file after confirmed edits";
  std::ostringstream text;
  text << in.rdbuf();
  const PrefsText::Decoded decoded = PrefsText::Decode(text.str());
  if (!decoded.Whole()) return "the store does not read whole";
  if (confirmed.empty()) return {};
  const auto document = decoded.table.find("friesland-questions.json");
  const std::string* json =
      document == decoded.table.end() ? nullptr : std::get_if<std::string>(&document->second);
  if (!json) return "the confirmed places are lost";
  JsonDocument::Reading reading = JsonDocument::Reading::Unreadable;
  const std::vector<QuestionMark> places = JsonDocument::FromJson<QuestionMark>(*json, &reading);
  if (reading != JsonDocument::Reading::Whole) return "the document of the places is torn";
  for (const Confirmed& c : confirmed) {
    const auto it =
        std::find_if(places.begin(), places.end(), [&](const QuestionMark& m) { return m.name == c.name; });
    if (it == places.end()) return c.name + " is lost";
    if (std::fabs(it->pos.x - c.x) > 0.01f || std::fabs(it->pos.y - c.y) > 0.01f)
      return c.name + " is not where it was confirmed";
  }
  const auto mark = decoded.table.find(EditSession::MarkKey("friesland-questions"));
  const bool* open = mark == decoded.table.end() ? nullptr : std::get_if<bool>(&mark->second);
  if (!open || !*open) return "the edit session is not marked open";
  return {};
}

// The first line a spawned child writes, once it has ended.
std::string LineOf(pid_t child, int out) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(out);
  int status = 0;
  ::waitpid(child, &status, 0);
  return text.substr(0, text.find('\n'));
}

int EditTest(int kills, uint32_t seed) {
  Log::SetVerbose(false);
  std::mt19937 random(seed);
  const std::string work =
      std::filesystem::temp_directory_path() / ("waarligt-crash-edit-" + std::to_string(::getpid()));
  const std::string dataDir = work + "/data";
  std::filesystem::create_directories(dataDir);
  const std::string asked =
      "asked " + Text::Format(UIUnfinishedEdits::kQuestion, std::string(Levels::kFrieslandText));
  std::vector<Confirmed> confirmed;
  int aimed = 0, midFlush = 0, questions = 0;
  // Learnt as the test goes: seconds to the first confirm, between confirms, and of a confirm.
  double first = 0, between = 0, confirming = 0;
  const auto learn = [](double& average, double sample) {
    average = average == 0 ? sample : 0.8 * average + 0.2 * sample;
  };
  std::string failure;
  for (int kill = 0; kill < kills && failure.empty(); ++kill) {
    int out = -1;
    const pid_t child = Spawn({"edit", dataDir, std::to_string(seed + static_cast<uint32_t>(kill))},
                              work + "/child-stderr.txt", out);
    if (child < 0) return 2;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](double s) { return std::chrono::microseconds(static_cast<long>(s * 1e6)); };
    const bool learnt = between > 0;
    // Half of the kills (once the times are known) aim into a confirm's write, the rest fall anywhere.
    const bool aim = learnt && random() % 2 == 0;
    const auto started = Clock::now();
    std::uniform_real_distribution<double> anytime(0, first + 4 * between);
    auto deadline = started + (learnt && !aim ? seconds(anytime(random)) : std::chrono::seconds(300));
    int reports = 0;
    Clock::time_point confirmingAt, lastReport = started;
    ChildLines lines(child, out);
    for (std::string text; lines.Next(text, deadline);) {
      std::istringstream line(text);
      std::string word, name, number;
      line >> word >> name >> number;
      const auto at = Clock::now();
      if (word == "confirming") {
        confirmingAt = at;
        if (aim && deadline - at > std::chrono::seconds(100) && random() % 3 == 0) {
          std::uniform_real_distribution<double> into(0.2 * confirming, 1.1 * confirming);
          deadline = at + seconds(into(random));
        }
      } else if (word == "confirmed") {
        Confirmed c{name + " " + number};
        line >> c.x >> c.y;
        confirmed.push_back(c);
        learn(confirming, std::chrono::duration<double>(at - confirmingAt).count());
        learn(++reports == 1 ? first : between, std::chrono::duration<double>(at - lastReport).count());
        lastReport = at;
        if (!learnt && reports == 3) {
          std::uniform_real_distribution<double> inNext(0, between);
          deadline = at + seconds(inNext(random));
        }
      }
    }
    if (!ReapKilled(child, out, lines.killed())) {
      failure = "the game ended by itself (see " + work + "/child-stderr.txt)";
      break;
    }
    aimed += aim ? 1 : 0;
    midFlush += DiedInAFlush(dataDir) ? 1 : 0;
    failure = CheckEdits(dataDir, confirmed);
    if (failure.empty() && !confirmed.empty()) {
      const pid_t ask = Spawn({"ask", dataDir}, work + "/ask-stderr.txt", out);
      const std::string line = ask < 0 ? std::string() : LineOf(ask, out);
      if (line != asked) failure = "the next start asked \"" + line + "\" instead of \"" + asked + "\"";
      ++questions;
    }
  }
  if (failure.empty() && confirmed.size() < 2) failure = "the game confirmed no edits to check";
  std::printf(
      "crash test, edit mode: %d kills (%d aimed into a confirm, %d during a flush), %zu confirmed edits, "
      "the question asked at %d next starts, %s\n",
      kills, aimed, midFlush, confirmed.size(), questions,
      failure.empty() ? "none lost, none torn" : ("FAILED: " + failure).c_str());
  if (failure.empty()) std::filesystem::remove_all(work);
  return failure.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "child")
    return Child(args[1], static_cast<uint32_t>(std::stoul(args[2])), std::stod(args[3]));
  if (args.size() == 3 && args[0] == "edit")
    return EditChild(args[1], static_cast<uint32_t>(std::stoul(args[2])));
  if (args.size() == 2 && args[0] == "ask") return AskChild(args[1]);
  int kills = 4, editKills = 0;
  uint32_t seed = 1;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--kills") kills = std::stoi(args[i + 1]);
    if (args[i] == "--edit-kills") editKills = std::stoi(args[i + 1]);
    if (args[i] == "--seed") seed = static_cast<uint32_t>(std::stoul(args[i + 1]));
  }
  const int plays = kills > 0 ? Test(kills, seed) : 0;
  const int edits = editKills > 0 ? EditTest(editKills, seed) : 0;
  return plays != 0 ? plays : edits;
}
