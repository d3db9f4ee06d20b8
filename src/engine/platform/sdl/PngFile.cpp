#include "engine/platform/sdl/PngFile.h"

// The writer's code itself, private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace PngFile {

bool WriteRgba(const std::string& path, int width, int height, const uint8_t* pixels, int stride) {
  if (width <= 0 || height <= 0 || !pixels || stride < width * 4) {
    Log::Error("PngFile: nothing to write to " + path + " (empty or malformed image)");
    return false;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, pixels, stride) == 0) {
    Log::Error("PngFile: cannot write " + path + "; check that its folder exists and is writable");
    return false;
  }
  return true;
}

}  // namespace PngFile
