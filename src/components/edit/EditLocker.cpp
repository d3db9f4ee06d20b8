#include "components/edit/EditLocker.h"

#include "components/edit/EditManager.h"
#include "engine/ui/Image.h"

void EditLocker::Start() {
  tapCount = 0;
  ShowState();
}

void EditLocker::OnLockButtonTapped() {
  const int before = tapCount++;
  if (before == 0) {
    if (editManager) editManager->SetInstructionText(infoText, 5);
  } else {
    editLocked = tapCount % 2 == 0;
  }
  ShowState();
}

void EditLocker::ShowState() {
  if (!lockIcon) return;
  lockIcon->color = lockColors[editLocked ? 0 : 1];
  const Sprite* picture = editLocked ? lockedSprite : unlockedSprite;
  if (picture) lockIcon->sprite = picture;
}
