#pragma once
#include "engine/core/Prefab.h"

// The star burst template: an object "StarBurst" with a particle system of small golden
// stars that fly out, slow down and fade within about a second. It plays only when asked.
Prefab MakeStarBurstTemplate();
