#include "components/menu/UISwitchPicture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

void UISwitchPicture::LateUpdate() {
  const Animator* animator = GetComponent<Animator>();
  auto* image = GetComponent<UI::Image>();
  if (!animator || !image) return;
  const Sprite* wanted = animator->GetCurrentAnimatorStateInfo(0).IsName("On") ? onSprite : offSprite;
  if (wanted) image->sprite = wanted;
}
