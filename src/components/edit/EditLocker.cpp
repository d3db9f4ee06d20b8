#include "components/edit/EditLocker.h"

#include "components/edit/EditManager.h"
#include "engine/ui/Image.h"

void EditLocker::Start() {
  tappCount = 0;
  ShowState();
}

void EditLocker::OnLockButtonTapped() {
  const int before = tappCount++;
  if (before == 0) {
    if (editManager) editManager->SetInstructionText(InfoText, 5);
  } else {
    EditLocked = tappCount % 2 == 0;
  }
  ShowState();
}

void EditLocker::ShowState() {
  if (!LockIcon) return;
  LockIcon->color = LockCollors[EditLocked ? 0 : 1];
  const Sprite* picture = EditLocked ? LockedSprite : UnlockedSprite;
  if (picture) LockIcon->sprite = picture;
}
