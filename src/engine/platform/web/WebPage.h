#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AccessibleControl.h"
#include "engine/core/Log.h"

// What the game asks of the page around its canvas.
namespace WebPage {

// A value of the query of the page's address (?level=2,1&seed=7); none when absent.
std::optional<std::string> QueryValue(const std::string& name);
// The fragment of the page's address, "#" and all; empty when it has none.
std::string Fragment();
// Takes the fragment off the page's address without a new history entry, so that a reload
// does not see it again.
void ClearFragment();
// Starts the page again when its fragment changes to one that `pattern` (a JavaScript regular
// expression) finds something in: a new fragment typed into the address of the open page loads
// no new page, and the game reads its address only at start. The page saves as it does when
// left.
void ReloadOnFragment(const std::string& pattern);
// The page's address without its query and fragment: where a link to the game starts.
std::string PageAddress();
// The bytes of a file beside the page (its address relative to the page), as the page
// fetched it at start (handed over once), or fetched now when that has not arrived; empty when
// it cannot be had.
std::string PageFile(const std::string& address);
// A line over the game in the page's own layer, until tapped; each text is shown once a run.
// `cause` names it on the page (data-cause), so that whoever removes the cause can take the
// line away.
void ShowNotice(const std::string& text, const std::string& cause = "");
// Marks the first drawn frame on the page's performance timeline ("wl-first-frame") and on
// the page (data-first-frame on the body), for start-up timing and tests.
void MarkFirstFrame();
// A state for tests and the page's own styles, as a data attribute of the body
// (SetState("scene", "Menu") gives data-scene="Menu").
void SetState(const std::string& name, const std::string& value);
// The view's controls as real, visually hidden buttons of the page, in the keyboard's
// order (a screen reader reads and presses them; a press or a focus there comes back
// through the input), the focused one given the page's focus.
void MirrorControls(const std::vector<AccessibleControl>& controls);
// Read out by a screen reader: the page's live region (role status).
void Announce(const std::string& text);
// The browser's prefers-reduced-motion, followed as it changes.
bool PrefersReducedMotion();
// A log line on the browser's console, at its level: information as a plain message,
// warnings and errors as such (not every line a warning, as stderr would give).
void WriteConsole(LogLevel level, std::string_view line);
// The game has ended: leave the page the way the player came, and offer a restart if the
// browser stays.
void Leave(const std::string& restartText);

}  // namespace WebPage
