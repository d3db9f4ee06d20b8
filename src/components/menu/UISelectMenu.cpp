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
  mQuestionnaire.reset();
  mQuestions.clear();
  SelectLines.clear();
  mPoolLineObjects.ReleaseAll();
  if (DirectPlayButton) {
    DirectPlayButton->SetActive(false);
    const std::optional<int32_t> lastWorld = LastLevelPlayed::WorldOf(LastLevelPlayed::Read());
    if (lastWorld && *lastWorld == worldNum) DirectPlayButton->SetActive(true);
  }
  const LevelDef* level = Levels::GetLevelDef(RepresentativeLevel(worldNum), worldNum);
  if (!level) return;
  mQuestionnaire = std::make_unique<Questionnaire>(*level);
  mQuestions = mQuestionnaire->getAllQuestions();
  if (header) {
    if (const WorldDef* world = Levels::GetWorldDef(worldNum)) header->text = world->GetWorldName();
  }
  SelectLines.assign(mQuestions.size(), nullptr);
  for (size_t i = 0; i < mQuestions.size(); ++i) {
    GameObject* line = TakeLine();
    if (!line) break;
    if (RectTransform* rect = line->rectTransform())
      rect->anchoredPosition.y -= kLineHeight * static_cast<float>(i);
    if (auto* selectLine = line->GetComponent<UILine>()) {
      selectLine->Init(static_cast<int32_t>(i), *mQuestions[i]);
      selectLine->ShowLabel(QuestionSelection::LineLabel(*mQuestions[i], mQuestions));
      SelectLines[i] = selectLine;
    }
    line->SetActive(true);
  }
  if (FirstLine) FirstLine->SetActive(false);
  if (contentHolder) {
    contentHolder->SetSizeWithCurrentAnchors(
        {contentHolder->rect().width, kLineHeight * static_cast<float>(mQuestions.size())});
  }
}

GameObject* UISelectMenu::TakeLine() { return mPoolLineObjects.Take(FirstLine, LineTemplate, scene()); }

void UISelectMenu::RefreshLines() {
  for (size_t i = 0; i < SelectLines.size() && i < mQuestions.size(); ++i) {
    if (!SelectLines[i]) continue;
    SelectLines[i]->UpdateFromQuestion(*mQuestions[i]);
    SelectLines[i]->ShowLabel(QuestionSelection::LineLabel(*mQuestions[i], mQuestions));
  }
}

void UISelectMenu::SyncLevelPrefs() {
  if (!mQuestionnaire) return;
  for (size_t i = 0; i < SelectLines.size() && i < mQuestions.size(); ++i) {
    if (SelectLines[i]) SelectLines[i]->UpdateToQuestion(*mQuestions[i]);
  }
  mQuestionnaire->SyncQuestionsToPrefs(mQuestions);
}

void UISelectMenu::OnDisable() { SyncLevelPrefs(); }

void UISelectMenu::OnTitleButton() {
  if (!mQuestionnaire) return;
  // The lines' switches first, so a sort does not lose what was just ticked.
  for (size_t i = 0; i < SelectLines.size() && i < mQuestions.size(); ++i) {
    if (SelectLines[i]) SelectLines[i]->UpdateToQuestion(*mQuestions[i]);
  }
  mQuestionnaire->mQuestions = mQuestions;
  mQuestionnaire->SortQuestions(currentSort);
  mQuestions = mQuestionnaire->mQuestions;
  currentSort = currentSort == 0 ? 1 : 0;
  RefreshLines();
}

void UISelectMenu::OnPresetButton(int32_t action) {
  if (!mQuestionnaire) return;
  if (action == 0) {
    mQuestionnaire->ClearQuestionsPrefs(mQuestions);
  } else {
    SyncLevelPrefs();
    for (const QuestionPtr& q : mQuestions)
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
