#include "scenes/SceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace SceneKit {

Place Fill(float margin) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}}; }

Place Centre(Vector2 size, Vector2 offset) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

Place TopStrip(float height, float from, float sideMargin) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -from}, {-2 * sideMargin, height}};
}

Place BottomStrip(float height, float from, float sideMargin) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, from}, {-2 * sideMargin, height}};
}

Place Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 inset) {
  return {anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2 * inset.x, -2 * inset.y}};
}

UI::Canvas& AddCanvas(GameObject& object, int sortingOrder) {
  auto& canvas = object.AddComponent<UI::Canvas>();
  canvas.referenceResolution = {1080, 1920};
  // The whole reference fits, turned with the screen: a phone taller than 9:16 gets more
  // height, a tablet more width, and never less than the layouts were made for.
  canvas.screenMatchMode = UI::ScreenMatchMode::Expand;
  canvas.turnReference = true;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

Transform& SafeArea(Scene& scene, Transform& parent) {
  GameObject& area = Element(scene, &parent, "SafeArea", Fill());
  area.AddComponent<UI::SafeArea>();
  return area.transform();
}

GameObject& Element(Scene& scene, Transform* parent, const std::string& name, const Place& place) {
  GameObject& object = scene.CreateUIObject(name, parent);
  RectTransform& rect = *object.rectTransform();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.sizeDelta;
  return object;
}

const Sprite* UiSprite(const char* name) {
  const SpriteAtlas* atlas = Atlases::Load("uiAtlas");
  return atlas && name ? atlas->GetSprite(name) : nullptr;
}

UI::Image& Panel(Scene& scene, Transform* parent, const std::string& name, const Place& place,
                 const char* spriteName, Color color) {
  GameObject& object = Element(scene, parent, name, place);
  auto& image = object.AddComponent<UI::Image>();
  image.sprite = UiSprite(spriteName);
  image.color = color;
  return image;
}

UI::Text& Label(Scene& scene, Transform* parent, const std::string& name, const std::string& text,
                const Place& place, const LabelStyle& style) {
  GameObject& object = Element(scene, parent, name, place);
  auto& label = object.AddComponent<UI::Text>();
  label.text = text;
  label.fontSize = style.fontSize;
  label.color = style.color;
  label.alignment = style.alignment;
  label.bold = style.bold;
  label.richText = style.richText;
  // Texts never catch a tap meant for the button or map below them.
  label.raycastTarget = false;
  return label;
}

void Focusable(GameObject& object, bool modal) { object.AddComponent<UI::FocusScope>().modal = modal; }

UI::Button& Button(Scene& scene, Transform* parent, const std::string& name, const std::string& caption,
                   const Place& place, Callback<void()> onClick, const char* spriteName, float fontSize) {
  UI::Image& image = Panel(scene, parent, name, place, spriteName);
  auto& button = image.gameObject().AddComponent<UI::Button>();
  if (onClick) button.onClick.AddListener(std::move(onClick));
  Label(scene, &image.transform(), "Text", caption, Fill(12),
        {fontSize, Color::white(), TextAnchor::MiddleCenter, true});
  return button;
}

}  // namespace SceneKit
