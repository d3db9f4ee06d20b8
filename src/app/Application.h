#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "scenes/GameScenes.h"
#include "engine/core/Color.h"
#include "engine/platform/PlatformEvent.h"

class AudioSystem;
class Engine;
class EventSystem;
class Input;
class Platform;
class QuitRequest;

// One run of the game on a platform: the engine with all its systems and scenes, and the
// frame loop (input in, game time, drawing, present). Backend-neutral: the desktop main()
// and the browser's frame callback both drive it.
class Application {
 public:
  // Longest real frame time handed to the game: a stall (window dragged, debugger) must
  // not make the game jump.
  static constexpr float kMaxFrameSeconds = 0.1f;
  static constexpr float kFirstFrameSeconds = 1.0f / 60;

  // The file of an asset (a path below the assets folder, "map/nederland.json"), or empty.
  using AssetLocator = std::function<std::string(const std::string& relativePath)>;

  // Points the stores at --data-dir and seeds the random source before anything reads them.
  // The map comes from `map` when given (the browser hands it over), else from its file.
  explicit Application(const AppOptions& options, AssetLocator assets = nullptr, GameScenes::MapSource map = nullptr);
  // Stops the platform's sound first; the platform given to Start must outlive this.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Engine& engine() { return *engine_; }
  Color clearColor;
  // The scene to open instead of the catalogue's choice (tests, tools); empty: the choice.
  std::string startScene;

  // Screen size, sound and the start scene. Before the first Frame.
  void Start(Platform& platform);
  // One frame; false once the run is over (the window closed, the game asked to quit,
  // --frames reached). The last frame writes the screenshot asked for.
  bool Frame(Platform& platform);
  // Start and frames until the end. The process's exit code: 0, or 1 when the screenshot
  // could not be written.
  int Run(Platform& platform);

  // Writes both stores: the end of a run, and in the browser whenever the page is hidden
  // (it may never be shown again).
  void SaveStores();

  int framesDrawn() const { return frames_; }

 private:
  void Draw(Platform& platform);
  // Tells the platform when a text field gains or loses the typing focus.
  void FollowTextFocus(Platform& platform);

  AppOptions options_;
  Platform* platform_ = nullptr;
  std::unique_ptr<Engine> engine_;
  Input* input_ = nullptr;
  AudioSystem* audio_ = nullptr;
  EventSystem* eventSystem_ = nullptr;
  QuitRequest* quit_ = nullptr;
  std::vector<PlatformEvent> events_;
  double lastSeconds_ = -1;
  int frames_ = 0;
  bool screenshotFailed_ = false;
  bool started_ = false;
  int textInput_ = -1;  // -1 before the platform was first told, else 0 or 1
};
