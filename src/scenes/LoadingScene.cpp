#include "scenes/LoadingScene.h"

#include "components/loading/DisplayLoadingProgress.h"
#include "components/loading/SliderLoadingProgress.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

namespace LoadingScene {

using namespace SceneKit;

void Build(Scene& scene) {
  GameObject& canvasObject = scene.CreateUIObject("Canvas");
  AddCanvas(canvasObject);
  Panel(scene, &canvasObject.transform(), "Background", Fill(), nullptr, kSea);
  Transform* canvas = &SafeArea(scene, canvasObject.transform());
  Label(scene, canvas, "Title", "Waar ligt het?", Centre({1000, 140}, {0, 220}),
        {84, Color::white(), TextAnchor::MiddleCenter, true});
  Label(scene, canvas, "Laden", "Laden...", Centre({900, 80}, {0, 90}), {48, Color::white()});

  UI::Text& percent = Label(scene, canvas, "LoadingText", "0%", Centre({400, 90}, {0, -130}),
                            {56, Color::white(), TextAnchor::MiddleCenter, true});
  percent.gameObject().AddComponent<DisplayLoadingProgress>();

  UI::Image& track =
      Panel(scene, canvas, "LoadingSlider", Centre({760, 44}, {0, -20}), nullptr, Color(1, 1, 1, 0.25f));
  GameObject& fill = Panel(scene, &track.transform(), "Fill", Fill(), nullptr, Color::white()).gameObject();
  auto& slider = track.gameObject().AddComponent<UI::Slider>();
  slider.minValue = 0;
  slider.maxValue = 100;
  slider.interactable = false;
  slider.fillRect = fill.ref();
  track.gameObject().AddComponent<SliderLoadingProgress>();
}

}  // namespace LoadingScene
