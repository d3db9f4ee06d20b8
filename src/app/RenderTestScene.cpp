#include "app/RenderTestScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTessellator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace RenderTestScene {
namespace {

std::shared_ptr<const Mesh2D> ProvinceMesh() {
  auto mesh = std::make_shared<Mesh2D>();
  const auto& outline = ProvinceOutline();
  mesh->vertices = outline;
  mesh->colors.assign(outline.size(), kProvinceColor);
  std::vector<uint32_t> scratch;
  SpriteTessellator::Triangulate(outline, 0, mesh->indices, scratch);
  return mesh;
}

void AddSprite(Scene& scene, const char* atlas, const char* sprite, Vector3 position, float scale) {
  GameObject& object = scene.CreateGameObject(sprite);
  object.transform().localPosition = position;
  object.transform().localScale = {scale, scale, 1};
  auto& renderer = object.AddComponent<SpriteRenderer>();
  if (const SpriteAtlas* a = Atlases::Load(atlas)) renderer.sprite = a->GetSprite(sprite);
  renderer.sortingOrder = 10;
}

// A line of text across the canvas, `fromTop` canvas units below its top edge.
void AddText(Scene& scene, Transform& canvas, const char* name, const char* text, float fromTop,
             float fontSize, bool bold, Color color) {
  GameObject& object = scene.CreateUIObject(name, &canvas);
  RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {-80, fontSize * 1.6f};
  rect.anchoredPosition = {0, -fromTop};
  auto& widget = object.AddComponent<UI::Text>();
  widget.text = text;
  widget.fontSize = fontSize;
  widget.bold = bold;
  widget.color = color;
  widget.alignment = TextAnchor::MiddleCenter;
  widget.raycastTarget = false;
}

}  // namespace

const std::vector<Vector2>& ProvinceOutline() {
  // Mainland Friesland after national grid kilometres around (185, 563): Harlingen, the
  // IJsselmeer coast past Stavoren and Lemmer, the borders with Overijssel, Drenthe and
  // Groningen up to the Lauwersmeer, and the Wadden coast back.
  static const std::vector<Vector2> outline = {
      {-28, 13}, {-29, 6}, {-31, 0},  {-26, -8}, {-30, -14}, {-33, -22}, {-25, -26}, {-17, -28}, {-10, -25},
      {-4, -29}, {4, -35}, {14, -36}, {22, -32}, {26, -24},  {33, -18},  {29, -7},   {31, 3},    {28, 12},
      {29, 25},  {25, 35}, {15, 35},  {5, 36},   {-7, 33},   {-17, 28},  {-24, 21}};
  return outline;
}

void Build(Scene& scene) {
  GameObject& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().localPosition = {0, 4, -150};
  cameraObject.AddComponent<Camera>().fieldOfView = 60;

  GameObject& province = scene.CreateGameObject("friesland_map");
  province.AddComponent<MeshRenderer2D>().mesh = ProvinceMesh();

  AddSprite(scene, "uiAtlas", "star_filled", kStarPosition, 3);
  AddSprite(scene, "typeAtlas", "marker", kMarkerPosition, 3);
  AddSprite(scene, "uiAtlas", "helicopter", kHelicopterPosition, 3);

  GameObject& canvas = scene.CreateUIObject("Canvas");
  canvas.AddComponent<UI::Canvas>().referenceResolution = {1080, 1920};
  AddText(scene, canvas.transform(), "Question", kQuestion, 60, 52, true, Color::white());
  AddText(scene, canvas.transform(), "ProvinceName", kProvinceName, 1560, 96, true, kInkColor);
  AddText(scene, canvas.transform(), "CityName", kCityName, 1720, 72, false, Color::white());
}

}  // namespace RenderTestScene
