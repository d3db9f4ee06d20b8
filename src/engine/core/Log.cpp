#include "engine/core/Log.h"

#include <cstdio>

namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& VerboseFlag() {
  static bool verbose = false;
  return verbose;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view line) {
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  if (level == LogLevel::Info && !VerboseFlag()) return;
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}
void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Error(std::string_view line) { Write(LogLevel::Error, line); }
void SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void SetVerbose(bool verbose) { VerboseFlag() = verbose; }
bool Verbose() { return VerboseFlag(); }
}  // namespace Log
