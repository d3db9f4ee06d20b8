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
#include "scenes/MenuKit.h"
#include "scenes/OrientationLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/SelectMenuView.h"

using namespace SceneKit;

namespace {

// The column beside the map on a wide canvas, as the play panels have it.
constexpr float kHeaderHeight = 130;
constexpr float kColumnWidth = 520;
constexpr float kColumnHeaderHeight = 190;
constexpr float kGap = 12;
constexpr float kMenuHeight = 500;

// A rectangle `size` big whose top left corner lies `at` from the parent's top left.
Place FromTopLeft(Vector2 at, Vector2 size) { return {{0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size}; }

GameObject& Placed(GameObject& object, const Place& portrait, const Place& landscape) {
  OrientationLayout::Add(object, portrait, landscape);
  return object;
}

UI::Button& EditButton(Scene& scene, Transform* parent, const std::string& name, const std::string& caption,
                       const Place& portrait, const Place& landscape, Callback<void()> onClick,
                       float fontSize = 38, const char* sprite = "button") {
  UI::Button& button = Button(scene, parent, name, caption, portrait, std::move(onClick), sprite, fontSize);
  Placed(button.gameObject(), portrait, landscape);
  return button;
}

UIHeaderEdit& BuildHeader(Scene& scene, Transform& canvas) {
  const Place portrait = TopStrip(kHeaderHeight);
  const Place landscape{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {kColumnWidth, kColumnHeaderHeight}};
  UI::Image& bar = Panel(scene, &canvas, "UIHeaderEdit", portrait, "panel_dark");
  Focusable(bar.gameObject());
  Placed(bar.gameObject(), portrait, landscape);
  bar.gameObject().AddComponent<CanvasBlock>();
  auto& header = bar.gameObject().AddComponent<UIHeaderEdit>();
  Transform* t = &bar.transform();
  const Place namePortrait{{0, 0}, {0, 1}, {0, 0.5f}, {26, 0}, {366, 0}};
  const Place nameLandscape = FromTopLeft({26, 4}, {468, 64});
  header.levelName =
      &Label(scene, t, "EditLevelName", "", namePortrait, {40, Color::white(), TextAnchor::MiddleLeft, true});
  header.levelName->wrap = false;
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
                       {"ExitButton", "Klaar", &UIHeaderEdit::OnExitRequest}};
  // Portrait: a row right of the name. Landscape: two by two under it.
  for (int i = 0; i < 4; ++i) {
    const auto& e = entries[i];
    const float portraitX = -14 - 168.0f * static_cast<float>(3 - i);
    const Place portrait{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {portraitX, 0}, {160, 100}};
    const Place landscape = FromTopLeft(
        {10 + 255.0f * static_cast<float>(i % 2), 70 + 60.0f * static_cast<float>(i / 2)}, {245, 56});
    EditButton(
        scene, t, e.name, e.caption, portrait, landscape, [&header, call = e.call] { (header.*call)(); }, 32,
        i == 3 ? "button_accent" : "button");
  }
}

// The name field over the selected place's button: white, with a caret and a hint.
UI::InputField& BuildInputField(Scene& scene, Transform* parent, const Place& portrait,
                                const Place& landscape) {
  // The field's own graphic is its caret, drawn over the white back of the same object.
  // Plain and opaque: nothing of the button under it shows through.
  UI::Image& back = Panel(scene, parent, "InputField", portrait, nullptr, Color::white());
  Placed(back.gameObject(), portrait, landscape);
  auto& field = back.gameObject().AddComponent<UI::InputField>();
  field.characterLimit = 60;
  UI::Text& text =
      Label(scene, &back.transform(), "FieldText", "", Fill(16), {42, kInk, TextAnchor::MiddleLeft});
  text.wrap = false;
  field.textComponent = text.ref<UI::Text>();
  UI::Text& hint = Label(scene, &back.transform(), "FieldHint", "Typ een plaatsnaam", Fill(16),
                         {40, Color::grey(), TextAnchor::MiddleLeft});
  field.placeholder = hint.ref<UI::Text>();
  back.gameObject().SetActive(false);
  return field;
}

GameObject& BuildMenu(Scene& scene, Transform& canvas, EditManager& edit, EditLocker& locker) {
  const Place portrait = BottomStrip(kMenuHeight, 16, 16);
  // Landscape: the column under the header, down to the bottom edge.
  const Place landscape{{1, 0},
                        {1, 1},
                        {1, 1},
                        {0, -(kColumnHeaderHeight + kGap)},
                        {kColumnWidth, -(kColumnHeaderHeight + kGap) - kGap}};
  UI::Image& panel = Panel(scene, &canvas, "UIEditMenu", portrait, "panel_dark");
  Focusable(panel.gameObject());
  Placed(panel.gameObject(), portrait, landscape);
  panel.gameObject().AddComponent<CanvasBlock>();
  Transform* t = &panel.transform();

  // Portrait: instruction, name row, four changes, delete and the answers. Landscape: the
  // same in a narrow column, two or three to a row.
  const float w = 1048 - 48;
  edit.instructions = &Label(scene, t, "Instructions", "", FromTopLeft({24, 12}, {w, 110}),
                             {40, Color::white(), TextAnchor::MiddleLeft});
  edit.instructions->richText = false;  // names as typed, brackets and all
  Placed(edit.instructions->gameObject(), FromTopLeft({24, 12}, {w, 110}), FromTopLeft({24, 12}, {472, 160}));

  const Place namePortrait = FromTopLeft({24, 134}, {640, 110});
  const Place nameLandscape = FromTopLeft({24, 184}, {472, 100});
  UI::Button& nameButton = EditButton(
      scene, t, "SelectedButton", "", namePortrait, nameLandscape,
      [&edit] { edit.ShowSelectedMarkerQuestion(); }, 42, "button_pressed");
  auto& selected = nameButton.gameObject().AddComponent<UIEditButton>();
  selected.label = nameButton.gameObject().GetComponentInChildren<UI::Text>(true);
  selected.label->richText = false;
  selected.hint = &Label(scene, &nameButton.transform(), "Hint", "Tik een plaats aan", Fill(12),
                         {36, Color::FromRgb(0xB8C4CE), TextAnchor::MiddleCenter});
  edit.selectedButton = &selected;
  edit.inputField = &BuildInputField(scene, t, namePortrait, nameLandscape);
  edit.searchButton = &EditButton(scene, t, "SearchButton", "Zoek", FromTopLeft({676, 134}, {200, 110}),
                                  FromTopLeft({24, 296}, {350, 100}), [&edit] { edit.ShowInputField(); });

  const Place lockPortrait = FromTopLeft({888, 134}, {136, 110});
  const Place lockLandscape = FromTopLeft({386, 296}, {110, 100});
  UI::Button& lockButton = EditButton(
      scene, t, "LockButton", "", lockPortrait, lockLandscape, [&locker] { locker.OnLockButtonTapped(); }, 38,
      "button_pressed");
  UI::Image& icon = Panel(scene, &lockButton.transform(), "LockIcon", Centre({66, 88}), "lock");
  icon.raycastTarget = false;
  locker.lockIcon = &icon;
  locker.lockedSprite = UiSprite("lock");
  locker.unlockedSprite = UiSprite("lock_open");

  const float quarter = (w - 3 * kGap) / 4;
  const float halfColumn = (472 - kGap) / 2;
  auto change = [&](const char* name, const char* caption, int column, Vector2 landscapeAt,
                    Callback<void()> call) {
    return &EditButton(scene, t, name, caption,
                       FromTopLeft({24 + (quarter + kGap) * static_cast<float>(column), 256}, {quarter, 100}),
                       FromTopLeft(landscapeAt, {halfColumn, 100}), std::move(call), 36);
  };
  edit.posButton = change("PositionButton", "Verplaats", 0, {24, 408}, [&edit] {
    // A second tap while a new position is awaited ends the wait.
    if (edit.isReplacingMarker()) {
      edit.ChangePosDone(false);
    } else {
      edit.ChangePosRequest();
    }
  });
  edit.sizeDownButton =
      change("SmallerButton", "Kleiner", 1, {24, 520}, [&edit] { edit.ChangeSizeRequestUpDown(false); });
  edit.sizeButton = change("BiggerButton", "Groter", 2, {24 + halfColumn + kGap, 520},
                           [&edit] { edit.ChangeSizeRequestUpDown(true); });
  edit.typeButton = change("TypeButton", "Soort", 3, {24 + halfColumn + kGap, 408},
                           [&edit] { edit.ChangeTypeRequest(true); });

  const float third = (w - 2 * kGap) / 3;
  const float thirdColumn = (472 - 2 * kGap) / 3;
  auto answer = [&](const char* name, const char* caption, int column, Callback<void()> call,
                    const char* sprite) {
    return &EditButton(
        scene, t, name, caption,
        FromTopLeft({24 + (third + kGap) * static_cast<float>(column), 368}, {third, 110}),
        FromTopLeft({24 + (thirdColumn + kGap) * static_cast<float>(column), 632}, {thirdColumn, 110}),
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
  UI::Image& card = Panel(scene, &dim.transform(), "Card", Centre({900, 640}), "panel_dark");
  Transform* t = &card.transform();
  Label(scene, t, "ExitTitle", "Klaar met bewerken", TopStrip(100, 40, 40),
        {64, Color::white(), TextAnchor::MiddleCenter, true});
  Label(scene, t, "ExitQuestion", "Wil je de wijzigingen bewaren?", TopStrip(120, 150, 50),
        {46, Color::white()});
  Button(
      scene, t, "KeepButton", "Bewaren", {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-10, 170}, {400, 130}},
      [&header] { header.LeaveKeepingEdits(); }, "button_accent", 48);
  Button(
      scene, t, "DiscardButton", "Niet bewaren", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {10, 170}, {400, 130}},
      [&header] { header.LeaveDiscardingEdits(); }, "button", 44);
  Button(
      scene, t, "StayButton", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {320, 100}},
      [&header] { header.CloseExitDialogue(); }, "button", 40);
  dim.gameObject().SetActive(false);
  return dim.gameObject();
}

}  // namespace

EditPanels BuildEditPanels(Scene& scene, Transform& canvas, GameLevel& gameLevel, QuestionManager& quiz,
                           MenuFunctions& menu, SfxPlay& sfx, GameObject& atPlay,
                           const Prefab& markerTemplate) {
  EditPanels out;
  GameObject& managerObject = scene.CreateGameObject("EditManager");
  auto& edit = managerObject.AddComponent<EditManager>();
  edit.templateMarker = markerTemplate;
  GameObject& lockObject = scene.CreateGameObject("EditLocker");
  lockObject.tag = "LockedManager";
  auto& locker = lockObject.AddComponent<EditLocker>();
  locker.editManager = &edit;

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

  UIHeaderEdit& header = BuildHeader(scene, canvas);
  BuildHeaderButtons(scene, header);
  header.atPlayUI = &atPlay;
  header.questionManager = &quiz;
  header.editManager = &edit;
  header.menuFunctions = &menu;
  header.gameObject().SetActive(false);  // the level play controller shows it in edit mode

  out.menu = &BuildMenu(scene, canvas, edit, locker);
  edit.uiEditMenu = out.menu;
  header.editMenu = out.menu;
  ViewContext view{scene, canvas, sfx};
  header.selectMenu =
      BuildSelectMenu(view, [&header] { header.ShowEditMenu(); }).GetComponent<UISelectMenu>();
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
