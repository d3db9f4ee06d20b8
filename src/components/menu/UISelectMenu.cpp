#include "components/menu/UISelectMenu.h"

#include "components/loading/SceneLoaderAsync.h"
#include "components/menu/UILine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "rules/level/LastLevelPlayed.h"
#include "rules/level/Levels.h"
#include "rules/quiz/QuestionSelection.h"
#include "rules/quiz/Questionnaire.h"

UISelectMenu::UISelectMenu() = default;
UISelectMenu::~UISelectMenu() = default;

void UISelectMenu::Init(int32_t worldNum) {
  // Shown already (a second world without leaving): the first world's choices are kept.
  if (isActiveAndEnabled()) SyncLevelPrefs();
  questionnaire.reset();
  questions.clear();
  selectLines.clear();
  poolLineObjects.ReleaseAll();
  if (directPlayButton) {
    directPlayButton->SetActive(false);
    const std::optional<int32_t> lastWorld = LastLevelPlayed::WorldOf(LastLevelPlayed::Read());
    if (lastWorld && *lastWorld == worldNum) directPlayButton->SetActive(true);
  }
  const LevelDef* level = Levels::GetLevelDef(RepresentativeLevel(worldNum), worldNum);
  if (!level) return;
  questionnaire = std::make_unique<Questionnaire>(*level);
  questions = questionnaire->GetAllQuestions();
  if (header) {
    if (const WorldDef* world = Levels::GetWorldDef(worldNum)) header->text = world->GetWorldName();
  }
  selectLines.assign(questions.size(), nullptr);
  for (size_t i = 0; i < questions.size(); ++i) {
    GameObject* line = TakeLine();
    if (!line) break;
    if (RectTransform* rect = line->rectTransform())
      rect->anchoredPosition.y -= kLineHeight * static_cast<float>(i);
    if (auto* selectLine = line->GetComponent<UILine>()) {
      selectLine->Init(static_cast<int32_t>(i), *questions[i]);
      selectLine->ShowLabel(QuestionSelection::LineLabel(*questions[i], questions));
      selectLines[i] = selectLine;
    }
    line->SetActive(true);
  }
  if (firstLine) firstLine->SetActive(false);
  if (contentHolder) {
    contentHolder->SetSizeWithCurrentAnchors(
        {contentHolder->rect().width, kLineHeight * static_cast<float>(questions.size())});
  }
}

GameObject* UISelectMenu::TakeLine() { return poolLineObjects.Take(firstLine, lineTemplate, scene()); }

void UISelectMenu::RefreshLines() {
  for (size_t i = 0; i < selectLines.size() && i < questions.size(); ++i) {
    if (!selectLines[i]) continue;
    selectLines[i]->UpdateFromQuestion(*questions[i]);
    selectLines[i]->ShowLabel(QuestionSelection::LineLabel(*questions[i], questions));
  }
}

void UISelectMenu::SyncLevelPrefs() {
  if (!questionnaire) return;
  for (size_t i = 0; i < selectLines.size() && i < questions.size(); ++i) {
    if (selectLines[i]) selectLines[i]->UpdateToQuestion(*questions[i]);
  }
  questionnaire->SyncQuestionsToPrefs(questions);
}

void UISelectMenu::OnDisable() { SyncLevelPrefs(); }

void UISelectMenu::OnTitleButton() {
  if (!questionnaire) return;
  // The lines' switches first, so a sort does not lose what was just ticked.
  for (size_t i = 0; i < selectLines.size() && i < questions.size(); ++i) {
    if (selectLines[i]) selectLines[i]->UpdateToQuestion(*questions[i]);
  }
  questionnaire->questions = questions;
  questionnaire->SortQuestions(currentSort);
  questions = questionnaire->questions;
  currentSort = currentSort == 0 ? 1 : 0;
  RefreshLines();
}

void UISelectMenu::OnPresetButton(int32_t action) {
  if (!questionnaire) return;
  if (action == 0) {
    questionnaire->ClearQuestionsPrefs(questions);
  } else {
    SyncLevelPrefs();
    for (const QuestionPtr& q : questions)
      q->difficulty = QuestionSelection::WithoutBits(q->difficulty, action);
  }
  RefreshLines();
}

void UISelectMenu::OnDirectPlayButton() {
  const std::string last = LastLevelPlayed::Read();
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  if (last.empty() || !loader || loader->IsLoadingInOrder()) return;
  loader->LoadGameByWorldLevelHash(last);
}
