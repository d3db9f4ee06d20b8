#pragma once
#include "engine/anim/LookFollower.h"
#include "engine/ui/Graphic.h"

// A UI graphic shows its animator's look (stars popping in, the countdown frame's pulse).
using UIAnimatedGraphic = LookFollower<UI::Graphic>;
