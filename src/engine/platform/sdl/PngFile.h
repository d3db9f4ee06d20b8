#pragma once
#include <cstdint>
#include <string>

namespace PngFile {

// Writes 8-bit RGBA pixels, top row first, `stride` bytes from one row to the next.
// False (and a logged error) when the file cannot be written.
bool WriteRgba(const std::string& path, int width, int height, const uint8_t* pixels, int stride);

}  // namespace PngFile
