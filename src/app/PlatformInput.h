#pragma once
#include <vector>

#include "engine/platform/PlatformEvent.h"

class HostExchange;
class Input;

// Hands the platform's raw events of a frame to the engine's Input system. Quit and resize
// are the frame loop's business and are skipped here.
void FeedInput(const std::vector<PlatformEvent>& events, Input& input);
// Hands the files dropped or picked and the clipboard's answers of a frame to the exchange.
void FeedExchange(const std::vector<PlatformEvent>& events, HostExchange& exchange);
