#include "scenes/EditPanels.h"

#include <string>

#include "components/edit/EditLocker.h"
#include "components/edit/EditManager.h"
#include "components/edit/MarkerDifficultyBadge.h"
#include "components/edit/UIEditButton.h"
#include "components/edit/UIHeaderEdit.h"
#include "components/level/GameLevel.h"
#include "components/map/BaseMapButton.h"
#include "components/map/CanvasBlock.h"
#include "components/map/MarkerControl.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/UISelectMenu.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/EditKit.h"
#include "scenes/ListMenuPanel.h"
#include "scenes/MenuKit.h"
#include "scenes/OrientationLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/SelectMenuView.h"

using namespace SceneKit;
using namespace EditKit;

namespace {

// The smallest side of anything a finger taps: 44 points on the smallest phone's canvas.
constexpr float kTap = 136;
constexpr float kGap = 12;
constexpr float kHeaderHeight = kTap + 2 * kGap;
// The column beside the map on a wide canvas: the name, then the header's buttons three to a row.
constexpr float kColumnWidth = 700;
constexpr float kColumnHeaderHeight = 84 + 2 * (kTap + kGap);
// Upright: the instruction, then three rows of buttons.
constexpr float kMenuHeight = kGap + 100 + 3 * (kGap + kTap) + kGap;
// Upright: the message, then the rows of the lists' fields and buttons.
constexpr float kListMenuHeight = ListMenuPanel::kUprightHeight;

UIHeaderEdit& BuildHeader(Scene& scene, Transform& canvas) {
  const Place portrait = TopStrip(kHeaderHeight);
  const Place landscape{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {kColumnWidth, kColumnHeaderHeight}};
  UI::Image& bar = Panel(scene, &canvas, "UIHeaderEdit", portrait, "panel_dark");
  Focusable(bar.gameObject());
  Placed(bar.gameObject(), portrait, landscape);
  bar.gameObject().AddComponent<CanvasBlock>();
  auto& header = bar.gameObject().AddComponent<UIHeaderEdit>();
  Transform* t = &bar.transform();
  const Place namePortrait{{0, 0}, {0, 1}, {0, 0.5f}, {26, 0}, {280, 0}};
  const Place nameLandscape = FromTopLeft({26, 8}, {kColumnWidth - 52, 68});
  header.levelName =
      &Label(scene, t, "EditLevelName", "", namePortrait, {40, Color::white(), TextAnchor::MiddleLeft, true});
  header.levelName->wrap = false;
  header.levelName->minFontSize = 26;  // "Noord-Holland" beside five buttons
  Placed(header.levelName->gameObject(), namePortrait, nameLandscape);
  return header;
}

void BuildHeaderButtons(Scene& scene, UIHeaderEdit& header) {
  Transform* t = &header.transform();
  struct Entry {
    const char* name;
    const char* caption;
    void (UIHeaderEdit::*call)();
  } const entries[] = {{"EditMenuButton", "Bewerk", &UIHeaderEdit::ShowEditMenu},
                       {"SelectButton", "Vragen", &UIHeaderEdit::OpenSelectMenu},
                       {"TryOutButton", "Probeer", &UIHeaderEdit::TryOut},
                       {"ListButton", "Lijsten", &UIHeaderEdit::OpenListMenu},
                       {"ExitButton", "Klaar", &UIHeaderEdit::OnExitRequest}};
  constexpr int kCount = 5;
  // Portrait: a row right of the name. Landscape: three to a row under it.
  constexpr float kWidth = 144;
  const float third = (kColumnWidth - 4 * kGap) / 3;
  for (int i = 0; i < kCount; ++i) {
    const auto& e = entries[i];
    const float portraitX = -kGap - (kWidth + 8) * static_cast<float>(kCount - 1 - i);
    const Place portrait{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {portraitX, 0}, {kWidth, kTap}};
    const Place landscape = FromTopLeft(
        {kGap + (third + kGap) * static_cast<float>(i % 3), 84 + (kTap + kGap) * static_cast<float>(i / 3)},
        {third, kTap});
    UI::Button& button = EditButton(
        scene, t, e.name, e.caption, portrait, landscape, [&header, call = e.call] { (header.*call)(); }, 30,
        i == kCount - 1 ? "button_accent" : "button");
    if (auto* caption = button.gameObject().GetComponentInChildren<UI::Text>()) caption->minFontSize = 24;
  }
}

// Landscape: the column under the header, down to the bottom edge.
Place ColumnUnderHeader() {
  return {{1, 0},
          {1, 1},
          {1, 1},
          {0, -(kColumnHeaderHeight + kGap)},
          {kColumnWidth, -(kColumnHeaderHeight + kGap) - kGap}};
}

GameObject& BuildMenu(Scene& scene, Transform& canvas, EditManager& edit, EditLocker& locker) {
  const Place portrait = BottomStrip(kMenuHeight, 16, 16);
  const Place landscape = ColumnUnderHeader();
  UI::Image& panel = Panel(scene, &canvas, "UIEditMenu", portrait, "panel_dark");
  Focusable(panel.gameObject());
  Placed(panel.gameObject(), portrait, landscape);
  panel.gameObject().AddComponent<CanvasBlock>();
  Transform* t = &panel.transform();

  // Portrait: instruction, name row, four changes, delete and the answers. Landscape: the
  // same in the column, the changes four to a row too.
  const float w = 1048 - 48;
  const float lw = kColumnWidth - 48;
  edit.instructions = &Label(scene, t, "Instructions", "", FromTopLeft({24, kGap}, {w, 100}),
                             {40, Color::white(), TextAnchor::MiddleLeft});
  edit.instructions->richText = false;  // names as typed, brackets and all
  edit.instructions->minFontSize = 28;
  Placed(edit.instructions->gameObject(), FromTopLeft({24, kGap}, {w, 100}),
         FromTopLeft({24, kGap}, {lw, 120}));

  const float row1 = 2 * kGap + 100, row1Landscape = 2 * kGap + 120;
  const Place namePortrait = FromTopLeft({24, row1}, {w - 2 * (kTap + kGap) - 64, kTap});
  const Place nameLandscape = FromTopLeft({24, row1Landscape}, {lw - 2 * (kTap + kGap), kTap});
  UI::Button& nameButton = EditButton(
      scene, t, "SelectedButton", "", namePortrait, nameLandscape,
      [&edit] { edit.ShowSelectedMarkerQuestion(); }, 42, "button_pressed");
  auto& selected = nameButton.gameObject().AddComponent<UIEditButton>();
  selected.label = nameButton.gameObject().GetComponentInChildren<UI::Text>(true);
  selected.label->richText = false;
  selected.label->minFontSize = 28;
  selected.hint = &Label(scene, &nameButton.transform(), "Hint", "Tik een plaats aan", Fill(12),
                         {36, Color::FromRgb(0xB8C4CE), TextAnchor::MiddleCenter});
  selected.hint->minFontSize = 26;
  edit.selectedButton = &selected;
  edit.inputField = &EditField(scene, t, "InputField", "Typ een plaatsnaam", namePortrait, nameLandscape, 60);
  edit.inputField->gameObject().SetActive(false);
  edit.searchButton = &EditButton(scene, t, "SearchButton", "Zoek",
                                  FromTopLeft({24 + w - 2 * kTap - kGap - 64, row1}, {kTap + 64, kTap}),
                                  FromTopLeft({24 + lw - 2 * kTap - kGap, row1Landscape}, {kTap, kTap}),
                                  [&edit] { edit.ShowInputField(); });

  const Place lockPortrait = FromTopLeft({24 + w - kTap, row1}, {kTap, kTap});
  const Place lockLandscape = FromTopLeft({24 + lw - kTap, row1Landscape}, {kTap, kTap});
  UI::Button& lockButton = EditButton(
      scene, t, "LockButton", "", lockPortrait, lockLandscape, [&locker] { locker.OnLockButtonTapped(); }, 38,
      "button_pressed");
  UI::Image& icon = Panel(scene, &lockButton.transform(), "LockIcon", Centre({66, 88}), "lock");
  icon.raycastTarget = false;
  locker.lockIcon = &icon;
  locker.lockedSprite = UiSprite("lock");
  locker.unlockedSprite = UiSprite("lock_open");

  const float row2 = row1 + kTap + kGap, row2Landscape = row1Landscape + kTap + kGap;
  const float quarter = (w - 3 * kGap) / 4;
  const float quarterColumn = (lw - 3 * kGap) / 4;
  auto change = [&](const char* name, const char* caption, int column, Callback<void()> call) {
    const float c = static_cast<float>(column);
    return &EditButton(scene, t, name, caption,
                       FromTopLeft({24 + (quarter + kGap) * c, row2}, {quarter, kTap}),
                       FromTopLeft({24 + (quarterColumn + kGap) * c, row2Landscape}, {quarterColumn, kTap}),
                       std::move(call), 34);
  };
  edit.posButton = change("PositionButton", "Verplaats", 0, [&edit] {
    // A second tap while a new position is awaited ends the wait.
    if (edit.isReplacingMarker()) {
      edit.ChangePosDone(false);
    } else {
      edit.ChangePosRequest();
    }
  });
  edit.sizeDownButton =
      change("SmallerButton", "Kleiner", 1, [&edit] { edit.ChangeSizeRequestUpDown(false); });
  edit.sizeButton = change("BiggerButton", "Groter", 2, [&edit] { edit.ChangeSizeRequestUpDown(true); });
  edit.typeButton = change("TypeButton", "Soort", 3, [&edit] { edit.ChangeTypeRequest(true); });
  for (UI::Button* b : {edit.posButton, edit.sizeDownButton, edit.sizeButton, edit.typeButton})
    b->gameObject().GetComponentInChildren<UI::Text>(true)->minFontSize = 24;

  const float row3 = row2 + kTap + kGap, row3Landscape = row2Landscape + kTap + kGap;
  const float third = (w - 2 * kGap) / 3;
  const float thirdColumn = (lw - 2 * kGap) / 3;
  auto answer = [&](const char* name, const char* caption, int column, Callback<void()> call,
                    const char* sprite) {
    const float c = static_cast<float>(column);
    return &EditButton(scene, t, name, caption, FromTopLeft({24 + (third + kGap) * c, row3}, {third, kTap}),
                       FromTopLeft({24 + (thirdColumn + kGap) * c, row3Landscape}, {thirdColumn, kTap}),
                       std::move(call), 44, sprite);
  };
  edit.delButton = answer(
      "DeleteButton", "Wis", 0, [&edit] { edit.RequestMarkerDelete(); }, "button");
  edit.xButton = &answer(
                      "CancelButton", "x", 1, [&edit] { edit.OnCancelInput(); }, "button")
                      ->gameObject();
  edit.vButton = &answer(
                      "ConfirmButton", "v", 2, [&edit] { edit.OnEnterInput(); }, "button_accent")
                      ->gameObject();

  edit.inputField->onSubmit.AddListener([&edit](const std::string&) { edit.OnEnterInput(); });
  panel.gameObject().SetActive(false);  // shown when edit mode starts
  return panel.gameObject();
}

GameObject& BuildExitDialogue(Scene& scene, Transform& canvas, UIHeaderEdit& header) {
  UI::Image& dim = Panel(scene, &canvas, "UIExitDialogue", Fill(), nullptr, kDim);
  Focusable(dim.gameObject(), true);
  UI::Image& card = Panel(scene, &SafeArea(scene, dim.transform()), "Card", Centre({900, 640}), "panel_dark");
  Transform* t = &card.transform();
  Label(scene, t, "ExitTitle", "Klaar met bewerken", TopStrip(100, 40, 40),
        {64, Color::white(), TextAnchor::MiddleCenter, true});
  Label(scene, t, "ExitQuestion", "Wil je de wijzigingen bewaren?", TopStrip(120, 150, 50),
        {46, Color::white()});
  Button(
      scene, t, "KeepButton", "Bewaren", {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-10, 182}, {400, kTap}},
      [&header] { header.LeaveKeepingEdits(); }, "button_accent", 48);
  Button(
      scene, t, "DiscardButton", "Niet bewaren", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {10, 182}, {400, kTap}},
      [&header] { header.LeaveDiscardingEdits(); }, "button", 44);
  Button(
      scene, t, "StayButton", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {320, kTap}},
      [&header] { header.CloseExitDialogue(); }, "button", 40);
  dim.gameObject().SetActive(false);
  return dim.gameObject();
}

}  // namespace

EditPanels BuildEditPanels(Scene& scene, Transform& canvas, GameLevel& gameLevel, QuestionManager& quiz,
                           MenuFunctions& menu, SfxPlay& sfx, GameObject& atPlay,
                           const Prefab& markerTemplate, const Box2& listBounds) {
  EditPanels out;
  GameObject& managerObject = scene.CreateGameObject("EditManager");
  auto& edit = managerObject.AddComponent<EditManager>();
  edit.templateMarker = markerTemplate;
  GameObject& lockObject = scene.CreateGameObject("EditLocker");
  auto& locker = lockObject.AddComponent<EditLocker>();
  locker.editManager = &edit;
  edit.padlock = locker.ref<EditLockerBase>();

  GameObject& ring = scene.CreateGameObject("SelectionRing");
  // Under the markers (drawn at 10), over the map.
  ring.AddComponent<SpriteRenderer>().sprite = UiSprite("selection_ring");
  ring.GetComponent<SpriteRenderer>()->sortingOrder = 9;
  ring.SetActive(false);
  edit.selectionRing = &ring;

  // Under every edit panel, so that their buttons stay reachable while it waits for a tap.
  UI::Image& surface = Panel(scene, &canvas, "MapTapSurface", Fill(), nullptr, Color::clear());
  auto& mapButton = surface.gameObject().AddComponent<BaseMapButton>();
  mapButton.buttonClicked.AddListener([&edit](float x, float y, float z) { edit.OnBaseMapClicked(x, y, z); });
  surface.gameObject().SetActive(false);
  edit.touchReceiver2d = &surface.gameObject();

  // The edit panels over it, clear of a notch.
  Transform& safe = SafeArea(scene, canvas);
  UIHeaderEdit& header = BuildHeader(scene, safe);
  BuildHeaderButtons(scene, header);
  header.atPlayUI = &atPlay;
  header.questionManager = &quiz;
  header.editManager = &edit;
  header.menuFunctions = &menu;
  header.gameObject().SetActive(false);  // the level play controller shows it in edit mode

  out.menu = &BuildMenu(scene, safe, edit, locker);
  edit.uiEditMenu = out.menu;
  header.editMenu = out.menu;
  ViewContext view{scene, safe, sfx};
  header.selectMenu =
      BuildSelectMenu(view, [&header] { header.ShowEditMenu(); }).GetComponent<UISelectMenu>();
  header.listMenu = &BuildListMenu(scene, safe, edit, listBounds, BottomStrip(kListMenuHeight, 16, 16),
                                   ColumnUnderHeader());
  out.exitDialogue = &BuildExitDialogue(scene, canvas, header);
  header.exitDialogue = out.exitDialogue;

  gameLevel.editManager = &edit;
  gameLevel.uiHeaderEdit = &header;
  out.manager = &edit;
  out.locker = &locker;
  out.header = &header;
  out.tapSurface = &surface.gameObject();
  return out;
}

Prefab WithDifficultyBadge(Prefab markerTemplate) {
  return [markerTemplate](Scene& scene, Transform* parent) -> GameObject& {
    GameObject& root = markerTemplate(scene, parent);
    GameObject& badgeObject = scene.CreateGameObject("number", &root.transform());
    badgeObject.SetActive(false);
    badgeObject.transform().localScale = {0.6f, 0.6f, 1};
    badgeObject.AddComponent<SpriteRenderer>().sortingOrder = 11;
    auto& badge = badgeObject.AddComponent<MarkerDifficultyBadge>();
    if (Transform* picture = root.transform().Find("marker")) {
      if (auto* renderer = picture->gameObject().GetComponent<SpriteRenderer>())
        badge.besidePicture = renderer->ref<SpriteRenderer>();
    }
    for (const char* name : {"badge_0", "badge_1", "badge_2", "badge_3"}) {
      if (const Sprite* sprite = UiSprite(name)) badge.sprites.push_back(sprite);
    }
    if (auto* control = root.GetComponent<MarkerControl>())
      control->markernumber = badge.ref<MarkerBadgeBase>();
    return root;
  };
}
