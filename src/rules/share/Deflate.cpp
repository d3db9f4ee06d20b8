#include "rules/share/Deflate.h"

#include <algorithm>
#include <array>
#include <queue>
#include <utility>
#include <vector>

#include "rules/share/DeflateTables.h"

namespace Deflate {
namespace {
using namespace Tables;

class BitWriter {
 public:
  // The low `count` bits, first bit first.
  void Put(uint32_t bits, int count) {
    buffer_ |= static_cast<uint64_t>(bits) << count_;
    count_ += count;
    while (count_ >= 8) {
      out_.push_back(static_cast<char>(buffer_ & 0xFF));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  // Huffman codes go most significant bit first.
  void PutCode(uint16_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Put(reversed, length);
  }
  void Align() {
    if (count_ > 0) Put(0, 8 - count_);
  }
  void PutBytes(std::string_view bytes) { out_.append(bytes); }
  std::string& Out() { return out_; }

 private:
  std::string out_;
  uint64_t buffer_ = 0;
  int count_ = 0;
};

// A literal byte (distance 0) or a match of `value` bytes `distance` back.
struct Symbol {
  uint16_t value;
  uint16_t distance;
};

// Greedy matching with one step of lazy evaluation over hash chains of three bytes.
class Matcher {
 public:
  explicit Matcher(std::string_view data) : data_(data), head_(1u << 15, -1), previous_(kWindow, -1) {}

  std::vector<Symbol> Symbols() {
    std::vector<Symbol> symbols;
    const size_t n = data_.size();
    size_t i = 0;
    while (i < n) {
      size_t distance = 0;
      const size_t length = Longest(i, distance);
      if (length < kMinMatch) {
        symbols.push_back({static_cast<uint8_t>(data_[i]), 0});
        ++i;
        continue;
      }
      if (length < 32 && i + 1 < n) {
        size_t later = 0;
        if (Longest(i + 1, later) > length) {
          symbols.push_back({static_cast<uint8_t>(data_[i]), 0});
          ++i;
          continue;
        }
      }
      symbols.push_back({static_cast<uint16_t>(length), static_cast<uint16_t>(distance)});
      i += length;
    }
    return symbols;
  }

 private:
  size_t Hash(size_t i) const {
    const auto b = [&](size_t k) { return static_cast<size_t>(static_cast<unsigned char>(data_[k])); };
    return ((b(i) << 10) ^ (b(i + 1) << 5) ^ b(i + 2)) & 0x7FFF;
  }

  // Every position before `end` that has three bytes is in its chain.
  void InsertUpTo(size_t end) {
    for (; inserted_ < end; ++inserted_) {
      if (inserted_ + kMinMatch > data_.size()) continue;
      const size_t h = Hash(inserted_);
      previous_[inserted_ % kWindow] = head_[h];
      head_[h] = static_cast<int32_t>(inserted_);
    }
  }

  // The longest earlier match of the bytes at `at`; 0 when there is none worth its codes.
  size_t Longest(size_t at, size_t& distance) {
    InsertUpTo(at);
    if (at + kMinMatch > data_.size()) return 0;
    const size_t limit = std::min(kMaxMatch, data_.size() - at);
    size_t best = 0;
    int chain = 128;
    for (int32_t candidate = head_[Hash(at)]; candidate >= 0 && chain-- > 0;) {
      const auto from = static_cast<size_t>(candidate);
      if (at - from > kWindow) break;
      if (data_[from + best] == data_[at + best]) {
        size_t length = 0;
        while (length < limit && data_[from + length] == data_[at + length]) ++length;
        if (length > best) {
          best = length;
          distance = at - from;
          if (length == limit) break;
        }
      }
      const int32_t next = previous_[from % kWindow];
      // A slot reused by a newer position ends the chain.
      if (next >= candidate) break;
      candidate = next;
    }
    // Three bytes far back cost more than three literals.
    if (best == kMinMatch && distance > 4096) return 0;
    return best;
  }

  std::string_view data_;
  std::vector<int32_t> head_;
  std::vector<int32_t> previous_;
  size_t inserted_ = 0;
};

// Huffman code lengths of at most `limit` bits for the frequencies; symbols that never occur
// get none. At least two symbols must occur, so that every code is complete.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> frequencies, int limit) {
  const size_t n = frequencies.size();
  for (;;) {
    struct Node {
      uint64_t weight;
      int left, right;  // -1 for a leaf
      int symbol;
    };
    std::vector<Node> nodes;
    using Entry = std::pair<uint64_t, int>;  // weight, node; ties go to the older node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (size_t s = 0; s < n; ++s) {
      if (frequencies[s] == 0) continue;
      nodes.push_back({frequencies[s], -1, -1, static_cast<int>(s)});
      queue.push({frequencies[s], static_cast<int>(nodes.size() - 1)});
    }
    while (queue.size() > 1) {
      const Entry a = queue.top();
      queue.pop();
      const Entry b = queue.top();
      queue.pop();
      nodes.push_back({a.first + b.first, a.second, b.second, -1});
      queue.push({a.first + b.first, static_cast<int>(nodes.size() - 1)});
    }
    std::vector<uint8_t> lengths(n, 0);
    int deepest = 0;
    std::vector<std::pair<int, int>> todo = {{static_cast<int>(nodes.size() - 1), 0}};
    while (!todo.empty()) {
      const auto [index, depth] = todo.back();
      todo.pop_back();
      const Node& node = nodes[static_cast<size_t>(index)];
      if (node.left < 0) {
        lengths[static_cast<size_t>(node.symbol)] = static_cast<uint8_t>(depth);
        deepest = std::max(deepest, depth);
      } else {
        todo.push_back({node.left, depth + 1});
        todo.push_back({node.right, depth + 1});
      }
    }
    if (deepest <= limit) return lengths;
    // Flatter frequencies give a shallower tree; all equal give the shallowest.
    for (uint32_t& f : frequencies) {
      if (f > 0) f = (f + 1) / 2;
    }
  }
}

// The canonical codes of RFC 1951, 3.2.2.
std::vector<uint16_t> CanonicalCodes(const std::vector<uint8_t>& lengths) {
  std::array<uint16_t, kMaxBits + 2> count{};
  for (uint8_t l : lengths) {
    if (l > 0) ++count[l];
  }
  std::array<uint16_t, kMaxBits + 2> next{};
  uint16_t code = 0;
  for (int bits = 1; bits <= kMaxBits; ++bits) {
    code = static_cast<uint16_t>((code + count[static_cast<size_t>(bits - 1)]) << 1);
    next[static_cast<size_t>(bits)] = code;
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s] > 0) codes[s] = next[lengths[s]]++;
  }
  return codes;
}

struct Code {
  std::vector<uint8_t> lengths;
  std::vector<uint16_t> codes;
};

Code MakeCode(std::vector<uint8_t> lengths) {
  Code code;
  code.codes = CanonicalCodes(lengths);
  code.lengths = std::move(lengths);
  return code;
}

const Code& FixedLiterals() {
  static const Code code = [] {
    std::vector<uint8_t> lengths(288);
    for (size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    return MakeCode(lengths);
  }();
  return code;
}

const Code& FixedDistances() {
  static const Code code = MakeCode(std::vector<uint8_t>(32, 5));
  return code;
}

// A frequency table with at least two symbols in use.
void AtLeastTwo(std::vector<uint32_t>& frequencies) {
  size_t used = 0;
  for (uint32_t f : frequencies) used += f > 0;
  for (size_t s = 0; used < 2 && s < frequencies.size(); ++s) {
    if (frequencies[s] == 0) {
      frequencies[s] = 1;
      ++used;
    }
  }
}

// One entry of the run-length coded code lengths: a symbol 0..18 and its extra bits.
struct LengthToken {
  uint8_t symbol;
  uint8_t extra;
  uint8_t extraBits;
};

std::vector<LengthToken> RunLengths(const std::vector<uint8_t>& lengths) {
  std::vector<LengthToken> tokens;
  size_t i = 0;
  while (i < lengths.size()) {
    const uint8_t value = lengths[i];
    size_t run = 1;
    while (i + run < lengths.size() && lengths[i + run] == value) ++run;
    i += run;
    if (value == 0) {
      while (run >= 11) {
        const size_t r = std::min<size_t>(run, 138);
        tokens.push_back({18, static_cast<uint8_t>(r - 11), 7});
        run -= r;
      }
      if (run >= 3) {
        tokens.push_back({17, static_cast<uint8_t>(run - 3), 3});
        run = 0;
      }
    } else {
      tokens.push_back({value, 0, 0});
      --run;
      while (run >= 3) {
        const size_t r = std::min<size_t>(run, 6);
        tokens.push_back({16, static_cast<uint8_t>(r - 3), 2});
        run -= r;
      }
    }
    for (; run > 0; --run) tokens.push_back({value, 0, 0});
  }
  return tokens;
}

class BlockWriter {
 public:
  BlockWriter(BitWriter& out, const std::vector<Symbol>& symbols, size_t first, size_t last)
      : out_(out), symbols_(symbols), first_(first), last_(last) {}

  // The block in whichever form takes the fewest bits; `raw` holds the bytes it stands for.
  void Write(std::string_view raw, bool final) {
    std::vector<uint32_t> literals(kLiteralCodes, 0), distances(kDistanceCodes, 0);
    uint64_t extraBits = 0;
    for (size_t i = first_; i < last_; ++i) {
      const Symbol& s = symbols_[i];
      if (s.distance == 0) {
        ++literals[s.value];
      } else {
        const int lc = LengthCode(s.value);
        const int dc = DistanceCode(s.distance);
        ++literals[static_cast<size_t>(257 + lc)];
        ++distances[static_cast<size_t>(dc)];
        extraBits += kLengthExtra[lc] + kDistanceExtra[dc];
      }
    }
    literals[kEndOfBlock] = 1;
    AtLeastTwo(literals);
    AtLeastTwo(distances);
    const Code dynLiterals = MakeCode(CodeLengths(literals, kMaxBits));
    const Code dynDistances = MakeCode(CodeLengths(distances, kMaxBits));
    Header header = MakeHeader(dynLiterals.lengths, dynDistances.lengths);

    const uint64_t dynamicBits =
        3 + header.bits + Cost(literals, dynLiterals) + Cost(distances, dynDistances) + extraBits;
    const uint64_t fixedBits =
        3 + Cost(literals, FixedLiterals()) + Cost(distances, FixedDistances()) + extraBits;
    const uint64_t storedBits = 3 + 7 + (raw.size() / 65535 + 1) * 32 + raw.size() * 8;

    if (storedBits < dynamicBits && storedBits < fixedBits) {
      WriteStored(raw, final);
    } else if (fixedBits <= dynamicBits) {
      out_.Put(final ? 1 : 0, 1);
      out_.Put(1, 2);
      WriteSymbols(FixedLiterals(), FixedDistances());
    } else {
      out_.Put(final ? 1 : 0, 1);
      out_.Put(2, 2);
      WriteHeader(header);
      WriteSymbols(dynLiterals, dynDistances);
    }
  }

 private:
  struct Header {
    size_t literalCount = 0;
    size_t distanceCount = 0;
    size_t lengthCodeCount = 0;
    std::vector<LengthToken> tokens;
    Code lengthCode;
    uint64_t bits = 0;
  };

  static uint64_t Cost(const std::vector<uint32_t>& frequencies, const Code& code) {
    uint64_t bits = 0;
    for (size_t s = 0; s < frequencies.size(); ++s) bits += uint64_t{frequencies[s]} * code.lengths[s];
    return bits;
  }

  static Header MakeHeader(const std::vector<uint8_t>& literals, const std::vector<uint8_t>& distances) {
    Header h;
    h.literalCount = kLiteralCodes;
    while (h.literalCount > 257 && literals[h.literalCount - 1] == 0) --h.literalCount;
    h.distanceCount = kDistanceCodes;
    while (h.distanceCount > 1 && distances[h.distanceCount - 1] == 0) --h.distanceCount;
    std::vector<uint8_t> all(literals.begin(), literals.begin() + static_cast<ptrdiff_t>(h.literalCount));
    all.insert(all.end(), distances.begin(), distances.begin() + static_cast<ptrdiff_t>(h.distanceCount));
    h.tokens = RunLengths(all);
    std::vector<uint32_t> frequencies(kCodeLengthCodes, 0);
    for (const LengthToken& t : h.tokens) ++frequencies[t.symbol];
    AtLeastTwo(frequencies);
    h.lengthCode = MakeCode(CodeLengths(frequencies, 7));
    h.lengthCodeCount = kCodeLengthCodes;
    while (h.lengthCodeCount > 4 && h.lengthCode.lengths[kCodeLengthOrder[h.lengthCodeCount - 1]] == 0)
      --h.lengthCodeCount;
    h.bits = 5 + 5 + 4 + 3 * h.lengthCodeCount;
    for (const LengthToken& t : h.tokens) h.bits += h.lengthCode.lengths[t.symbol] + t.extraBits;
    return h;
  }

  void WriteHeader(const Header& h) {
    out_.Put(static_cast<uint32_t>(h.literalCount - 257), 5);
    out_.Put(static_cast<uint32_t>(h.distanceCount - 1), 5);
    out_.Put(static_cast<uint32_t>(h.lengthCodeCount - 4), 4);
    for (size_t i = 0; i < h.lengthCodeCount; ++i) out_.Put(h.lengthCode.lengths[kCodeLengthOrder[i]], 3);
    for (const LengthToken& t : h.tokens) {
      out_.PutCode(h.lengthCode.codes[t.symbol], h.lengthCode.lengths[t.symbol]);
      if (t.extraBits > 0) out_.Put(t.extra, t.extraBits);
    }
  }

  void WriteSymbols(const Code& literals, const Code& distances) {
    for (size_t i = first_; i < last_; ++i) {
      const Symbol& s = symbols_[i];
      if (s.distance == 0) {
        out_.PutCode(literals.codes[s.value], literals.lengths[s.value]);
        continue;
      }
      const int lc = LengthCode(s.value);
      const auto ls = static_cast<size_t>(257 + lc);
      out_.PutCode(literals.codes[ls], literals.lengths[ls]);
      out_.Put(static_cast<uint32_t>(s.value - kLengthBase[lc]), kLengthExtra[lc]);
      const int dc = DistanceCode(s.distance);
      out_.PutCode(distances.codes[static_cast<size_t>(dc)], distances.lengths[static_cast<size_t>(dc)]);
      out_.Put(static_cast<uint32_t>(s.distance - kDistanceBase[dc]), kDistanceExtra[dc]);
    }
    out_.PutCode(literals.codes[kEndOfBlock], literals.lengths[kEndOfBlock]);
  }

  void WriteStored(std::string_view raw, bool final) {
    // Stored blocks hold at most 65535 bytes each; an empty one still says it is the last.
    do {
      const size_t size = std::min<size_t>(raw.size(), 65535);
      const bool last = final && size == raw.size();
      out_.Put(last ? 1 : 0, 1);
      out_.Put(0, 2);
      out_.Align();
      out_.Put(static_cast<uint32_t>(size), 16);
      out_.Put(static_cast<uint32_t>(~size & 0xFFFF), 16);
      out_.PutBytes(raw.substr(0, size));
      raw.remove_prefix(size);
    } while (!raw.empty());
  }

  BitWriter& out_;
  const std::vector<Symbol>& symbols_;
  size_t first_, last_;
};

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

uint32_t Adler32(std::string_view data) {
  constexpr uint32_t kModulus = 65521;
  uint32_t a = 1, b = 0;
  while (!data.empty()) {
    // The largest run whose sums cannot overflow 32 bits before the modulus is taken.
    const size_t run = std::min<size_t>(data.size(), 5552);
    for (size_t i = 0; i < run; ++i) {
      a += static_cast<unsigned char>(data[i]);
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
    data.remove_prefix(run);
  }
  return (b << 16) | a;
}

std::string Compress(std::string_view data) {
  BitWriter out;
  // Deflate with a 32 KB window; (0x78 << 8 | 0x9C) is a multiple of 31, as the header needs.
  out.Put(0x78, 8);
  out.Put(0x9C, 8);
  const std::vector<Symbol> symbols = Matcher(data).Symbols();
  if (symbols.empty()) {
    BlockWriter(out, symbols, 0, 0).Write({}, true);
  }
  size_t offset = 0;
  for (size_t first = 0; first < symbols.size(); first += kBlockSymbols) {
    const size_t last = std::min(symbols.size(), first + kBlockSymbols);
    size_t bytes = 0;
    for (size_t i = first; i < last; ++i) bytes += symbols[i].distance == 0 ? 1 : symbols[i].value;
    BlockWriter(out, symbols, first, last).Write(data.substr(offset, bytes), last == symbols.size());
    offset += bytes;
  }
  out.Align();
  std::string stream = std::move(out.Out());
  PutBigEndian(stream, Adler32(data));
  return stream;
}

}  // namespace Deflate
