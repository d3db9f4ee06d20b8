#pragma once
#include <memory>
#include <vector>

#include "engine/render/SpriteAtlas.h"

// The atlases the game's scenes name, drawn as vector shapes. Each builder makes a fresh
// atlas; Atlases keeps the one copy of each.
std::unique_ptr<SpriteAtlas> BuildTypeAtlas();  // "typeAtlas": marker, wave, regio
std::unique_ptr<SpriteAtlas> BuildUiAtlas();    // "uiAtlas": stars, lock, helicopter, badges, icons, panels
std::unique_ptr<SpriteAtlas> BuildWorldNameAtlas();  // "worldnames": the level menu's headers

std::vector<std::unique_ptr<SpriteAtlas>> BuildAuthoredAtlases();
