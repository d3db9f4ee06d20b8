#include "rules/share/Deflate.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

// stb's zlib writer and reader, compiled here alone: no image format, no files, every function
// private to this file (the desktop's PNG writer links its own copy).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_JPEG
#define STBI_NO_PNG
#define STBI_NO_BMP
#define STBI_NO_PSD
#define STBI_NO_TGA
#define STBI_NO_GIF
#define STBI_NO_HDR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_SUPPORT_ZLIB
#include <stb_image.h>
#include <stb_image_write.h>

namespace Deflate {
namespace {
// stb keeps its chains short for speed; longer ones find a few more matches in a list.
constexpr int kQuality = 16;
constexpr size_t kCheckSumBytes = 4;

// Out of memory, told as `new` tells it; the browser's build has no exceptions and stops there,
// as it would at the uncaught one.
[[noreturn]] void OutOfMemory() {
#if defined(__cpp_exceptions)
  throw std::bad_alloc();
#else
  std::abort();
#endif
}

uint32_t ReadBigEndian32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
}  // namespace

std::string Compress(std::string_view data) {
  // stb writes no block at all for no data, which no reader takes: one fixed-code block
  // holding only its end, and the check sum of nothing.
  if (data.empty()) return std::string("\x78\x5e\x03\x00\x00\x00\x00\x01", 8);
  if (data.size() > INT_MAX) OutOfMemory();
  int length = 0;
  // stb reads the data only; its signature predates const.
  unsigned char* stream = stbi_zlib_compress(reinterpret_cast<unsigned char*>(const_cast<char*>(data.data())),
                                             static_cast<int>(data.size()), &length, kQuality);
  if (!stream) OutOfMemory();
  std::string out(reinterpret_cast<const char*>(stream), static_cast<size_t>(length));
  STBIW_FREE(stream);
  return out;
}

std::optional<std::string> Decompress(std::string_view stream, size_t maxSize, Failure* failure) {
  auto fail = [failure](Failure why) -> std::optional<std::string> {
    if (failure) *failure = why;
    return std::nullopt;
  };
  if (failure) *failure = Failure::None;
  if (stream.size() > INT_MAX) return fail(Failure::Damaged);
  if (maxSize > INT_MAX) maxSize = INT_MAX;
  // The output buffer is the limit: stb refuses to write past a buffer it may not grow.
  std::string out(maxSize, '\0');
  // stb's own reader state rather than its public call, which drops where the stream ended
  // and whether the input ran out: without them a cut link cannot be told from a broken one,
  // nor the check sum found.
  stbi__zbuf reader;
  std::memset(&reader, 0, sizeof reader);
  const auto* begin = reinterpret_cast<const stbi_uc*>(stream.data());
  reader.zbuffer = const_cast<stbi_uc*>(begin);
  reader.zbuffer_end = reader.zbuffer + stream.size();
  stbi__g_failure_reason = nullptr;
  const bool read = stbi__do_zlib(&reader, out.data(), static_cast<int>(maxSize), 0, 1) != 0;
  const char* reason = stbi__g_failure_reason ? stbi__g_failure_reason : "";
  // Reading ahead stays short of a whole stream's check sum: a reader that reached the end of
  // the input has run out of it.
  const bool ranOut = reader.zbuffer >= reader.zbuffer_end;
  if (!read) {
    if (std::strcmp(reason, "output buffer limit") == 0) return fail(Failure::TooLarge);
    if (ranOut || std::strcmp(reason, "read past buffer") == 0) return fail(Failure::Truncated);
    return fail(Failure::Damaged);
  }
  if (ranOut) return fail(Failure::Truncated);
  // The deflate data ends at the byte after its last bit; the bytes read ahead and not used
  // are still in the bit buffer.
  const size_t end = static_cast<size_t>(reader.zbuffer - begin) - static_cast<size_t>(reader.num_bits / 8);
  if (end + kCheckSumBytes > stream.size()) return fail(Failure::Truncated);
  if (end + kCheckSumBytes < stream.size()) return fail(Failure::Damaged);
  out.resize(static_cast<size_t>(reader.zout - reader.zout_start));
  if (ReadBigEndian32(begin + end) != Adler32(out)) return fail(Failure::Damaged);
  return out;
}

uint32_t Adler32(std::string_view data) {
  constexpr uint32_t kModulus = 65521;
  // The most bytes whose sums cannot overflow 32 bits before they are reduced.
  constexpr size_t kRun = 5552;
  uint32_t a = 1, b = 0;
  for (size_t at = 0; at < data.size(); at += kRun) {
    const size_t end = std::min(data.size(), at + kRun);
    for (size_t i = at; i < end; ++i) {
      a += static_cast<unsigned char>(data[i]);
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return b << 16 | a;
}

}  // namespace Deflate
