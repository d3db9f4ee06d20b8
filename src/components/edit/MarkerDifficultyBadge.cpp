#include "components/edit/MarkerDifficultyBadge.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void MarkerDifficultyBadge::SetDifficulty(int value) {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || sprites.empty()) return;
  const int count = static_cast<int>(sprites.size());
  renderer->sprite = sprites[static_cast<size_t>(((value % count) + count) % count)];
}

void MarkerDifficultyBadge::LateUpdate() {
  const SpriteRenderer* picture = besidePicture.get();
  if (!picture || !picture->sprite || picture->sprite == placedFor_) return;
  const Sprite& sprite = *picture->sprite;
  placedFor_ = &sprite;
  const Vector2 unit = sprite.unitSize();
  const Vector3 at = picture->transform().localPosition;
  transform().localPosition = {at.x + (1 - sprite.pivot.x) * unit.x * 0.8f,
                               at.y + (1 - sprite.pivot.y) * unit.y * 0.85f, 0};
}
