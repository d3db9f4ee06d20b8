#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "rules/share/Base64Url.h"
#include "rules/share/Deflate.h"

// zlib, the reference implementation of the format, reads what we write and writes what we
// read: the browser and the desktop share one codec, and any other reader or writer must agree.
namespace {

std::string ZlibCompress(const std::string& data, int level) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                      reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), level),
            Z_OK);
  out.resize(size);
  return out;
}

bool ZlibDecompress(const std::string& stream, size_t size, std::string& out) {
  out.assign(size + 1, '\0');
  uLongf length = static_cast<uLongf>(out.size());
  const int status =
      uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
                 static_cast<uLong>(stream.size()));
  out.resize(length);
  return status == Z_OK;
}

std::string RandomBytes(size_t n, uint32_t seed, int alphabet) {
  Random::InitState(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(Random::Range(0, alphabet));
  return s;
}

std::string ListLikeText(int places) {
  std::string s = "{\"format\":\"waar-ligt-het-lijst\",\"version\":1,\"world\":\"friesland\",\"places\":[";
  for (int i = 0; i < places; ++i) {
    s += "{\"name\":\"Plaats " + std::to_string(i * 7919 % 1000) +
         "\",\"kind\":\"place\",\"x\":" + std::to_string(i * 0.37) +
         ",\"y\":" + std::to_string(100 - i * 0.21) + ",\"size\":\"M\",\"level\":1},";
  }
  return s + "]}";
}

std::vector<std::string> Inputs() {
  return {"",
          "a",
          "Fryslân",
          std::string(100000, 'x'),
          ListLikeText(1),
          ListLikeText(500),
          RandomBytes(3000, 1, 256),   // incompressible: stored blocks
          RandomBytes(70000, 2, 256),  // more than one stored block holds
          RandomBytes(200000, 3, 4),   // few symbols, long matches, several blocks
          std::string(40000, 'a') + RandomBytes(40000, 4, 256) +
              std::string(40000, 'a')};  // distances near 32 KB
}

}  // namespace

TEST(Deflate, ZlibReadsWhatWeWriteAndWeReadWhatZlibWrites) {
  for (const std::string& data : Inputs()) {
    const std::string ours = Deflate::Compress(data);
    std::string back;
    ASSERT_TRUE(ZlibDecompress(ours, data.size(), back)) << data.size() << " bytes";
    EXPECT_EQ(back, data);
    EXPECT_EQ(Deflate::Decompress(ours, data.size()), data);
    for (int level : {0, 1, 6, 9}) {
      EXPECT_EQ(Deflate::Decompress(ZlibCompress(data, level), data.size()), data)
          << data.size() << " bytes at level " << level;
    }
  }
}

TEST(Deflate, CompressesListsToLessThanAQuarter) {
  // Not a speed goal: a worse codec would make every shared link longer. The fixed codes take
  // about half again as much as zlib's best.
  const std::string text = ListLikeText(500);
  const double ours = static_cast<double>(Deflate::Compress(text).size());
  const double zlib = static_cast<double>(ZlibCompress(text, 9).size());
  EXPECT_LT(ours, zlib * 1.6) << ours << " against " << zlib;
  EXPECT_LT(ours, static_cast<double>(text.size()) / 4);
}

TEST(Deflate, EveryCutOrChangedStreamIsRefused) {
  const std::string data = ListLikeText(20);
  const std::string stream = Deflate::Compress(data);
  for (size_t length = 0; length < stream.size(); ++length) {
    Deflate::Failure failure = Deflate::Failure::None;
    EXPECT_FALSE(Deflate::Decompress(stream.substr(0, length), 1 << 20, &failure)) << length;
    EXPECT_EQ(failure, Deflate::Failure::Truncated) << length;
  }
  // A changed byte breaks a code, the distance rules or the check sum.
  for (size_t at = 0; at < stream.size(); ++at) {
    // The last byte before the check sum ends in bits that no code uses.
    if (at == stream.size() - 5) continue;
    std::string changed = stream;
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    EXPECT_NE(Deflate::Decompress(changed, 1 << 20), data) << at;
  }
  EXPECT_FALSE(Deflate::Decompress(stream + "x", 1 << 20)) << "bytes after the stream";
  Deflate::Failure failure = Deflate::Failure::None;
  EXPECT_FALSE(Deflate::Decompress(std::string("\x78\x9c\x07", 3) + stream.substr(3), 100, &failure))
      << "block type 3";
  EXPECT_EQ(failure, Deflate::Failure::Damaged);
  EXPECT_FALSE(Deflate::Decompress(std::string("\x78\x9d", 2) + stream.substr(2), 1 << 20, &failure));
  EXPECT_EQ(failure, Deflate::Failure::Damaged) << "header check";
}

TEST(Deflate, ReadingStopsAtTheLimitWhateverTheStreamSays) {
  // Ten megabytes of zeros take some ten kilobytes of stream.
  const std::string bomb = ZlibCompress(std::string(10 << 20, '\0'), 9);
  ASSERT_LT(bomb.size(), 20000u);
  Deflate::Failure failure = Deflate::Failure::None;
  EXPECT_FALSE(Deflate::Decompress(bomb, 512 * 1024, &failure));
  EXPECT_EQ(failure, Deflate::Failure::TooLarge);
  EXPECT_FALSE(Deflate::Decompress(ZlibCompress(std::string(101, 'a'), 0), 100, &failure)) << "stored";
  EXPECT_EQ(failure, Deflate::Failure::TooLarge);
  EXPECT_TRUE(Deflate::Decompress(ZlibCompress(std::string(100, 'a'), 6), 100)) << "exactly the limit";
}

TEST(Deflate, Adler32OfKnownTexts) {
  EXPECT_EQ(Deflate::Adler32(""), 1u);
  EXPECT_EQ(Deflate::Adler32("Wikipedia"), 0x11E60398u);
  const std::string big = RandomBytes(100000, 5, 256);
  EXPECT_EQ(Deflate::Adler32(big),
            adler32(1, reinterpret_cast<const Bytef*>(big.data()), static_cast<uInt>(big.size())));
}

TEST(Base64Url, EncodesWithTheUrlSafeAlphabetAndReadsBack) {
  struct Case {
    std::string bytes, text;
  } cases[] = {{"", ""},
               {"f", "Zg"},
               {"fo", "Zm8"},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg"},
               {"\xfb\xff\xbf", "-_-_"},
               {std::string("\0\0", 2), "AAA"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Url::Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Url::Decode(c.text), c.bytes) << c.text;
  }
  EXPECT_EQ(Base64Url::Decode("Zg=="), "f") << "padding is accepted";
  const std::string all = RandomBytes(1000, 6, 256);
  EXPECT_EQ(Base64Url::Decode(Base64Url::Encode(all)), all);
  for (const char* broken : {"Z", "Zm9vY", "Zm+v", "Zm/v", "Zm9 v", "Zm9v%41"})
    EXPECT_FALSE(Base64Url::Decode(broken)) << broken;
}
