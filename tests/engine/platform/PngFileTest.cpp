#ifdef WL_DESKTOP_BACKEND
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/sdl/PngFile.h"
#include "support/LogCapture.h"

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(PngFileTest, WritesSignatureHeaderAndSize) {
  const std::string path = (std::filesystem::temp_directory_path() / "wl_png_test.png").string();
  // 3 x 2 pixels with a padded stride.
  const int stride = 3 * 4 + 4;
  std::vector<uint8_t> pixels(static_cast<size_t>(stride) * 2, 0);
  for (int i = 0; i < 3; ++i) pixels[static_cast<size_t>(i) * 4] = 255;
  ASSERT_TRUE(PngFile::WriteRgba(path, 3, 2, pixels.data(), stride));
  const auto bytes = ReadAll(path);
  std::remove(path.c_str());
  ASSERT_GT(bytes.size(), 33u);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian(bytes, 16), 3u);
  EXPECT_EQ(BigEndian(bytes, 20), 2u);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], 6) << "colour type RGBA";
  EXPECT_EQ(std::string(bytes.end() - 8, bytes.end() - 4), "IEND");
}

TEST(PngFileTest, FailuresAreReported) {
  LogCapture log;
  std::vector<uint8_t> pixels(16, 0);
  EXPECT_FALSE(PngFile::WriteRgba("/nonexistent-folder/x.png", 2, 2, pixels.data(), 8));
  EXPECT_FALSE(PngFile::WriteRgba("/tmp/wl_never.png", 0, 2, pixels.data(), 8));
  EXPECT_FALSE(PngFile::WriteRgba("/tmp/wl_never.png", 2, 2, pixels.data(), 4))
      << "stride shorter than a row";
  EXPECT_FALSE(std::filesystem::exists("/tmp/wl_never.png"));
  // A device that takes no byte, as a full disk: every write fails, so the picture does too.
  EXPECT_FALSE(PngFile::WriteRgba("/dev/full", 2, 2, pixels.data(), 8));
  ASSERT_EQ(log.Lines().size(), 4u);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Error);
}

}  // namespace
#endif
