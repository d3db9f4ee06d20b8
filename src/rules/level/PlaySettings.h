#pragma once

// The player's choices of how to play, booleans of the file-backed store under keys of
// their own, off when absent (an older store plays as before): untimed play, less motion
// and larger text. Wiping everything keeps them, as it keeps the sound settings.
namespace PlaySettings {

// "Zonder tijd": no clock in point-at and multiple-choice levels, and stars by mistakes
// alone (fly levels keep their clock).
constexpr const char* kUntimedKey = "UntimedOn";
// "Minder beweging": camera moves and panel slides short, nothing bounces.
constexpr const char* kReducedMotionKey = "ReducedMotionOn";
// "Grotere tekst": every text about a quarter larger.
constexpr const char* kLargerTextKey = "LargerTextOn";
constexpr float kLargerTextScale = 1.25f;

bool Untimed();
bool ReducedMotion();
bool LargerText();
// The scale texts are drawn at: kLargerTextScale with larger text, else 1.
float TextScale();

}  // namespace PlaySettings
