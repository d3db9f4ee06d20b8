#pragma once
#include "rules/map/WorldFrame.h"
#include "scenes/SceneKit.h"

class EditManager;
class Scene;
class Transform;
class UIListMenu;

// Edit mode's lists of places ("UIListMenu"): the message line, the list's name and "Delen",
// the link and "Kopieer link", the field for a link or a file with "Lijst openen" (and
// "Kies bestand" where the player can choose a file), and "Toevoegen" / "Annuleren" for a
// list read, on the row of "Kopieer link" while it waits. Placed where the edit menu is; hidden
// until the header's "Lijsten" opens it.
namespace ListMenuPanel {
// How tall the panel is upright, its rows of buttons a finger's size.
inline constexpr float kUprightHeight = 744;
}  // namespace ListMenuPanel

UIListMenu& BuildListMenu(Scene& scene, Transform& canvas, EditManager& edit, const Box2& bounds,
                          const SceneKit::Place& portrait, const SceneKit::Place& landscape);
