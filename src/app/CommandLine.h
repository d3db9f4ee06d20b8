#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CalendarDay.h"
#include "rules/level/LevelId.h"

// What the game binary was asked to do.
struct AppOptions {
  std::string dataDir;               // empty: the default data folder
  std::optional<uint32_t> seed;      // unset: the random source keeps its own seed
  float fixedDt = 0;                 // > 0: every frame advances game time by this much
  int frames = 0;                    // > 0: quit after this many frames
  std::string screenshot;            // PNG written after the last frame
  bool headless = false;             // offscreen, no window, no sound
  std::optional<LevelId> level;      // open that level directly
  std::string renderer;              // "auto", "gpu", "software"; empty: not asked (auto)
  bool edit = false;                 // that level's map in edit mode
  std::optional<CalendarDay> today;  // unset: the player's local day
  bool verbose = false;              // information lines in the log too (else warnings and errors only)
  std::string linkAddress;           // where shared links start (the browser game's page)
  int width = 540;
  int height = 960;
};

struct CommandLineResult {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  AppOptions options;
  std::string message;  // the complaint when outcome is Error

  // The process's exit code when it must not run: 0 after help, 2 for a bad command line.
  int exitCode() const { return outcome == Outcome::Error ? 2 : 0; }
};

namespace CommandLine {

// `args` without the program name. Options take their value as the next argument or after '='.
CommandLineResult Parse(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace CommandLine
