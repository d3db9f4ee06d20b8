/*
 * Reads the player's preferences from the shared store on each call, so a change counts at once;
 * an unset one is false.
 */
#include "rules/level/PlaySettings.h"

#include "engine/prefs/FilePrefs.h"

namespace PlaySettings {

bool Untimed() { return FilePrefs::Instance().GetBool(kUntimedKey, false); }
bool ReducedMotion() { return FilePrefs::Instance().GetBool(kReducedMotionKey, false); }
bool LargerText() { return FilePrefs::Instance().GetBool(kLargerTextKey, false); }
float TextScale() { return LargerText() ? kLargerTextScale : 1.0f; }

}  // namespace PlaySettings
