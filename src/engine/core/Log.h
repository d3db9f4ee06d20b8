#pragma once
#include <string_view>

#include "engine/core/Callback.h"

// The engine's log: plain lines at three levels. Diagnostics only; never shown to the player.
enum class LogLevel { Info, Warning, Error };

namespace Log {
using Sink = Callback<void(LogLevel, std::string_view)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);

// Replaces where lines go (tests capture them); an empty sink restores the default (stderr).
void SetSink(Sink sink);
// Hides information lines on the default sink (benchmarks, quiet runs).
void SetQuiet(bool quiet);
}  // namespace Log
