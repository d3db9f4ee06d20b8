#include "scenes/ListMenuPanel.h"

#include "components/edit/UIListMenu.h"
#include "components/map/CanvasBlock.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rules/share/PlaceList.h"
#include "rules/share/PlaceListLink.h"
#include "scenes/EditKit.h"

using namespace SceneKit;
using namespace EditKit;

namespace {
// A row of the panel between two fractions of its width, `top` units under its top edge: the
// panel is as wide as the screen allows.
Place Row(float left, float right, float top, float height) {
  return {{left, 1}, {right, 1}, {0, 1}, {0, -top}, {0, height}};
}

// A caption on one line, smaller where the button is narrow.
UI::Button& OneLine(UI::Button& button) {
  if (auto* caption = button.gameObject().GetComponentInChildren<UI::Text>()) {
    caption->wrap = false;
    caption->minFontSize = 20;
  }
  return button;
}

// Portrait: the panel's inner edges; landscape: the column's.
constexpr float kLeft = 0.04f, kRight = 0.96f;
constexpr float kColumnLeft = 0.046f, kColumnRight = 0.954f, kColumnMiddle = 0.5f, kGap = 0.012f;
}  // namespace

UIListMenu& BuildListMenu(Scene& scene, Transform& canvas, EditManager& edit, const Box2& bounds,
                          const Place& portrait, const Place& landscape) {
  UI::Image& panel = Panel(scene, &canvas, "UIListMenu", portrait, "panel_dark");
  Placed(panel.gameObject(), portrait, landscape);
  panel.gameObject().AddComponent<CanvasBlock>();
  auto& lists = panel.gameObject().AddComponent<UIListMenu>();
  lists.editManager = &edit;
  lists.bounds = bounds;
  Transform* t = &panel.transform();
  const float halfLeft = kColumnMiddle - kGap, halfRight = kColumnMiddle + kGap;

  // Portrait: the message over the width, then three rows of a field and its buttons, then
  // the answers. Landscape: the same in the narrow column, the buttons two to a row.
  lists.message =
      &Label(scene, t, "ListMessage", "Deel de eigen plaatsen van deze wereld, of open een lijst.",
             Row(kLeft, kRight, 20, 192), {34, Color::white(), TextAnchor::MiddleLeft});
  lists.message->richText = false;  // names and paths as they are
  lists.message->minFontSize = 20;
  Placed(lists.message->gameObject(), Row(kLeft, kRight, 20, 192), Row(kColumnLeft, kColumnRight, 16, 246));

  lists.titleField =
      &EditField(scene, t, "ListTitleField", "Naam van de lijst (mag leeg)", Row(kLeft, 0.6f, 224, 100),
                 Row(kColumnLeft, kColumnRight, 274, 90), static_cast<int>(PlaceList::kMaxTitleCharacters));
  OneLine(EditButton(
      scene, t, "ShareButton", "Delen", Row(0.612f, kRight, 224, 100), Row(kColumnLeft, halfLeft, 376, 84),
      [&lists] { lists.Share(); }, 40, "button_accent"));

  lists.linkText = &Label(scene, t, "ListLink", "", Row(kLeft, 0.6f, 336, 80),
                          {28, Color::FromRgb(0xB8C4CE), TextAnchor::MiddleLeft});
  lists.linkText->richText = false;
  lists.linkText->wrap = false;
  lists.linkText->minFontSize = 18;
  Placed(lists.linkText->gameObject(), Row(kLeft, 0.6f, 336, 80), Row(kColumnLeft, kColumnRight, 472, 70));
  lists.copyButton = &OneLine(EditButton(
                                  scene, t, "CopyLinkButton", "Kopieer link", Row(0.612f, kRight, 336, 80),
                                  Row(halfRight, kColumnRight, 376, 84), [&lists] { lists.CopyLink(); }, 30))
                          .gameObject();

  // Room for the longest link (a longer one is refused as too long); the field shows its end.
  lists.openField = &EditField(scene, t, "ListOpenField", "Plak een link of typ een bestand",
                               Row(kLeft, 0.48f, 428, 100), Row(kColumnLeft, kColumnRight, 554, 90),
                               static_cast<int>(PlaceListLink::kMaxLinkCharacters + 1));
  lists.openField->shownCharacters = 20;
  lists.openField->onSubmit.AddListener([&lists](const std::string&) { lists.OpenTyped(); });
  OneLine(EditButton(
      scene, t, "OpenListButton", "Lijst openen", Row(0.492f, 0.735f, 428, 100),
      Row(kColumnLeft, halfLeft, 656, 84), [&lists] { lists.OpenTyped(); }, 30));
  lists.pickButton = &OneLine(EditButton(
                                  scene, t, "PickFileButton", "Kies bestand", Row(0.747f, kRight, 428, 100),
                                  Row(halfRight, kColumnRight, 656, 84), [&lists] { lists.PickFile(); }, 30))
                          .gameObject();

  GameObject& answers = Element(scene, t, "ListConfirm", Row(kLeft, kRight, 540, 110));
  Placed(answers, Row(kLeft, kRight, 540, 110), Row(kColumnLeft, kColumnRight, 752, 100));
  lists.addButton = &OneLine(EditButton(
      scene, &answers.transform(), "AddListButton", "Toevoegen", Row(0, 0.49f, 0, 110), Row(0, 0.49f, 0, 100),
      [&lists] { lists.AddPending(); }, 40, "button_accent"));
  OneLine(EditButton(
      scene, &answers.transform(), "CancelListButton", "Annuleren", Row(0.51f, 1, 0, 110),
      Row(0.51f, 1, 0, 100), [&lists] { lists.CancelPending(); }, 40));
  lists.confirmButtons = &answers;

  panel.gameObject().SetActive(false);  // the header's "Lijsten" shows it
  return lists;
}
