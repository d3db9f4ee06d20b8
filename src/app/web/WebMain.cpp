// The browser's game: the web backend driving the game's start-up, one frame per animation
// frame of the page while the tab is shown.
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/HostExchange.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/web/LocalStorageFileOps.h"
#include "engine/platform/web/TabStorageGuard.h"
#include "engine/platform/web/WebPage.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FileOps.h"
#include "rules/level/LevelEntry.h"
#include "rules/map/MapAsset.h"
#include "rules/share/ListWorld.h"
#include "rules/share/PlaceListLink.h"

namespace {

// The map lies beside the page; the page fetches it while the menus start.
MapAsset LoadMap() {
  constexpr const char* kMap = "map/nederland.map";
  const std::string text = WebPage::PageFile(kMap);
  if (text.empty()) {
    Log::Error(std::string("Game scene: the map ") + kMap + " could not be loaded from the page's folder");
    return {};
  }
  return MapAsset::Parse(text, kMap);
}

void StorageFailed(LocalStorageFileOps::Failure failure) {
  static bool told = false;
  if (told) return;
  told = true;
  const char* why = failure == LocalStorageFileOps::Failure::OverQuota
                        ? "de opslag van deze browser is vol"
                        : "deze browser staat opslaan niet toe (bijvoorbeeld in een privévenster)";
  WebPage::ShowNotice(std::string("Je voortgang kan niet worden bewaard: ") + why +
                      ". Je kunt gewoon verder spelen, maar wat je nu haalt, is weg als je de pagina sluit.");
}

// The options a page address may carry (?level=2,1&edit=1&seed=7&today=2025-03-14&probe=1&log=1),
// checked as the command line's.
AppOptions OptionsFromAddress() {
  std::vector<std::string> args;
  for (const char* name : {"level", "seed", "fixed-dt", "today"}) {
    if (auto value = WebPage::QueryValue(name)) {
      args.push_back(std::string("--") + name);
      args.push_back(*value);
    }
  }
  if (auto edit = WebPage::QueryValue("edit"); edit && *edit != "0") args.push_back("--edit");
  if (auto log = WebPage::QueryValue("log"); log && *log != "0") args.push_back("--verbose");
  const CommandLineResult parsed = CommandLine::Parse(args);
  AppOptions options;
  if (parsed.outcome == CommandLineResult::Outcome::Error) {
    Log::Warning("page address: " + parsed.message + "; started without its options");
  } else {
    options = parsed.options;
  }
  // The tests' probe lines go to the console, as they go to stdout on the desktop.
  if (auto probe = WebPage::QueryValue("probe"); probe && *probe != "0") ::setenv("WL_PROBE", "1", 1);
  // Both stores' items are named "waarligt/<file>" in the page's storage.
  options.dataDir = "waarligt";
  return options;
}

// A page opened with a list in its address ("#lijst=..."): the list's world opens in edit
// mode, which shows what the list adds and asks. The fragment goes from the address at once,
// so a reload does not ask again. A damaged link is refused here, with its reason on the page.
std::optional<std::string> ListLinkAtStart(AppOptions& options) {
  const std::string fragment = WebPage::Fragment();
  if (!PlaceListLink::HasList(fragment)) return std::nullopt;
  WebPage::ClearFragment();
  // Where its points lie is checked in edit mode, against the map; here only which world.
  const Box2 anywhere{-1e30f, -1e30f, 1e30f, 1e30f};
  const ListReading reading = PlaceListLink::Read(fragment, anywhere);
  const LevelEntry* level = reading ? ListWorld::FirstLevel(reading.list->world) : nullptr;
  if (!level) {
    WebPage::ShowNotice("De lijst in de link kan niet worden geopend. " + reading.reason);
    return std::nullopt;
  }
  options.level = level->id;
  options.edit = true;
  return fragment;
}

// Runs frames on the page's animation frames while it is shown; asleep while hidden, woken
// by the platform when the tab comes back or input arrives. While the game sleeps (frames on
// demand: nothing moves) the loop stops asking for animation frames too, and a timer wakes
// it when the game's next delayed call or timed wait is due.
class FrameLoop {
 public:
  FrameLoop(WebPlatform& platform, Application& app) : platform_(platform), app_(app) {
    platform_.onWake = [this] { Wake(); };
    platform_.onHide = [this] { app_.SaveStores(); };
    platform_.onRelease = [this] { FrameNow(); };
  }

  void Wake() {
    if (running_ || ended_ || platform_.hidden()) return;
    running_ = true;
    emscripten_request_animation_frame_loop(&FrameLoop::Tick, this);
  }

 private:
  static EM_BOOL Tick(double, void* self) {
    return static_cast<FrameLoop*>(self)->Step() ? EM_TRUE : EM_FALSE;
  }

  bool Step() {
    if (platform_.hidden() || !Frame()) {
      running_ = false;
      return false;
    }
    if (app_.asleep()) {
      running_ = false;
      emscripten_set_timeout(&FrameLoop::Timer, app_.SecondsToWake(platform_.Seconds()) * 1000, this);
      return false;
    }
    return true;
  }

  // A released touch or button is played at once, inside the page's handler of it: what it
  // starts in the page (the keyboard of a text field it focuses) counts as the player's doing.
  // A tap shorter than a frame ends in the frame after it began: that one too.
  void FrameNow() {
    if (ended_ || platform_.hidden() || !Frame()) return;
    if (app_.inputHeldBack() && !Frame()) return;
    Wake();  // what the frames set moving goes on in the page's frames
  }

  // One frame of the game; false once it has ended.
  bool Frame() {
    if (ended_) return false;
    if (!app_.Frame(platform_)) {
      // The game asked to quit (Escape on the main menu): the page is left.
      ended_ = true;
      app_.SaveStores();
      WebPage::Leave("Het spel is gestopt. Tik hier om opnieuw te spelen.");
      return false;
    }
    // The scene shown, for tests: data-scene on the page's body.
    if (const Scene* scene = app_.engine().sceneManager().activeScene(); scene && scene->name() != scene_) {
      scene_ = scene->name();
      WebPage::SetState("scene", scene_);
    }
    return true;
  }

  static void Timer(void* self) { static_cast<FrameLoop*>(self)->Wake(); }

  WebPlatform& platform_;
  Application& app_;
  bool running_ = false;
  bool ended_ = false;
  std::string scene_;
};

}  // namespace

// Log lines on the console at their own level; information lines only with ?log=1.
void LogToConsole(bool verbose) {
  Log::SetSink([verbose](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info || verbose) WebPage::WriteConsole(level, line);
  });
}

int main() {
  LogToConsole(WebPage::QueryValue("log").value_or("0") != "0");
  // The stores live in the page's storage, not in files; set before any store is used.
  static LocalStorageFileOps storage(&StorageFailed);
  FileOps::UseForDataFolder(&storage);
  // One tab of the site writes them; the others hand it their changes.
  static TabStorageGuard guard;
  DataFolder::UseGuard(&guard);
  AppOptions options = OptionsFromAddress();
  options.linkAddress = WebPage::PageAddress();
  // Read before the back gesture's watch copies the address into a history entry of its own.
  const std::optional<std::string> listLink = ListLinkAtStart(options);
  // A list's link pasted into the address of the game already open: opened as at start.
  WebPage::ReloadOnFragment("(^#|&)lijst=");

  // Alive for the page's whole life: main returns, the frames go on.
  auto* platform = new WebPlatform(WebPlatform::Options{});
  auto* app = new Application(options, nullptr, &LoadMap);
  app->saveNotice = false;  // the page tells a refused write itself (StorageFailed)
  if (listLink) {
    app->engine().GetSystem<HostExchange>()->Arrive({HostExchange::Arrival::Kind::Link, "", *listLink},
                                                    /*waitForTaker=*/true);
  }
  app->Start(*platform);
  auto* loop = new FrameLoop(*platform, *app);
  loop->Wake();
  return 0;
}
