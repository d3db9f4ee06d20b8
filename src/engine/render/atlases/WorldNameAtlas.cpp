#include <string>
#include <utility>

#include "engine/render/atlases/AuthoredAtlases.h"
#include "engine/render/atlases/ShapeKit.h"

// Header banners of the level menu, one per world: "worldname_" + the world's name without
// dashes, in lower case.
namespace {
using namespace ShapeKit;

Sprite Banner(const std::string& key, const std::string& title) {
  return MakeSprite("worldname_" + key, {640, 140}, 32,
                    {Box({0, -4}, {632, 128}, 40, Color::FromRgb(0x1A1A1A, 0.45f)),
                     Box({0, 2}, {624, 124}, 38, Color::FromRgb(0xE69F00)),
                     Box({0, 2}, {600, 104}, 30, Color::FromRgb(0xFFB52E)),
                     Label(title, {0, 2}, 72, Color::FromRgb(0x1A1A1A))});
}
}  // namespace

std::unique_ptr<SpriteAtlas> BuildWorldNameAtlas() {
  auto atlas = std::make_unique<SpriteAtlas>("worldnames");
  const std::pair<const char*, const char*> worlds[] = {
      {"nederland", "Nederland"},      {"friesland", "Friesland"},   {"groningen", "Groningen"},
      {"drenthe", "Drenthe"},          {"overijssel", "Overijssel"}, {"flevoland", "Flevoland"},
      {"utrecht", "Utrecht"},          {"gelderland", "Gelderland"}, {"noordholland", "Noord-Holland"},
      {"zuidholland", "Zuid-Holland"}, {"zeeland", "Zeeland"},       {"noordbrabant", "Noord-Brabant"},
      {"limburg", "Limburg"},          {"water", "Water"},
  };
  for (const auto& [key, title] : worlds) atlas->Add(Banner(key, title));
  return atlas;
}
