#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The zlib stream format (RFC 1950 around RFC 1951 deflate), written and read by the same
// library code (stb's zlib writer and reader, header-only, so the browser build compiles it
// too) in the desktop and the browser builds: both make and open the same links. Any
// conforming zlib stream reads, whoever wrote it; what is written is read by any conforming
// reader.
namespace Deflate {

// Deflated with the fixed Huffman codes (or stored, when that is shorter), wrapped with the
// zlib header and the Adler-32 of the data.
std::string Compress(std::string_view data);

enum class Failure {
  None,
  Truncated,  // the stream stops before its end
  Damaged,    // not a zlib stream, a broken code, a distance before the start, a wrong check sum
  TooLarge,   // the data would grow past the limit given
};

// The data of a zlib stream; nothing, with the reason, when the stream is incomplete, broken,
// followed by other bytes or would give more than `maxSize` bytes. Reading stops as soon as
// the limit is passed, so no input makes it hold more than `maxSize` bytes.
std::optional<std::string> Decompress(std::string_view stream, size_t maxSize, Failure* failure = nullptr);

uint32_t Adler32(std::string_view data);

}  // namespace Deflate
