#pragma once
#include "engine/anim/LookFollower.h"
#include "engine/render/SpriteRenderer.h"

// A marker's sprite shows its animator's look.
using AnimatedSprite = LookFollower<SpriteRenderer>;
