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

// Replaces where lines go (tests capture them, the browser writes to its console); an empty
// sink restores the default (stderr). A sink gets every line and decides itself.
void SetSink(Sink sink);
// Whether the default sink writes information lines too. Off unless asked (--verbose): a
// player running the game sees warnings and errors only.
void SetVerbose(bool verbose);
bool Verbose();
}  // namespace Log
