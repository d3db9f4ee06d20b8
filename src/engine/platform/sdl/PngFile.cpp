#include "engine/platform/sdl/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// The writer's code itself, private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace PngFile {
namespace {

void Collect(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  const auto* from = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

// Every byte reaches the file and the file is closed without an error; a full disk (or a
// device that takes nothing, /dev/full) is a failure, not a picture.
bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes, int& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = errno;
    return false;
  }
  size_t done = 0;
  error = 0;
  while (done < bytes.size() && error == 0) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0) {
      error = EIO;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  // No half picture is left behind as if it were one.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  return false;
}

}  // namespace

bool WriteRgba(const std::string& path, int width, int height, const uint8_t* pixels, int stride) {
  if (width <= 0 || height <= 0 || !pixels || stride < width * 4) {
    Log::Error("PngFile: nothing to write to " + path + " (empty or malformed image)");
    return false;
  }
  std::vector<uint8_t> bytes;
  if (stbi_write_png_to_func(&Collect, &bytes, width, height, 4, pixels, stride) == 0) {
    Log::Error("PngFile: cannot encode the picture for " + path);
    return false;
  }
  int error = 0;
  if (!WriteAll(path, bytes, error)) {
    Log::Error("PngFile: cannot write " + path + " (" + std::strerror(error) +
               "); check that its folder exists and is writable and the disk has room");
    return false;
  }
  return true;
}

}  // namespace PngFile
