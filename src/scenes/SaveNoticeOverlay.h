#pragma once

class Scene;

// The notice that this play is not being saved (SaveFailureNotice), on a canvas of its own
// above every scene's: the application adds it once, to the persistent scene.
namespace SaveNoticeOverlay {
constexpr const char* kName = "SaveNotice";
constexpr int kSortingOrder = 1000;

// `tellFailures` off: only the notices, where the platform tells a failed write itself.
void Add(Scene& persistent, bool tellFailures = true);
}  // namespace SaveNoticeOverlay
