// A monkey plays the game: random taps, drags, pinches, wheel turns, keys and typed text
// through the input injector (and now and then a tap on the place asked, so that plays come
// to their end), frame after frame, across the menu, loading and game scenes
// (every level, now and then in edit mode), with a fixed seed. Passes when nothing crashes,
// the live heap stays flat once the scenes have all been built, and the store reads whole
// afterwards.
//
//   monkey_soak [--frames N] [--seed S]     N frames (default 3000); a summary line
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WL_ASAN 1
#endif
#ifdef WL_ASAN
// The sanitizer runtime's count of live bytes (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "GameHarness.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/map/MarkerControl.h"
#include "components/menu/MenuFunctions.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/PrefsText.h"
#include "rules/level/Levels.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace {

// Bytes the program has allocated and not freed.
size_t LiveHeapBytes() {
#ifdef WL_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

long PeakRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Monkey {
 public:
  Monkey(GameHarness& game, uint32_t seed) : game_(game), random_(seed) {}

  // One gesture or pause; returns the frames it took.
  int Act() {
    InputInjector& in = *game_.inject;
    const int pick = Uniform(0, 99);
    if (pick < 34) {  // a tap
      const Vector2 at = Point();
      in.Press(at);
      game_.Step(Uniform(1, 3));
      in.Release(at);
      game_.Step();
      return 3;
    }
    if (pick < 44) {  // a drag
      const int points = Uniform(2, 8);
      in.Press(Point());
      game_.Step();
      for (int i = 0; i < points; ++i) {
        in.MoveTo(Point());
        game_.Step();
      }
      in.Release();
      game_.Step();
      return points + 2;
    }
    if (pick < 52) {  // a pinch with two fingers, apart or together
      const Vector2 centre = Point();
      const float from = static_cast<float>(Uniform(20, 200)), to = static_cast<float>(Uniform(20, 200));
      for (int step = 0; step <= 6; ++step) {
        const float d = from + (to - from) * static_cast<float>(step) / 6;
        const Vector2 a{centre.x - d, centre.y}, b{centre.x + d, centre.y};
        if (step == 0) {
          in.TouchBegin(0, a);
          in.TouchBegin(1, b);
        } else {
          in.TouchMove(0, a);
          in.TouchMove(1, b);
        }
        game_.Step();
      }
      in.TouchEnd(0, centre);
      in.TouchEnd(1, centre);
      game_.Step();
      return 8;
    }
    if (pick < 58) {  // the wheel
      in.Wheel(static_cast<float>(Uniform(-3, 3)));
      game_.Step();
      return 1;
    }
    if (pick < 66) {  // a key
      static constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Backspace, Key::Delete,
                                      Key::Tab,    Key::Space, Key::Left,      Key::Right,
                                      Key::Up,     Key::Down,  Key::Home,      Key::End};
      in.PressKey(kKeys[Uniform(0, 11)]);
      return 2;
    }
    if (pick < 84) {  // now and then it knows the answer: a tap where the asked place shows
      if (const MarkerControl* marker = AskedMarker()) {
        const GameObject* spot = marker->marker.get();
        in.Tap(in.WorldToScreen((spot ? spot->transform() : marker->transform()).position()));
        game_.Step();
        return 3;
      }
      GameObject* start = game_.engine->Find("StartButton");
      if (start && start->activeInHierarchy() && game_.TapUI(*start)) return 2;
    }
    if (pick < 87) {  // typed text, Dutch and odd
      static const char* kTexts[] = {"Drachten", "Fryslân", "ij",        "\xF0\x9F\x9A\x81",
                                     "a:b;c\\d", "\t",      "0123456789"};
      in.Type(kTexts[Uniform(0, 6)]);
      return 1;
    }
    const int frames = Uniform(1, 40);  // waiting: timers, fades and the quiz run on
    game_.Step(frames);
    return frames;
  }

  // Sometimes a scene of its own choosing: the menu, a level (maybe in edit mode) straight
  // or through the loading scene.
  void MaybeJump(int framesInScene) {
    if (framesInScene < 2400 && Uniform(0, 299) != 0) return;
    SceneManager& scenes = game_.engine->sceneManager();
    const int where = Uniform(0, 9);
    if (where < 2) {
      scenes.LoadScene(MenuScene::kName);
      return;
    }
    const std::vector<LevelEntry>& levels = Levels::AvailableLevels();
    const LevelEntry& level = levels[static_cast<size_t>(Uniform(0, static_cast<int>(levels.size()) - 1))];
    if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(*game_.engine); loader && where < 5) {
      loader->LoadGame({level.id, Uniform(0, 9) == 0 ? PlayMode::Edit : PlayMode::Play});
      return;
    }
    SceneRequests::Of(*game_.engine)
        .Ask(GameRequest{level.id, Uniform(0, 9) == 0 ? PlayMode::Edit : PlayMode::Play});
    scenes.LoadScene(GameScene::kName);
  }

  QuestionManager* Quiz() const {
    GameObject* root = game_.engine->Find(GameScene::kGameLevel);
    return root ? root->GetComponent<QuestionManager>() : nullptr;
  }

 private:
  MarkerControl* AskedMarker() const {
    QuestionManager* quiz = Quiz();
    if (!quiz || quiz->status() != QuestionStatus::WAIT_FOR_ANSWER || !quiz->GetQuestionnaire())
      return nullptr;
    const QuestionPtr& asked = quiz->GetQuestionnaire()->GetCurrentQuestion();
    return asked ? quiz->MarkerOf(*asked) : nullptr;
  }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  Vector2 Point() {
    const Screen& s = game_.engine->screen();
    return {static_cast<float>(Uniform(-10, s.width + 10)), static_cast<float>(Uniform(-10, s.height + 10))};
  }

  GameHarness& game_;
  std::mt19937 random_;
};

std::string CheckStore(const std::string& dataDir) {
  if (!FilePrefs::Instance().Flush() || !EnginePrefs::Instance().Save())
    return "the stores could not be written";
  for (const char* name : {"prefs.txt", "engine-prefs.txt"}) {
    std::ifstream in(dataDir + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!PrefsText::Decode(text.str()).Whole()) return std::string(name) + " does not read whole";
  }
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename();
    if (name.find(".unreadable") != std::string::npos || name.find(".tmp") != std::string::npos)
      return "left in the data folder: " + name;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 3000;
  uint32_t seed = 1;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--frames") frames = std::stoi(args[i + 1]);
    if (args[i] == "--seed") seed = static_cast<uint32_t>(std::stoul(args[i + 1]));
  }
  Log::SetSink([](LogLevel, std::string_view) {});
  const std::string dataDir =
      std::filesystem::temp_directory_path() / ("waarligt-monkey-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataDir);
  DataFolder::Use(dataDir);
  DataFolder::ClaimFolder();

  GameHarness game(seed);
  game.engine->sceneManager().LoadSceneNow(MenuScene::kName);
  Monkey monkey(game, seed);
  std::map<std::string, int> scenesSeen;
  int frame = 0, framesInScene = 0, quits = 0;
  std::string scene = game.SceneName();
  int finishedPlays = 0;
  bool countedFinish = false;
  // Live heap per tenth of the run; the first tenths build every scene once.
  std::vector<size_t> peakPerTenth(10, 0);
  while (frame < frames) {
    const int took = monkey.Act();
    frame += took;
    framesInScene += took;
    if (QuitRequest* quit = game.engine->GetSystem<QuitRequest>(); quit && quit->requested) {
      // The real program would end here; the monkey starts on the menu again.
      quit->requested = false;
      ++quits;
      game.engine->sceneManager().LoadScene(MenuScene::kName);
    }
    if (game.SceneName() != scene) {
      scene = game.SceneName();
      framesInScene = 0;
      countedFinish = false;
    }
    scenesSeen[scene] += took;
    if (const QuestionManager* quiz = monkey.Quiz();
        quiz && quiz->status() == QuestionStatus::FINISHED && !countedFinish) {
      ++finishedPlays;
      countedFinish = true;
    }
    monkey.MaybeJump(framesInScene);
    const size_t tenth = std::min<size_t>(9, static_cast<size_t>(frame) * 10 / static_cast<size_t>(frames));
    peakPerTenth[tenth] = std::max(peakPerTenth[tenth], LiveHeapBytes());
  }
  game.engine->sceneManager().LoadScene(MenuScene::kName);
  game.Step(2);

  // Flat: the late peaks stay within a margin of the peak of the middle of the run.
  const size_t middle = *std::max_element(peakPerTenth.begin() + 3, peakPerTenth.begin() + 6);
  const size_t late = *std::max_element(peakPerTenth.begin() + 7, peakPerTenth.end());
  const bool flat = late <= middle + middle / 10 + (2u << 20);
  std::string failure = CheckStore(dataDir);
  if (!flat)
    failure = "the live heap grew from " + std::to_string(middle >> 20) + " to " +
              std::to_string(late >> 20) + " MB";

  std::string seen;
  for (const auto& [name, count] : scenesSeen)
    seen += (seen.empty() ? "" : ", ") + name + " " + std::to_string(count);
  std::printf(
      "monkey soak: %d frames, seed %u, frames per scene: %s; %d quits, %d plays to the end; "
      "live heap %.1f MB mid-run, %.1f MB late; peak RSS %.1f MB; %s\n",
      frame, seed, seen.c_str(), quits, finishedPlays, static_cast<double>(middle) / (1 << 20),
      static_cast<double>(late) / (1 << 20), static_cast<double>(PeakRssKilobytes()) / 1024,
      failure.empty() ? "store whole" : ("FAILED: " + failure).c_str());
  DataFolder::Use("");
  std::filesystem::remove_all(dataDir);
  return failure.empty() ? 0 : 1;
}
