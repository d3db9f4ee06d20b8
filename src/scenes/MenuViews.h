#pragma once

class GameObject;
struct MenuContext;
class UIUnfinishedEdits;

// The menu scene's smaller views, each a hidden object for the main menu to switch on: the
// main view with the way to every part of the game, the options (sound switches, the reset
// of the player's data behind a confirmation), the info page with the sources of the map
// data and the version, and the local fly highscores.
namespace MenuViews {
GameObject& BuildMain(MenuContext& m);
GameObject& BuildOptions(MenuContext& m);
GameObject& BuildInfo(MenuContext& m);
GameObject& BuildHighscores(MenuContext& m);
// The question about edits an earlier run left without a decision, over every view.
UIUnfinishedEdits& BuildUnfinishedEdits(MenuContext& m);

// The engine store's count of info page visits: the main view's "Nieuw" badge shows until
// it is 1 or more.
constexpr const char* kInfoSeenKey = "InfoPageSeen";
}  // namespace MenuViews
