#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/platform/PlatformEvent.h"
#include "scenes/GameScenes.h"

class AudioSystem;
class Engine;
class FrameFingerprint;
class HostExchange;
class EventSystem;
class Input;
class Platform;
class QuitRequest;

// One run of the game on a platform: the engine with all its systems and scenes, and the
// frame loop (input in, game time, drawing, present). Backend-neutral: the desktop main()
// and the browser's frame callback both drive it.
class Announcer;
class FocusSystem;

class Application {
 public:
  // Longest real frame time handed to the game: a stall (window dragged, debugger) must
  // not make the game jump.
  static constexpr float kMaxFrameSeconds = 0.1f;
  static constexpr float kFirstFrameSeconds = 1.0f / 60;
  // Frames stepped after the last one that had input or a request: a state set in one frame
  // is often acted on in the next (a judged answer, a released button's look).
  static constexpr int kSettleFrames = 2;
  // The longest sleep between two looks at the clock, whatever is scheduled.
  static constexpr double kMaxSleepSeconds = 1.0;

  // The file of an asset (a path below the assets folder, "map/nederland.map"), or empty.
  using AssetLocator = Callback<std::string(const std::string& relativePath)>;

  // Points the stores at --data-dir and seeds the random source before anything reads them
  // (--seed, else the platform's entropy: every start its own order).
  // The map comes from `map` when given (the browser hands it over), else from its file.
  explicit Application(const AppOptions& options, AssetLocator assets = nullptr,
                       GameScenes::MapSource map = nullptr);
  // Stops the platform's sound first; the platform given to Start must outlive this.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Engine& engine() { return *engine_; }
  Color clearColor;
  // The scene to open instead of the catalogue's choice (tests, tools); empty: the choice.
  std::string startScene;
  // Whether the line over every scene (SaveFailureNotice) tells the player that progress is
  // not being saved; off where the platform tells it in its own way (the browser page). The
  // line tells what the stores found (a store changed outside, one set aside) either way.
  bool saveNotice = true;

  // Screen size, sound and the start scene. Before the first Frame.
  void Start(Platform& platform);
  // One turn of the loop; false once the run is over (the window closed, the game asked to
  // quit, --frames reached). The last frame writes the screenshot asked for.
  //
  // Frames on demand (a window, no --frames): a turn steps the engine only when something
  // needs it (input, a frame the engine asked for, a due delayed call or timed wait, the
  // settle frames after those) and draws and presents only a frame that looks different
  // from the one on the screen (or a lost window picture, or the screenshot). Otherwise it
  // sleeps in the platform until input comes or the next wake is due. Game time then jumps
  // by the time slept: nothing was moving. Headless runs and --frames step and draw every
  // frame.
  bool Frame(Platform& platform);
  // The process's exit code when the run's progress could not be stored (a failed final write,
  // or another running game owning the data folder).
  static constexpr int kExitNotSaved = 3;

  // Start and frames until the end, then both stores written. The process's exit code: 0;
  // kExitNotSaved when they could not be; else 1 when the screenshot could not be written.
  int Run(Platform& platform);
  // The player's sentence for why progress is not being saved; empty while nothing failed.
  static std::string SaveProblem();
  // The sentences of the stores' notices that no line over the game told yet (one found by
  // the final write), each handed out once.
  static std::vector<std::string> TakeUntoldNotices();

  // Writes both stores: the end of a run, and in the browser whenever the page is hidden
  // (it may never be shown again). False when either could not be written.
  bool SaveStores();

  bool onDemand() const { return onDemand_; }
  // The last turn found nothing to do: the loop may sleep SecondsToWake before the next.
  bool asleep() const { return slept_; }
  // Input waits for the next frame (the end of a tap shorter than a frame).
  bool inputHeldBack() const;
  int framesStepped() const { return frames_; }
  int framesDrawn() const { return framesDrawn_; }
  // Real seconds the loop may sleep from `now` before it must step again: 0 when a frame is
  // needed now, kMaxSleepSeconds at most. What a backend with its own idle wait needs.
  double SecondsToWake(double now) const;

 private:
  void Draw(Platform& platform);
  // Real seconds until the earliest timed wake (kMaxSleepSeconds at most).
  double SecondsToTimedWake(double now) const;
  // Whether the frame just stepped looks different from the one on the screen.
  bool PictureChanged(Platform& platform);
  // Tells the platform when a text field gains or loses the typing focus.
  void FollowTextFocus(Platform& platform);
  // Presses and focus moves made on the platform's mirror of the controls go to the focus;
  // the platform's wish for less motion to the engine.
  void TakeAccessibilityInput(Platform& platform);
  // The controls (when the platform mirrors them) and what is to be read out go to it.
  void TellAccessibility(Platform& platform);
  // Hands what the game asked of the system around it this frame to the platform.
  void PassAsks(Platform& platform);

  AppOptions options_;
  Platform* platform_ = nullptr;
  std::unique_ptr<Engine> engine_;
  Input* input_ = nullptr;
  AudioSystem* audio_ = nullptr;
  EventSystem* eventSystem_ = nullptr;
  FocusSystem* focus_ = nullptr;
  Announcer* announcer_ = nullptr;
  uint64_t controlsTold_ = 0;
  QuitRequest* quit_ = nullptr;
  HostExchange* exchange_ = nullptr;
  std::vector<PlatformEvent> events_;
  double lastSeconds_ = -1;
  int frames_ = 0;
  int framesDrawn_ = 0;
  bool onDemand_ = false;
  bool slept_ = false;                                           // the last turn did not step
  int settle_ = 0;                                               // settle frames still to step
  float wakeGameTime_ = std::numeric_limits<float>::infinity();  // the engine's next wake
  float stepGameTime_ = 0;                                       // game time after the last step
  std::unique_ptr<FrameFingerprint> fingerprint_;
  uint64_t shownPicture_ = 0;  // fingerprint of the frame on the screen
  bool pictureShown_ = false;
  bool screenshotFailed_ = false;
  bool started_ = false;
  int textInput_ = -1;  // -1 before the platform was first told, else 0 or 1
};
