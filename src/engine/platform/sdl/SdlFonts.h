#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// The text fonts at every size asked for, opened on first use. Sizes are whole pixels.
class SdlFonts {
 public:
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;

  // Finds the regular and bold font files among the assets; logs an error when missing.
  SdlFonts();
  // Fonts from explicit files (tests).
  SdlFonts(std::string regularPath, std::string boldPath);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Null when the font file is missing or unreadable (reported once).
  TTF_Font* Get(int pixelSize, bool bold);
  bool available() const { return !regularPath_.empty(); }
  static int ClampSize(float size);

 private:
  std::string regularPath_, boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool reported_ = false;
  bool ttfStarted_ = false;
};
