#include "components/menu/UILevelMenu.h"

#include "components/loading/SceneLoaderAsync.h"
#include "components/menu/UIButtonPlay.h"
#include "components/menu/UIMainMenu.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/WorldDef.h"

float UILevelMenu::ButtonHeight(int32_t levels, int32_t d) {
  const float base = levels < 6 ? -550.0f : -620.0f;
  return base + 70.0f * static_cast<float>(d);
}

std::string UILevelMenu::HeaderSpriteName(const std::string& worldName) {
  std::string key;
  for (char c : worldName) {
    if (c != '-') key += c;
  }
  return "worldname_" + Text::ToLower(key);
}

void UILevelMenu::OnEnable() { HideButtons(); }

void UILevelMenu::OnDisable() {
  HideButtons();
  ready_ = true;
}

void UILevelMenu::HideButtons() {
  for (UIButtonPlay* button : playButtons) {
    if (button) button->gameObject().SetActive(false);
  }
}

void UILevelMenu::SetWorld(int32_t worldIndex) {
  world_ = Levels::GetWorldDef(worldIndex);
  ready_ = false;
}

void UILevelMenu::SetWorldAgain() {
  if (world_) SetWorld(world_->WorldIndex());
}

void UILevelMenu::LateUpdate() {
  if (!world_ || ready_) return;
  SetLevelButtons();
  const bool hasEdit = world_->WorldIndex() != 1;
  if (editButton) editButton->gameObject().SetActive(hasEdit);
  // World 1 has no level to choose questions for (its representative level 3 does not exist).
  if (questionsButton)
    questionsButton->SetActive(Levels::Find({world_->WorldIndex(), EditLevelOf(world_->WorldIndex())}));
  ready_ = true;
}

void UILevelMenu::SetLevelButtons() {
  if (!world_) return;
  if (worldHeader && atlas) {
    if (const Sprite* picture = atlas->GetSprite(HeaderSpriteName(world_->GetWorldName())))
      worldHeader->sprite = picture;
  }
  DoTweenHeaderLabelMoveFromDelta(100, 1.5f);
  const std::vector<const LevelEntry*> levels = Levels::GetLevelsOfWorld(world_->WorldIndex());
  const auto n = static_cast<int32_t>(levels.size());
  const LevelProgress progress;
  if (starsText)
    starsText->text = Text::Format("{0} van {1} sterren", progress.StarsOfWorld(world_->WorldIndex()), 3 * n);
  for (int32_t d = 0; d < n && d < static_cast<int32_t>(playButtons.size()); ++d) {
    UIButtonPlay* button = playButtons[static_cast<size_t>(d)];
    if (!button) continue;
    button->Init(*levels[static_cast<size_t>(n - 1 - d)], progress);
    button->gameObject().SetActive(true);
    button->DoTweenButtonMoveFromDelta(800, 1.5f, 0.2f * static_cast<float>(d), ButtonHeight(n, d));
  }
}

void UILevelMenu::DoTweenHeaderLabelMoveFromDelta(float deltaY, float duration) {
  if (!worldHeader) return;
  RectTransform* rect = worldHeader->gameObject().rectTransform();
  if (!rect) return;
  // The place the scene gave it: a rebuild during the bounce starts from there, not mid-air.
  if (!headerRestY_) headerRestY_ = rect->anchoredPosition.y;
  const float y0 = *headerRestY_;
  Tweens::Stop(gameObject());
  Tweens::ValueTo(gameObject(), y0 + deltaY, y0, [this](float y) { MoveHeaderTo(y); },
                  {{"time", duration}, {"easetype", EaseType::easeOutElastic}});
}

void UILevelMenu::MoveHeaderTo(float y) {
  if (!worldHeader) return;
  if (RectTransform* rect = worldHeader->gameObject().rectTransform()) rect->anchoredPosition.y = y;
}

void UILevelMenu::ShowQuestionSelect() {
  if (uiMainMenu && world_) uiMainMenu->ShowSelect(world_->WorldIndex());
}

void UILevelMenu::OnEditButton() { GoEditLevelMap(); }

void UILevelMenu::GoEditLevelMap() {
  if (world_) Edit(EditLevelOf(world_->WorldIndex()), world_->WorldIndex());
}

void UILevelMenu::Edit(int32_t level, int32_t world) {
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->LoadGame({{world, level}, PlayMode::Edit});
}
