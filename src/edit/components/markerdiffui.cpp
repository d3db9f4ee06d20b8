#include "edit/components/markerdiffui.h"

#include "engine/render/SpriteRenderer.h"

void markerdiffui::SetDifficulty(int value) {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || sprites.empty()) return;
  const int count = static_cast<int>(sprites.size());
  renderer->sprite = sprites[static_cast<size_t>(((value % count) + count) % count)];
}
