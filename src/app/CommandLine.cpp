#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/FloatReader.h"
#include "rules/level/Levels.h"

namespace CommandLine {
namespace {

constexpr int kMaxSurfaceSide = 16384;

bool ParseUnsigned(const std::string& text, uint64_t max, uint64_t& out) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out <= max;
}

bool ParsePositiveSeconds(const std::string& text, float& out) {
  if (text.empty()) return false;
  float value = 0;
  if (FloatReader::Float(text, value).length != text.size() || !std::isfinite(value) || value <= 0)
    return false;
  out = value;
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  uint64_t w = 0, h = 0;
  if (!ParseUnsigned(text.substr(0, x), kMaxSurfaceSide, w) ||
      !ParseUnsigned(text.substr(x + 1), kMaxSurfaceSide, h))
    return false;
  if (w == 0 || h == 0) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

CommandLineResult Fail(std::string message) {
  CommandLineResult result;
  result.outcome = CommandLineResult::Outcome::Error;
  result.message = std::move(message);
  return result;
}

}  // namespace

CommandLineResult Parse(const std::vector<std::string>& args) {
  CommandLineResult result;
  AppOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    const bool takesValue = name == "--data-dir" || name == "--seed" || name == "--fixed-dt" ||
                            name == "--frames" || name == "--screenshot" || name == "--size" ||
                            name == "--level" || name == "--renderer" || name == "--today" ||
                            name == "--link-address";
    if (!takesValue) {
      if (inlineValue) return Fail("de optie " + name + " neemt geen waarde");
      if (name == "--help" || name == "-h") {
        result.outcome = CommandLineResult::Outcome::Help;
        return result;
      }
      if (name == "--headless") {
        o.headless = true;
        continue;
      }
      if (name == "--edit") {
        o.edit = true;
        continue;
      }
      if (name == "--verbose") {
        o.verbose = true;
        continue;
      }
      if (name.rfind("-", 0) == 0) return Fail("onbekende optie " + name);
      return Fail("onverwacht argument '" + name + "'");
    }

    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Fail("de optie " + name + " mist een waarde");
    }

    if (name == "--data-dir") {
      if (value.empty()) return Fail("--data-dir vraagt een map");
      o.dataDir = value;
    } else if (name == "--seed") {
      uint64_t seed = 0;
      if (!ParseUnsigned(value, UINT32_MAX, seed))
        return Fail("--seed vraagt een geheel getal van 0 tot 4294967295, niet '" + value + "'");
      o.seed = static_cast<uint32_t>(seed);
    } else if (name == "--fixed-dt") {
      if (!ParsePositiveSeconds(value, o.fixedDt))
        return Fail("--fixed-dt vraagt een positief aantal seconden (bijvoorbeeld 0.016), niet '" + value +
                    "'");
    } else if (name == "--frames") {
      uint64_t frames = 0;
      if (!ParseUnsigned(value, INT32_MAX, frames) || frames == 0)
        return Fail("--frames vraagt een positief geheel getal, niet '" + value + "'");
      o.frames = static_cast<int>(frames);
    } else if (name == "--screenshot") {
      if (value.empty()) return Fail("--screenshot vraagt een bestandsnaam");
      o.screenshot = value;
    } else if (name == "--level") {
      const std::optional<LevelId> level = LevelId::Parse(value);
      if (!level) return Fail("--level vraagt WERELD,LEVEL, bijvoorbeeld 3,1, niet '" + value + "'");
      if (!Levels::Find(*level))
        return Fail("--level " + value +
                    ": dat level bestaat niet (wereld 1 heeft levels 1 en 2, de werelden 2 tot " +
                    std::to_string(Levels::GetNumWorlds()) + " levels 1 tot 5)");
      o.level = level;
    } else if (name == "--renderer") {
      if (value != "auto" && value != "gpu" && value != "software")
        return Fail("--renderer vraagt auto, gpu of software, niet '" + value + "'");
      o.renderer = value;
    } else if (name == "--today") {
      o.today = CalendarDay::Parse(value);
      if (!o.today)
        return Fail("--today vraagt een datum JJJJ-MM-DD, bijvoorbeeld 2025-03-14, niet '" + value + "'");
    } else if (name == "--link-address") {
      if (value.rfind("https://", 0) != 0 && value.rfind("http://", 0) != 0)
        return Fail(
            "--link-address vraagt het adres van het spel in de browser, bijvoorbeeld "
            "https://school.example/topo/, niet '" +
            value + "'");
      o.linkAddress = value.substr(0, value.find('#'));
    } else if (name == "--size") {
      if (!ParseSize(value, o.width, o.height))
        return Fail("--size vraagt BREEDTExHOOGTE in pixels (1 tot 16384), bijvoorbeeld 540x960, niet '" +
                    value + "'");
    }
  }
  if (o.edit && !o.level)
    return Fail("--edit vraagt ook --level WERELD,LEVEL, bijvoorbeeld --level 3,1 --edit");
  return result;
}

std::string HelpText() {
  return "Gebruik: waarligt [opties]\n"
         "Waar ligt het? - de topografiequiz van Nederland.\n"
         "\n"
         "Opties:\n"
         "  --help               deze hulp tonen\n"
         "  --data-dir MAP       voorkeuren en scores in MAP bewaren\n"
         "  --seed N             vaste startwaarde voor het toeval (0 tot 4294967295)\n"
         "  --fixed-dt S         elk beeld gaat de speltijd S seconden vooruit\n"
         "  --frames N           stoppen na N beelden\n"
         "  --screenshot BESTAND na het laatste beeld een PNG-schermafdruk bewaren\n"
         "  --headless           zonder venster en geluid tekenen (buiten beeld)\n"
         "  --size BxH           venster- of beeldgrootte in pixels, bijvoorbeeld 540x960\n"
         "  --level W,L          meteen level L van wereld W spelen, bijvoorbeeld 3,1\n"
         "  --renderer R         tekenen met de grafische kaart (gpu), de processor (software)\n"
         "                       of wat hier het snelst is (auto, de standaard; ook via WL_RENDERER)\n"
         "  --edit               met --level: de kaart van dat level bewerken\n"
         "  --today JJJJ-MM-DD   het spel rekent met deze dag als vandaag (voor het herhaalschema)\n"
         "  --verbose            ook de informatieregels van het logboek tonen (op stderr)\n"
         "  --link-address URL   het adres van het spel in de browser: Delen maakt links die daarmee\n"
         "                       beginnen (anders alleen het stuk #lijst=...)\n";
}

}  // namespace CommandLine
