#include "scenes/MenuScene.h"

#include "audio/components/SfxPlay.h"
#include "engine/core/Scene.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "loading/components/SceneLoaderAsync.h"
#include "scenes/GameSound.h"
#include "scenes/SceneKit.h"

namespace MenuScene {

using namespace SceneKit;

void Build(Scene& scene) {
  GameObject& canvasObject = scene.CreateUIObject("Canvas");
  AddCanvas(canvasObject);
  Transform* canvas = &canvasObject.transform();
  Panel(scene, canvas, "Background", Fill(), nullptr, kSea);
  Label(scene, canvas, "Title", "Waar ligt het?", Centre({1000, 160}, {0, 260}),
        {96, Color::white(), TextAnchor::MiddleCenter, true});
  Label(scene, canvas, "Sub", "De topografiequiz van Nederland", Centre({1000, 80}, {0, 150}), {44, Color::white()});
  GameSound::AddSoundManager(scene);
  auto& sfx = canvasObject.AddComponent<SfxPlay>();
  GameSound::FillClips(sfx);
  Engine* engine = &scene.engine();
  Button(scene, canvas, "Speel", "Speel", Centre({460, 150}, {0, -80}),
         [engine, &sfx] {
           sfx.PlayUIMenu();
           // As a level button does: the level played last, stored before the scene goes.
           FilePrefs::Instance().SetString("lastlevelplayed", kFirstLevel);
           FilePrefs::Instance().Flush();
           if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(*engine)) loader->LoadGameByWorldLevelHash(kFirstLevel);
         },
         "button_accent", 60);
}

}  // namespace MenuScene
