#pragma once

class Engine;

// Adds every engine system a game needs, in frame order: interface layout, physics, input
// and pointer events, tweens, audio, the world drawing, and the exchange with the system
// around the game (clipboard, files).
void AddEngineSystems(Engine& engine);
