#include "support/LogCapture.h"

LogCapture::LogCapture() {
  Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::SetSink({}); }

bool LogCapture::Contains(const std::string& text) const {
  for (const auto& line : lines_) {
    if (line.text == text) return true;
  }
  return false;
}
