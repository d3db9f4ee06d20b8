#include "engine/render/SpriteAtlas.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/atlases/AuthoredAtlases.h"

const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
  for (const auto& s : sprites_) {
    if (s->name == spriteName) return s.get();
  }
  return nullptr;
}

Sprite& SpriteAtlas::Add(Sprite sprite) {
  for (auto& s : sprites_) {
    if (s->name == sprite.name) {
      *s = std::move(sprite);
      return *s;
    }
  }
  sprites_.push_back(std::make_unique<Sprite>(std::move(sprite)));
  return *sprites_.back();
}

namespace {
using AtlasTable = std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>>;

// Built in one go the first time any atlas is asked for, read-only from then on.
const AtlasTable& Table() {
  static const AtlasTable table = [] {
    AtlasTable t;
    for (auto& atlas : BuildAuthoredAtlases()) {
      std::string key = atlas->name();
      t[key] = std::move(atlas);
    }
    return t;
  }();
  return table;
}
}  // namespace

const SpriteAtlas* Atlases::Load(std::string_view name) {
  const auto& table = Table();
  auto it = table.find(name);
  if (it == table.end()) {
    Log::Warning("Sprite atlas '" + std::string(name) +
                 "' does not exist; the pictures that need it stay empty.");
    return nullptr;
  }
  return it->second.get();
}

std::vector<std::string> Atlases::Names() {
  std::vector<std::string> names;
  for (const auto& [name, atlas] : Table()) names.push_back(name);
  return names;
}
