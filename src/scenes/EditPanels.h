#pragma once
#include "engine/core/Prefab.h"
#include "rules/map/WorldFrame.h"

class EditLocker;
class EditManager;
class GameLevel;
class GameObject;
class MenuFunctions;
class QuestionManager;
class Scene;
class SfxPlay;
class Transform;
class UIHeaderEdit;

// Edit mode's part of the game scene: the controller (on the object "EditManager"), the
// padlock (handed to the controller), the map-wide tap surface, the edit header, the edit
// menu with its instruction line and name field, the question selection, the lists of places
// (whose points must lie in `listBounds`) and the exit dialog.
struct EditPanels {
  EditManager* manager = nullptr;
  EditLocker* locker = nullptr;
  UIHeaderEdit* header = nullptr;
  GameObject* menu = nullptr;
  GameObject* exitDialogue = nullptr;
  GameObject* tapSurface = nullptr;
};

EditPanels BuildEditPanels(Scene& scene, Transform& canvas, GameLevel& gameLevel, QuestionManager& quiz,
                           MenuFunctions& menu, SfxPlay& sfx, GameObject& atPlay,
                           const Prefab& markerTemplate, const Box2& listBounds);

// The marker template with edit mode's difficulty badge, hidden until edit mode shows it.
Prefab WithDifficultyBadge(Prefab markerTemplate);
