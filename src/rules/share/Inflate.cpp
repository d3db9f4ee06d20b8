// The reading half of Deflate.h.
#include <array>
#include <vector>

#include "rules/share/Deflate.h"
#include "rules/share/DeflateTables.h"

namespace Deflate {
namespace {
using namespace Tables;

class BitReader {
 public:
  explicit BitReader(std::string_view in) : in_(in) {}

  // The next `count` bits, first bit lowest; 0 once the input has run out (Truncated() says so).
  uint32_t Bits(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= Bit() << i;
    return value;
  }
  uint32_t Bit() {
    if (bit_ == 8) {
      if (pos_ >= in_.size()) {
        truncated_ = true;
        return 0;
      }
      byte_ = static_cast<unsigned char>(in_[pos_++]);
      bit_ = 0;
    }
    return (byte_ >> bit_++) & 1u;
  }
  // Drops the rest of the current byte.
  void Align() { bit_ = 8; }
  // Whole bytes at the current byte boundary; false when there are too few.
  bool Bytes(size_t count, std::string_view& out) {
    if (in_.size() - pos_ < count) {
      truncated_ = true;
      return false;
    }
    out = in_.substr(pos_, count);
    pos_ += count;
    return true;
  }
  size_t Position() const { return pos_; }
  bool Truncated() const { return truncated_; }

 private:
  std::string_view in_;
  size_t pos_ = 0;
  unsigned byte_ = 0;
  int bit_ = 8;
  bool truncated_ = false;
};

// A canonical code as counts per length and symbols in code order.
struct Decoder {
  std::array<uint16_t, kMaxBits + 1> count{};
  std::vector<uint16_t> symbols;

  // < 0: more codes than the lengths allow; > 0: codes left unused; 0: complete.
  int Build(const uint8_t* lengths, size_t n) {
    count.fill(0);
    for (size_t s = 0; s < n; ++s) ++count[lengths[s]];
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
      left = (left << 1) - count[static_cast<size_t>(len)];
      if (left < 0) return left;
    }
    std::array<uint16_t, kMaxBits + 2> offsets{};
    for (int len = 1; len <= kMaxBits; ++len)
      offsets[static_cast<size_t>(len + 1)] =
          offsets[static_cast<size_t>(len)] + count[static_cast<size_t>(len)];
    symbols.assign(n, 0);
    for (size_t s = 0; s < n; ++s) {
      if (lengths[s] != 0) symbols[offsets[lengths[s]]++] = static_cast<uint16_t>(s);
    }
    return left;
  }

  // A code with unused parts is allowed only when it has at most one symbol, of one bit
  // (RFC 1951, 3.2.7; a block that uses no distance has none at all).
  bool Usable(int built, size_t n) const {
    return built == 0 || (built > 0 && n == size_t{count[0]} + count[1]);
  }

  // The next symbol, or -1 for a code the table does not hold.
  int Decode(BitReader& in) const {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      code |= static_cast<int>(in.Bit());
      const int n = count[static_cast<size_t>(len)];
      if (code - n < first) return symbols[static_cast<size_t>(index + (code - first))];
      index += n;
      first = (first + n) << 1;
      code <<= 1;
      if (in.Truncated()) return -1;
    }
    return -1;
  }
};

class Inflater {
 public:
  Inflater(std::string_view in, size_t maxSize) : in_(in), max_(maxSize) {}

  Failure Run() {
    bool final = false;
    while (!final) {
      final = in_.Bits(1) != 0;
      const uint32_t type = in_.Bits(2);
      Failure f = Failure::None;
      if (in_.Truncated()) return Failure::Truncated;
      switch (type) {
        case 0:
          f = Stored();
          break;
        case 1:
          f = Codes(FixedLiteralDecoder(), FixedDistanceDecoder());
          break;
        case 2:
          f = Dynamic();
          break;
        default:
          return Failure::Damaged;
      }
      if (f != Failure::None) return f;
    }
    in_.Align();
    return Failure::None;
  }

  std::string& Out() { return out_; }
  size_t End() const { return in_.Position(); }

 private:
  Failure Stored() {
    in_.Align();
    std::string_view header;
    if (!in_.Bytes(4, header)) return Failure::Truncated;
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(header[i])); };
    const uint32_t size = byte(0) | byte(1) << 8;
    const uint32_t check = byte(2) | byte(3) << 8;
    if ((size ^ 0xFFFF) != check) return Failure::Damaged;
    if (out_.size() + size > max_) return Failure::TooLarge;
    std::string_view bytes;
    if (!in_.Bytes(size, bytes)) return Failure::Truncated;
    out_.append(bytes);
    return Failure::None;
  }

  Failure Dynamic() {
    const size_t literalCount = in_.Bits(5) + 257;
    const size_t distanceCount = in_.Bits(5) + 1;
    const size_t lengthCodeCount = in_.Bits(4) + 4;
    if (in_.Truncated()) return Failure::Truncated;
    if (literalCount > kLiteralCodes || distanceCount > kDistanceCodes) return Failure::Damaged;
    std::array<uint8_t, kCodeLengthCodes> codeLengths{};
    for (size_t i = 0; i < lengthCodeCount; ++i)
      codeLengths[kCodeLengthOrder[i]] = static_cast<uint8_t>(in_.Bits(3));
    if (in_.Truncated()) return Failure::Truncated;
    Decoder lengthDecoder;
    if (lengthDecoder.Build(codeLengths.data(), kCodeLengthCodes) != 0) return Failure::Damaged;

    std::array<uint8_t, kLiteralCodes + kDistanceCodes> lengths{};
    size_t index = 0;
    while (index < literalCount + distanceCount) {
      const int symbol = lengthDecoder.Decode(in_);
      if (symbol < 0) return in_.Truncated() ? Failure::Truncated : Failure::Damaged;
      if (symbol < 16) {
        lengths[index++] = static_cast<uint8_t>(symbol);
        continue;
      }
      uint8_t value = 0;
      size_t repeat = 0;
      if (symbol == 16) {
        if (index == 0) return Failure::Damaged;
        value = lengths[index - 1];
        repeat = 3 + in_.Bits(2);
      } else if (symbol == 17) {
        repeat = 3 + in_.Bits(3);
      } else {
        repeat = 11 + in_.Bits(7);
      }
      if (in_.Truncated()) return Failure::Truncated;
      if (index + repeat > literalCount + distanceCount) return Failure::Damaged;
      for (; repeat > 0; --repeat) lengths[index++] = value;
    }
    if (lengths[kEndOfBlock] == 0) return Failure::Damaged;
    Decoder literals, distances;
    if (!literals.Usable(literals.Build(lengths.data(), literalCount), literalCount)) return Failure::Damaged;
    if (!distances.Usable(distances.Build(lengths.data() + literalCount, distanceCount), distanceCount))
      return Failure::Damaged;
    return Codes(literals, distances);
  }

  Failure Codes(const Decoder& literals, const Decoder& distances) {
    for (;;) {
      const int symbol = literals.Decode(in_);
      if (symbol < 0) return in_.Truncated() ? Failure::Truncated : Failure::Damaged;
      if (symbol == kEndOfBlock) return Failure::None;
      if (symbol < 256) {
        if (out_.size() >= max_) return Failure::TooLarge;
        out_.push_back(static_cast<char>(symbol));
        continue;
      }
      const int lc = symbol - 257;
      if (lc >= 29) return Failure::Damaged;
      const size_t length = kLengthBase[lc] + in_.Bits(kLengthExtra[lc]);
      const int dc = distances.Decode(in_);
      if (dc < 0) return in_.Truncated() ? Failure::Truncated : Failure::Damaged;
      if (dc >= 30) return Failure::Damaged;
      const size_t distance = kDistanceBase[dc] + in_.Bits(kDistanceExtra[dc]);
      if (in_.Truncated()) return Failure::Truncated;
      if (distance > out_.size()) return Failure::Damaged;
      if (out_.size() + length > max_) return Failure::TooLarge;
      // Byte by byte: a match may overlap what it writes.
      const size_t from = out_.size() - distance;
      for (size_t k = 0; k < length; ++k) out_.push_back(out_[from + k]);
    }
  }

  static const Decoder& FixedLiteralDecoder() {
    static const Decoder decoder = [] {
      Decoder d;
      std::array<uint8_t, 288> lengths{};
      for (size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
      d.Build(lengths.data(), lengths.size());
      return d;
    }();
    return decoder;
  }

  static const Decoder& FixedDistanceDecoder() {
    static const Decoder decoder = [] {
      Decoder d;
      std::array<uint8_t, 32> lengths{};
      lengths.fill(5);
      d.Build(lengths.data(), lengths.size());
      return d;
    }();
    return decoder;
  }

  BitReader in_;
  size_t max_;
  std::string out_;
};

}  // namespace

std::optional<std::string> Decompress(std::string_view stream, size_t maxSize, Failure* failure) {
  const auto fail = [&](Failure f) -> std::optional<std::string> {
    if (failure) *failure = f;
    return std::nullopt;
  };
  if (stream.size() < 2) return fail(Failure::Truncated);
  const auto cmf = static_cast<unsigned char>(stream[0]);
  const auto flg = static_cast<unsigned char>(stream[1]);
  // Deflate, a window of at most 32 KB, a valid check, no preset dictionary.
  if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20) != 0)
    return fail(Failure::Damaged);
  Inflater inflater(stream.substr(2), maxSize);
  if (const Failure f = inflater.Run(); f != Failure::None) return fail(f);
  const size_t end = 2 + inflater.End();
  if (stream.size() < end + 4) return fail(Failure::Truncated);
  uint32_t sum = 0;
  for (size_t i = 0; i < 4; ++i) sum = (sum << 8) | static_cast<unsigned char>(stream[end + i]);
  if (sum != Adler32(inflater.Out()) || stream.size() != end + 4) return fail(Failure::Damaged);
  if (failure) *failure = Failure::None;
  return std::move(inflater.Out());
}

}  // namespace Deflate
