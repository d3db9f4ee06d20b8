#pragma once
#include "engine/core/Callback.h"

class GameObject;
class Scene;
class Transform;

// The score list card (UIHighscores) of the game's end panel and of the menu's highscores
// view: a header, the back arrow, a scrolling list laid out at the list's own 32-unit line
// pitch and a back button that calls `onBack`. The card is drawn at `scale`.
GameObject& BuildScoreListPanel(Scene& scene, Transform& parent, Callback<void()> onBack,
                                const char* backName, float scale);
