#include "engine/ui/RichText.h"

#include "engine/core/Text.h"

namespace UI {
namespace {
struct NamedColor {
  const char* name;
  Color color;
};
// The engine's standard colours under their own names, and a few common others.
constexpr NamedColor kNamed[] = {
    {"white", Color::white()},
    {"black", Color::black()},
    {"red", Color::red()},
    {"green", Color::green()},
    {"blue", Color::blue()},
    {"yellow", Color::yellow()},
    {"grey", Color::grey()},
    {"gray", Color::grey()},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", Color::FromRgb(0xFFA500)},
    {"purple", Color::FromRgb(0x800080)},
    {"brown", Color::FromRgb(0xA52A2A)},
    {"lime", Color::FromRgb(0x00FF00)},
    {"navy", Color::FromRgb(0x000080)},
    {"silver", Color::FromRgb(0xC0C0C0)},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool RichText::TryParseColor(std::string_view value, Color& out) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = Hex(hex[i]), lo = Hex(hex[i + 1]);
      if (hi < 0 || lo < 0) return false;
      bytes[i / 2] = static_cast<unsigned>(hi * 16 + lo);
    }
    out = {static_cast<float>(bytes[0]) / 255, static_cast<float>(bytes[1]) / 255,
           static_cast<float>(bytes[2]) / 255, static_cast<float>(bytes[3]) / 255};
    return true;
  }
  for (const NamedColor& n : kNamed) {
    if (Text::EqualsIgnoreCase(value, n.name)) {
      out = n.color;
      return true;
    }
  }
  return false;
}

void RichText::Append(std::string_view text) {
  if (text.empty()) return;
  bool bold = false, hasColor = false;
  Color color;
  for (const Open& o : stack_) {
    if (o.isColor) {
      hasColor = true;
      color = o.color;  // the innermost colour wins
    } else {
      bold = true;
    }
  }
  const size_t offset = plain_.size();
  plain_.append(text);
  Span* last = spans_.empty() ? nullptr : &spans_.back();
  if (last && last->offset + last->length == offset && last->bold == bold && last->hasColor == hasColor &&
      (!hasColor || last->color == color)) {
    last->length += text.size();
  } else {
    spans_.push_back({offset, text.size(), bold, hasColor, color});
  }
}

void RichText::Parse(std::string_view markup) {
  plain_.clear();
  spans_.clear();
  stack_.clear();
  size_t i = 0;
  while (i < markup.size()) {
    const size_t lt = markup.find('<', i);
    if (lt == std::string_view::npos) {
      Append(markup.substr(i));
      break;
    }
    Append(markup.substr(i, lt - i));
    const size_t gt = markup.find('>', lt + 1);
    if (gt == std::string_view::npos) {
      Append(markup.substr(lt));
      break;
    }
    const std::string_view tag = markup.substr(lt + 1, gt - lt - 1);
    bool understood = false;
    if (Text::EqualsIgnoreCase(tag, "b")) {
      stack_.push_back({false, {}});
      understood = true;
    } else if (tag.size() > 6 && Text::EqualsIgnoreCase(tag.substr(0, 6), "color=")) {
      Color c;
      if (TryParseColor(tag.substr(6), c)) {
        stack_.push_back({true, c});
        understood = true;
      }
    } else if (Text::EqualsIgnoreCase(tag, "/b") || Text::EqualsIgnoreCase(tag, "/color")) {
      const bool isColor = tag.size() > 2;
      for (size_t k = stack_.size(); k-- > 0;) {
        if (stack_[k].isColor == isColor) {
          stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(k));
          understood = true;
          break;
        }
      }
    }
    if (understood) {
      i = gt + 1;
    } else {
      // Shown as written; scanning goes on after the '<' so a real tag inside still counts.
      Append(markup.substr(lt, 1));
      i = lt + 1;
    }
  }
}

}  // namespace UI
