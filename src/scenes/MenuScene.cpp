#include "scenes/MenuScene.h"

#include "components/audio/SfxPlay.h"
#include "components/menu/AccessibilitySettings.h"
#include "components/menu/UIMainMenu.h"
#include "engine/core/Scene.h"
#include "scenes/ButtonProbe.h"
#include "scenes/GameSound.h"
#include "scenes/LevelMenuView.h"
#include "scenes/MenuBackground.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuViews.h"
#include "scenes/SceneKit.h"
#include "scenes/SelectMenuView.h"
#include "scenes/WorldMenuView.h"

namespace MenuScene {

void Build(Scene& scene, std::optional<MenuRequest> request, bool probe) {
  AccessibilitySettings::Apply(scene.engine());
  GameSound::AddSoundManager(scene);
  GameObject& canvasObject = scene.CreateUIObject(kCanvas);
  SceneKit::AddCanvas(canvasObject);
  auto& sfx = canvasObject.AddComponent<SfxPlay>();
  GameSound::FillClips(sfx);
  GameObject& background = BuildMenuBackground(scene, canvasObject.transform());

  // Put together hidden: the controller opens its first view once every view is there.
  GameObject& menuObject = scene.CreateGameObject(kMainMenu);
  menuObject.SetActive(false);
  auto& menu = menuObject.AddComponent<UIMainMenu>();
  menu.imgBackground = &background;
  menu.opening = request;

  // The views keep clear of a notch; the backdrop behind them reaches the screen's edges.
  MenuContext m{{scene, SceneKit::SafeArea(scene, canvasObject.transform()), sfx}, menu};
  menu.uiMainMenu = &MenuViews::BuildMain(m);
  const WorldMenuParts worlds = BuildWorldMenu(m);
  menu.uiWorldMenu = worlds.world;
  menu.uiRemainMenu = worlds.remain;
  menu.worldMenu = worlds.carousel;
  menu.uiLevelMenu = &BuildLevelMenu(m);
  menu.uiSelect = &BuildSelectMenu(m, [&menu] { menu.ShowLevelMenu(menu.worldInView()); });
  menu.uiOptions = &MenuViews::BuildOptions(m);
  menu.uiInfo = &MenuViews::BuildInfo(m);
  menu.uiHighscores = &MenuViews::BuildHighscores(m);
  menu.unfinishedEdits = &MenuViews::BuildUnfinishedEdits(m);
  menuObject.SetActive(true);

  if (probe) {
    auto& report = menuObject.AddComponent<ButtonProbe>();
    report.carousel = worlds.carousel;
  }
}

}  // namespace MenuScene
