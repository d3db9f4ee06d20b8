#include "scenes/MenuKit.h"

#include "components/audio/SfxPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

}  // namespace MenuKit
