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
#include "rules/level/LastLevelPlayed.h"
#include "rules/level/LevelDef.h"
#include "rules/level/WorldStars.h"

void UIButtonPlay::Start() {
  if (lockedNotification) lockedNotification->SetActive(false);
}

int32_t UIButtonPlay::StarCollected(int32_t worldNum) { return WorldStars::StarCollected(worldNum); }

int32_t UIButtonPlay::StarsNeededToUnlock(int32_t worldNum) {
  return WorldStars::StarsNeededToUnlock(worldNum);
}

void UIButtonPlay::InitByLevelDef(const LevelDef& levelDef) {
  levelHash = levelDef.Hash();
  if (label) label->text = levelDef.label;
  SetStars(levelDef.starsEarnedHighest);
  isLocked = WorldStars::IsLocked(levelDef);
  if (lock) lock->SetActive(isLocked);
  if (auto* picture = GetComponent<UI::Image>()) picture->color = isLocked ? lockedTint : Color::white();
  if (isLocked && lockedNotification) {
    if (auto* text = lockedNotification->GetComponentInChildren<UI::Text>(true))
      text->text = CountedText::LockedNotification(StarsNeededToUnlock(levelDef.worldIndex));
  }
  if (!isLocked) UnShowLockedNotification();
  if (icon) {
    if (auto* type = icon->GetComponent<UIIconType>()) type->SetIcon(levelDef.questionType);
  }
  // Read out as the eye sees it: the level, what it asks, its stars or its lock.
  if (auto* button = GetComponent<UI::Button>()) {
    const char* kind = levelDef.questionType == QuestionType::MEERKEUZE ? "kies de naam"
                       : levelDef.questionType == QuestionType::VLIEGEN ? "vliegen"
                                                                        : "wijs aan";
    const int32_t earned = std::max(0, levelDef.starsEarnedHighest);
    button->label = Text::Format("Level {0}: {1}, {2}, ", levelDef.levelIndex, levelDef.label, kind) +
                    (isLocked ? std::string("op slot") : CountedText::Count(earned, "ster", "sterren"));
  }
}

void UIButtonPlay::SetStars(int32_t amount) {
  if (stars.size() < 3) return;
  stars[0]->SetActive(amount > 0);
  stars[1]->SetActive(amount > 1);
  stars[2]->SetActive(amount == 3);
}

void UIButtonPlay::PlayLevel() {
  if (isLocked) {
    ShowLockedNotification();
    return;
  }
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  // A second tap while the first one's load is under way changes nothing.
  if (levelHash.empty() || (loader && loader->IsLoadingInOrder())) return;
  LastLevelPlayed::Store(levelHash);
  PlaySfx();
  if (loader) loader->LoadGameByWorldLevelHash(levelHash);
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
  Tweens::ValueTo(gameObject(), {{"from", y0 + deltaY},
                                 {"to", targetY},
                                 {"time", duration},
                                 {"type", "rect"},
                                 {"delay", delay},
                                 {"onupdatetarget", gameObject()},
                                 {"onupdate", std::string(kMoveCallback)},
                                 {"easetype", EaseType::easeOutBounce}});
  TweenOnUpdateCallBackRectTransformY(deltaY + targetY);
}

void UIButtonPlay::TweenOnUpdateCallBackRectTransformY(float newValue) {
  if (RectTransform* rect = gameObject().rectTransform()) rect->anchoredPosition.y = newValue;
  gameObject().SetActive(true);
}

bool UIButtonPlay::OnMessage(std::string_view name, const TweenValue& value) {
  if (name != kMoveCallback) return false;
  TweenOnUpdateCallBackRectTransformY(value.asFloat());
  return true;
}
