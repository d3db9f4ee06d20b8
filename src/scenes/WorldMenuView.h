#pragma once

class GameObject;
class WorldSwipeMenu;
struct MenuContext;

// The world carousel (one card per world, with its name, what it asks and its stars) and
// its companion panel (title, arrows, back).
struct WorldMenuParts {
  GameObject* world = nullptr;
  GameObject* remain = nullptr;
  WorldSwipeMenu* carousel = nullptr;
};

WorldMenuParts BuildWorldMenu(MenuContext& m);
