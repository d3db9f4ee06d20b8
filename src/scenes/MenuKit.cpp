#include "scenes/MenuKit.h"

#include "components/audio/SfxPlay.h"
#include "components/menu/DefaultButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/FitToCanvas.h"

using namespace SceneKit;

namespace MenuKit {

GameObject& View(ViewContext& m, const std::string& name) {
  GameObject& view = Element(m.scene, &m.canvas, name, Fill());
  Focusable(view);
  view.SetActive(false);
  return view;
}

GameObject& Card(ViewContext& m, Transform& parent, const std::string& name, Vector2 size) {
  UI::Image& card = Panel(m.scene, &parent, name, Centre(size), "panel_dark");
  card.gameObject().AddComponent<FitToCanvas>();
  return card.gameObject();
}

LabelStyle Text(float size, bool bold, TextAnchor alignment, Color color) {
  return {size, color, alignment, bold};
}

GameObject& MenuButton(ViewContext& m, Transform& parent, const std::string& name, const std::string& caption,
                       const Place& place, Callback<void()> onClick, bool accent, float fontSize, bool back) {
  SfxPlay* sfx = &m.sfx;
  return Button(
             m.scene, &parent, name, caption, place,
             [sfx, back, onClick = std::move(onClick)] {
               if (back) {
                 sfx->PlayUIBack();
               } else {
                 sfx->PlayUIMenu();
               }
               if (onClick) onClick();
             },
             accent ? "button_accent" : "button", fontSize)
      .gameObject();
}

QuestionParts AskQuestion(ViewContext& m, Transform& parent, Question q) {
  UI::Image& layer = Panel(m.scene, &parent, q.name + "layer", Fill(), nullptr, kDim);
  Focusable(layer.gameObject(), true);  // the keys answer it, nothing behind
  GameObject& card = Card(m, layer.transform(), q.name + "Card", {520, 460});
  Transform& c = card.transform();
  Label(m.scene, &c, q.name + "Title", q.title, TopStrip(70, 30, 20),
        Text(44, true, TextAnchor::MiddleCenter, Color::yellow()));
  UI::Text& text = Label(m.scene, &c, q.name + "Text", q.text,
                         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-60, -240}}, Text(26));
  GameObject& yes =
      MenuButton(m, c, q.name + "Yes", q.yes, {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-12, 30}, {230, 74}},
                 std::move(q.onYes), !q.firstWipes);
  GameObject& no = MenuButton(m, c, q.name + "No", q.no, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {12, 30}, {230, 74}},
                              std::move(q.onNo), q.firstWipes, 30, true);
  if (q.firstWipes) {
    yes.GetComponent<UI::Image>()->color = Color(1, 0.62f, 0.55f, 1);
    no.AddComponent<DefaultButton>();
  } else {
    yes.AddComponent<DefaultButton>();
  }
  layer.gameObject().SetActive(false);
  return {&layer.gameObject(), &text};
}

}  // namespace MenuKit
