#pragma once

class GameObject;
struct MenuContext;

// The level menu of a world (UILevelMenu): the header picture, the world's stars, five
// level buttons that drop in, the way back and the way to the question selection.
GameObject& BuildLevelMenu(MenuContext& m);
