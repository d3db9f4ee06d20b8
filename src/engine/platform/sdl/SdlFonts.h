#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// The regular and bold text fonts, opened on first use and set to the size asked for. Sizes
// are whole pixels; a font handed out is at the size asked for until the next Get.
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
  // The font's line height at that size (0 without a font), kept once asked: asking again
  // does not resize the font.
  int Height(int pixelSize, bool bold);
  bool available() const { return !regularPath_.empty(); }
  static int ClampSize(float size);

 private:
  std::string regularPath_, boldPath_;
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    bool tried = false;
  };
  Face faces_[2];  // regular, bold
  std::map<std::pair<int, bool>, int> heights_;
  bool reported_ = false;
  bool ttfStarted_ = false;
};
