#include "rules/documents/JsonView.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/FloatReader.h"

namespace {
// The bytes a text holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();
}  // namespace

class JsonViewParser {
 public:
  explicit JsonViewParser(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Document(JsonView& out) {
    // A byte order mark may lead.
    if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
    if (!Value(out, 0)) return false;
    SkipSpace();
    return at_ == end_;
  }

 private:
  void SkipSpace() {
    while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool Literal(const char* word, size_t length) {
    if (static_cast<size_t>(end_ - at_) < length || std::memcmp(at_, word, length) != 0) return false;
    at_ += length;
    return true;
  }

  bool Value(JsonView& out, int depth) {
    SkipSpace();
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"':
        out.kind_ = JsonView::Kind::String;
        return String(out.raw_, out.decoded_, out.escaped_);
      case 't':
        out.kind_ = JsonView::Kind::Boolean;
        out.boolean_ = true;
        return Literal("true", 4);
      case 'f':
        out.kind_ = JsonView::Kind::Boolean;
        return Literal("false", 5);
      case 'n':
        return Literal("null", 4);
      default:
        return Number(out);
    }
  }

  bool Array(JsonView& out, int depth) {
    if (depth > JsonView::kMaxDepth) return false;
    out.kind_ = JsonView::Kind::Array;
    ++at_;
    SkipSpace();
    if (at_ < end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    while (true) {
      if (!Value(out.items_.emplace_back(), depth)) return false;
      SkipSpace();
      if (at_ == end_) return false;
      const char c = *at_++;
      if (c == ']') return true;
      if (c != ',') return false;
    }
  }

  bool Object(JsonView& out, int depth) {
    if (depth > JsonView::kMaxDepth) return false;
    out.kind_ = JsonView::Kind::Object;
    ++at_;
    SkipSpace();
    if (at_ < end_ && *at_ == '}') {
      ++at_;
      return true;
    }
    while (true) {
      SkipSpace();
      if (at_ == end_ || *at_ != '"') return false;
      JsonView& member = out.items_.emplace_back();
      if (!String(member.keyRaw_, member.keyDecoded_, member.keyEscaped_)) return false;
      SkipSpace();
      if (at_ == end_ || *at_++ != ':') return false;
      if (!Value(member, depth)) return false;
      SkipSpace();
      if (at_ == end_) return false;
      const char c = *at_++;
      if (c == '}') return true;
      if (c != ',') return false;
    }
  }

  // At the opening quote. `raw` is the text between the quotes; with escapes, `decoded`
  // holds the text they stand for.
  bool String(std::string_view& raw, std::string& decoded, bool& escaped) {
    const char* begin = ++at_;
    escaped = false;
    while (true) {
      // The common run of plain ASCII.
      while (at_ < end_ && kPlain[static_cast<unsigned char>(*at_)]) ++at_;
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') break;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!Utf8Sequence()) return false;
        continue;
      }
      if (!escaped) decoded.assign(begin, at_);
      escaped = true;
      if (!Escape(decoded)) return false;
      // Whatever follows the escape joins the decoded text.
      const char* run = at_;
      while (at_ < end_ && *at_ != '"' && *at_ != '\\') {
        const auto d = static_cast<unsigned char>(*at_);
        if (d < 0x20) return false;
        if (d >= 0x80) {
          if (!Utf8Sequence()) return false;
        } else {
          ++at_;
        }
      }
      decoded.append(run, at_);
    }
    raw = std::string_view(begin, static_cast<size_t>(at_ - begin));
    ++at_;
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates).
  bool Utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*at_);
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
      more = 1;
    else if (lead == 0xE0)
      more = 2, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC)
      more = 2;
    else if (lead == 0xED)
      more = 2, high = 0x9F;
    else if (lead >= 0xEE && lead <= 0xEF)
      more = 2;
    else if (lead == 0xF0)
      more = 3, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3)
      more = 3;
    else if (lead == 0xF4)
      more = 3, high = 0x8F;
    else
      return false;
    if (end_ - at_ <= more) return false;
    for (int i = 1; i <= more; ++i) {
      const auto c = static_cast<unsigned char>(at_[i]);
      if (c < low || c > high) return false;
      low = 0x80, high = 0xBF;
    }
    at_ += more + 1;
    return true;
  }

  bool Hex4(unsigned& out) {
    if (end_ - at_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *at_++;
      unsigned digit = 0;
      if (c >= '0' && c <= '9')
        digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
      else
        return false;
      out = out * 16 + digit;
    }
    return true;
  }

  // At the backslash.
  bool Escape(std::string& out) {
    ++at_;
    if (at_ == end_) return false;
    const char c = *at_++;
    switch (c) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    unsigned code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a second half alone
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned second = 0;
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
      at_ += 2;
      if (!Hex4(second) || second < 0xDC00 || second > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; integers that fit 64 bits stay integers.
  bool Number(JsonView& out) {
    const char* begin = at_;
    if (at_ < end_ && *at_ == '-') ++at_;
    if (at_ == end_ || !Digit(*at_)) return false;
    if (*at_ == '0') {
      ++at_;
    } else {
      while (at_ < end_ && Digit(*at_)) ++at_;
    }
    bool whole = true;
    if (at_ < end_ && *at_ == '.') {
      whole = false;
      ++at_;
      if (at_ == end_ || !Digit(*at_)) return false;
      while (at_ < end_ && Digit(*at_)) ++at_;
    }
    if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      ++at_;
      if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !Digit(*at_)) return false;
      while (at_ < end_ && Digit(*at_)) ++at_;
    }
    if (whole) {
      const auto [next, ec] = std::from_chars(begin, at_, out.integer_);
      if (ec == std::errc() && next == at_) {
        out.kind_ = JsonView::Kind::Integer;
        return true;
      }
    }
    out.kind_ = JsonView::Kind::Float;
    FloatReader::Double(std::string_view(begin, static_cast<size_t>(at_ - begin)), out.float_);
    return true;
  }

  const char* at_;
  const char* end_;
};

std::optional<JsonView> JsonView::Parse(std::string_view text) {
  JsonView root;
  if (!JsonViewParser(text).Document(root)) return std::nullopt;
  return root;
}

const JsonView* JsonView::Find(std::string_view name) const {
  if (kind_ != Kind::Object) return nullptr;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->key() == name) return &*it;
  }
  return nullptr;
}
