#include "engine/ui/LinePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace UI {

namespace {

void PlaceAt(GameObject& line, const GameObject& firstLine) {
  const RectTransform* first = firstLine.rectTransform();
  RectTransform* rect = line.rectTransform();
  if (rect && first) rect->anchoredPosition = first->anchoredPosition;
}

}  // namespace

GameObject* LinePool::Take(GameObject* firstLine, const Prefab& lineTemplate, Scene& scene) {
  if (!firstLine) return nullptr;
  for (const Ref<GameObject>& pooled : lines_) {
    GameObject* line = pooled.get();
    if (line && !line->activeSelf()) {
      PlaceAt(*line, *firstLine);
      return line;
    }
  }
  if (!lineTemplate) return nullptr;
  GameObject& line = Instantiate(lineTemplate, scene, firstLine->transform().parent());
  PlaceAt(line, *firstLine);
  lines_.push_back(line.ref());
  return &line;
}

void LinePool::ReleaseAll() {
  for (const Ref<GameObject>& line : lines_) {
    if (GameObject* object = line.get()) object->SetActive(false);
  }
}

}  // namespace UI
