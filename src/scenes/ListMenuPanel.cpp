#include "scenes/ListMenuPanel.h"

#include "components/edit/UIListMenu.h"
#include "components/map/CanvasBlock.h"
#include "engine/core/Callback.h"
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

// The panel's inner edges, where a field ends and its button begins, and the middle; as
// fractions of its width, which is the screen's upright and the column's sideways.
constexpr float kLeft = 0.04f, kRight = 0.96f, kSplit = 0.6f, kMiddle = 0.5f, kGap = 0.012f;
// The smallest side of anything a finger taps: 44 points on the smallest phone's canvas.
constexpr float kTap = 136;
}  // namespace

UIListMenu& BuildListMenu(Scene& scene, Transform& canvas, EditManager& edit, const Box2& bounds,
                          const Place& portrait, const Place& landscape) {
  UI::Image& panel = Panel(scene, &canvas, "UIListMenu", portrait, "panel_dark");
  Focusable(panel.gameObject());
  Placed(panel.gameObject(), portrait, landscape);
  panel.gameObject().AddComponent<CanvasBlock>();
  auto& lists = panel.gameObject().AddComponent<UIListMenu>();
  lists.editManager = &edit;
  lists.bounds = bounds;
  Transform* t = &panel.transform();

  // Both ways the same rows: the message; the list's name and "Delen"; the link; the field
  // for a link or a file and "Lijst openen"; "Kopieer link" and "Kies bestand", or the answers
  // to a list read. Upright the message has more room; the column is shorter.
  struct Rows {
    float message, messageHeight, share, link, linkHeight, open, last;
  };
  constexpr Rows up{24, 188, 220, 364, 64, 436, 584};
  constexpr Rows side{18, 148, 216, 170, 40, 364, 512};
  auto both = [&](GameObject& object, float left, float right, float Rows::*top, float height,
                  float sideHeight) {
    Placed(object, Row(left, right, up.*top, height), Row(left, right, side.*top, sideHeight));
  };
  auto button = [&](const char* name, const char* caption, const Place& upright, const Place& sideways,
                    Transform* parent, float font, const char* sprite, Callback<void()> call) -> UI::Button& {
    return OneLine(
        EditButton(scene, parent, name, caption, upright, sideways, std::move(call), font, sprite));
  };
  // A button on one of the rows, between two fractions of the panel's width.
  auto rowButton = [&](const char* name, const char* caption, float left, float right, float Rows::*top,
                       float font, const char* sprite, Callback<void()> call) -> UI::Button& {
    return button(name, caption, Row(left, right, up.*top, kTap), Row(left, right, side.*top, kTap), t, font,
                  sprite, std::move(call));
  };

  lists.message =
      &Label(scene, t, "ListMessage", "Deel de eigen plaatsen van deze wereld, of open een lijst.",
             Row(kLeft, kRight, up.message, up.messageHeight), {34, Color::white(), TextAnchor::MiddleLeft});
  lists.message->richText = false;  // names and paths as they are
  lists.message->minFontSize = 20;
  Placed(lists.message->gameObject(), Row(kLeft, kRight, up.message, up.messageHeight),
         Row(kLeft, kRight, side.message, side.messageHeight));

  lists.titleField = &EditField(scene, t, "ListTitleField", "Naam van de lijst (mag leeg)",
                                Row(kLeft, kSplit, up.share, kTap), Row(kLeft, kSplit, side.share, kTap),
                                static_cast<int>(PlaceList::kMaxTitleCharacters));
  rowButton("ShareButton", "Delen", kSplit + kGap, kRight, &Rows::share, 40, "button_accent",
            [&lists] { lists.Share(); });

  lists.linkText = &Label(scene, t, "ListLink", "", Row(kLeft, kRight, up.link, up.linkHeight),
                          {28, Color::FromRgb(0xB8C4CE), TextAnchor::MiddleLeft});
  lists.linkText->richText = false;
  lists.linkText->wrap = false;
  lists.linkText->minFontSize = 18;
  both(lists.linkText->gameObject(), kLeft, kRight, &Rows::link, up.linkHeight, side.linkHeight);

  // Room for the longest link (a longer one is refused as too long); the field shows its end.
  lists.openField = &EditField(scene, t, "ListOpenField", "Plak een link of typ een bestand",
                               Row(kLeft, kSplit, up.open, kTap), Row(kLeft, kSplit, side.open, kTap),
                               static_cast<int>(PlaceListLink::kMaxLinkCharacters + 1));
  lists.openField->shownCharacters = 20;
  lists.openField->onSubmit.AddListener([&lists](const std::string&) { lists.OpenTyped(); });
  rowButton("OpenListButton", "Lijst openen", kSplit + kGap, kRight, &Rows::open, 34, "button",
            [&lists] { lists.OpenTyped(); });

  lists.copyButton = &rowButton("CopyLinkButton", "Kopieer link", kLeft, kMiddle - kGap / 2, &Rows::last, 34,
                                "button", [&lists] { lists.CopyLink(); })
                          .gameObject();
  lists.pickButton = &rowButton("PickFileButton", "Kies bestand", kMiddle + kGap / 2, kRight, &Rows::last, 34,
                                "button", [&lists] { lists.PickFile(); })
                          .gameObject();

  GameObject& answers = Element(scene, t, "ListConfirm", Row(kLeft, kRight, up.last, kTap));
  both(answers, kLeft, kRight, &Rows::last, kTap, kTap);
  const Place addPlace = Row(0, 0.49f, 0, kTap), cancelPlace = Row(0.51f, 1, 0, kTap);
  lists.addButton = &button("AddListButton", "Toevoegen", addPlace, addPlace, &answers.transform(), 40,
                            "button_accent", [&lists] { lists.AddPending(); });
  button("CancelListButton", "Annuleren", cancelPlace, cancelPlace, &answers.transform(), 40, "button",
         [&lists] { lists.CancelPending(); });
  lists.confirmButtons = &answers;

  panel.gameObject().SetActive(false);  // the header's "Lijsten" shows it
  return lists;
}
