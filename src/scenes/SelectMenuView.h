#pragma once
#include "engine/core/Callback.h"

class GameObject;
struct ViewContext;

// The question selection of a world (UISelectMenu): its name (tap to sort), a scrolling
// list of every question with a switch for levels 1-2 and one for 3-4, presets, back (which
// calls `back`), and a shortcut to the level played last. The menu scene shows it as a view,
// edit mode's header in the game scene as well.
GameObject& BuildSelectMenu(ViewContext& m, Callback<void()> back);
