#pragma once
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"

// The page's side of what passes between the game and the system around it: the browser's
// clipboard (with a box to copy from by hand where the browser refuses), downloads, the file
// picker. Answers come back as platform events, queued by the page until the next frame.
namespace WebExchange {

// Copied comes once the browser has answered.
void CopyText(const std::string& text);
// A download of the text under that name; false when the browser has no way.
bool OfferFile(const std::string& name, const std::string& text);
// The browser's file picker; the chosen file (up to maxBytes of it) comes as FilePicked.
bool PickFile(const std::string& accept, size_t maxBytes);
// Moves the answers that came to the end of `events`.
void Take(std::vector<PlatformEvent>& events);

}  // namespace WebExchange
