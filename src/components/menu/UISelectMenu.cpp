#include "components/menu/UISelectMenu.h"

#include "components/loading/SceneLoaderAsync.h"
#include "components/menu/UILine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/quiz/QuestionSelection.h"
#include "rules/quiz/Questionnaire.h"

UISelectMenu::UISelectMenu() = default;
UISelectMenu::~UISelectMenu() = default;

void UISelectMenu::Init(int32_t worldNum) {
  // Shown already (a second world without leaving): the first world's choices are kept.
  if (isActiveAndEnabled()) SyncLevelPrefs();
  questionnaire_.reset();
  questions_.clear();
  selectLines_.clear();
  poolLineObjects_.ReleaseAll();
  if (directPlayButton) {
    directPlayButton->SetActive(false);
    const std::optional<LevelId> last = LevelProgress().LastChosen();
    if (last && last->world == worldNum) directPlayButton->SetActive(true);
  }
  const LevelEntry* level = Levels::Find({worldNum, RepresentativeLevel(worldNum)});
  if (!level) return;
  questionnaire_ = std::make_unique<Questionnaire>(level->questionName);
  questions_ = questionnaire_->GetAllQuestions();
  if (header) {
    if (const WorldDef* world = Levels::GetWorldDef(worldNum)) header->text = world->GetWorldName();
  }
  selectLines_.assign(questions_.size(), nullptr);
  for (size_t i = 0; i < questions_.size(); ++i) {
    GameObject* line = TakeLine();
    if (!line) break;
    if (RectTransform* rect = line->rectTransform())
      rect->anchoredPosition.y -= kLineHeight * static_cast<float>(i);
    if (auto* selectLine = line->GetComponent<UILine>()) {
      selectLine->Init(static_cast<int32_t>(i), *questions_[i]);
      selectLine->ShowLabel(QuestionSelection::LineLabel(*questions_[i], questions_));
      selectLines_[i] = selectLine;
    }
    line->SetActive(true);
  }
  if (firstLine) firstLine->SetActive(false);
  if (contentHolder) {
    contentHolder->SetSizeWithCurrentAnchors(
        {contentHolder->rect().width, kLineHeight * static_cast<float>(questions_.size())});
  }
}

GameObject* UISelectMenu::TakeLine() { return poolLineObjects_.Take(firstLine, lineTemplate, scene()); }

void UISelectMenu::RefreshLines() {
  for (size_t i = 0; i < selectLines_.size() && i < questions_.size(); ++i) {
    if (!selectLines_[i]) continue;
    selectLines_[i]->UpdateFromQuestion(*questions_[i]);
    selectLines_[i]->ShowLabel(QuestionSelection::LineLabel(*questions_[i], questions_));
  }
}

void UISelectMenu::SyncLevelPrefs() {
  if (!questionnaire_) return;
  for (size_t i = 0; i < selectLines_.size() && i < questions_.size(); ++i) {
    if (selectLines_[i]) selectLines_[i]->UpdateToQuestion(*questions_[i]);
  }
  questionnaire_->SyncQuestionsToPrefs(questions_);
}

void UISelectMenu::OnDisable() { SyncLevelPrefs(); }

void UISelectMenu::OnTitleButton() {
  if (!questionnaire_) return;
  // The lines' switches first, so a sort does not lose what was just ticked.
  for (size_t i = 0; i < selectLines_.size() && i < questions_.size(); ++i) {
    if (selectLines_[i]) selectLines_[i]->UpdateToQuestion(*questions_[i]);
  }
  questionnaire_->questions = questions_;
  questionnaire_->SortQuestions(currentSort);
  questions_ = questionnaire_->questions;
  currentSort = currentSort == 0 ? 1 : 0;
  RefreshLines();
}

void UISelectMenu::OnPresetButton(int32_t action) {
  if (!questionnaire_) return;
  if (action == 0) {
    questionnaire_->ClearQuestionsPrefs(questions_);
  } else {
    SyncLevelPrefs();
    for (const QuestionPtr& q : questions_)
      q->difficulty = QuestionSelection::WithoutBits(q->difficulty, action);
  }
  RefreshLines();
}

void UISelectMenu::OnDirectPlayButton() {
  const std::optional<LevelId> last = LevelProgress().LastChosen();
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  if (!last || !loader || loader->IsLoadingInOrder()) return;
  loader->LoadGame({*last, PlayMode::Play});
}
