#pragma once

class GameObject;
struct MenuContext;

// The question selection of a world (UISelectMenu): its name (tap to sort), a scrolling
// list of every question with a switch for levels 1-2 and one for 3-4, presets, back, and
// a shortcut to the level played last.
GameObject& BuildSelectMenu(MenuContext& m);
