#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/Text.h"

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
void Write(LogLevel level, std::string_view text) {
  // Lines quote names and stored texts: an escape sequence among them must not reach the
  // terminal, nor a line feed make two lines of one.
  std::string escaped;
  std::string_view line = text;
  if (!Text::IsPrintable(text)) line = escaped = Text::Printable(text);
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
