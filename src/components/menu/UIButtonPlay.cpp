#include "components/menu/UIButtonPlay.h"

#include <algorithm>

#include "components/audio/SoundManager.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/menu/UIIconType.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/CountedText.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelProgress.h"

void UIButtonPlay::Start() {
  if (lockedNotification) lockedNotification->SetActive(false);
}

void UIButtonPlay::Init(const LevelEntry& level, const LevelProgress& progress) {
  level_ = level.id;
  if (label) label->text = level.label;
  SetStars(progress.BestStars(level.id));
  isLocked_ = progress.IsLocked(level);
  if (lock) lock->SetActive(isLocked_);
  if (auto* picture = GetComponent<UI::Image>()) picture->color = isLocked_ ? lockedTint : Color::white();
  if (isLocked_ && lockedNotification) {
    if (auto* text = lockedNotification->GetComponentInChildren<UI::Text>(true))
      text->text = CountedText::LockedNotification(progress.StarsNeededToUnlock(level.id.world));
  }
  if (!isLocked_) UnShowLockedNotification();
  if (icon) {
    if (auto* type = icon->GetComponent<UIIconType>()) type->SetIcon(level.questionType);
  }
  // Read out as the eye sees it: the level, what it asks, its stars or its lock.
  if (auto* button = GetComponent<UI::Button>()) {
    const char* kind = level.questionType == QuestionType::MEERKEUZE ? "kies de naam"
                       : level.questionType == QuestionType::VLIEGEN ? "vliegen"
                                                                     : "wijs aan";
    const int32_t earned = std::max(0, progress.BestStars(level.id));
    button->label = Text::Format("Level {0}: {1}, {2}, ", level.id.level, level.label, kind) +
                    (isLocked_ ? std::string("op slot") : CountedText::Count(earned, "ster", "sterren"));
  }
}

void UIButtonPlay::SetStars(int32_t amount) {
  if (stars.size() < 3) return;
  stars[0]->SetActive(amount > 0);
  stars[1]->SetActive(amount > 1);
  stars[2]->SetActive(amount == 3);
}

void UIButtonPlay::PlayLevel() {
  if (isLocked_) {
    ShowLockedNotification();
    return;
  }
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  // A second tap while the first one's load is under way changes nothing.
  if (!level_ || (loader && loader->IsLoadingInOrder())) return;
  LevelProgress().SetLastChosen(*level_);
  PlaySfx();
  if (loader) loader->LoadGame({*level_, PlayMode::Play});
}

void UIButtonPlay::PlaySfx() {
  if (SoundManager* sound = SoundManager::Instance(engine())) sound->PlaySingle(sfx);
}

void UIButtonPlay::ShowLockedNotification() {
  if (!lockedNotification || lockedNotification->activeSelf()) return;
  lockedNotification->SetActive(true);
  Tweens::MoveFrom(*lockedNotification,
                   {{"y", transform().position().y}, {"easeType", "easeOutElastic"}, {"time", 0.7}});
  CancelInvoke();
  Invoke(&UIButtonPlay::UnShowLockedNotification, kNotificationSeconds);
}

void UIButtonPlay::UnShowLockedNotification() {
  if (lockedNotification) lockedNotification->SetActive(false);
}

void UIButtonPlay::DoTweenButtonMoveFromDelta(float deltaY, float duration, float delay, float targetY) {
  RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  // A rebuild while the buttons still fall: the old fall must not pull against the new one.
  Tweens::Stop(gameObject());
  const float y0 = rect->anchoredPosition.y;
  Tweens::ValueTo(gameObject(), y0 + deltaY, targetY, [this](float y) { MoveTo(y); },
                  {{"time", duration}, {"delay", delay}, {"easetype", EaseType::easeOutBounce}});
  MoveTo(deltaY + targetY);
}

void UIButtonPlay::MoveTo(float y) {
  if (RectTransform* rect = gameObject().rectTransform()) rect->anchoredPosition.y = y;
  gameObject().SetActive(true);
}
