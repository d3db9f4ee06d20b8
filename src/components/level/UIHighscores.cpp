#include "components/level/UIHighscores.h"

#include <algorithm>

#include "components/level/HighscoreManager.h"
#include "components/level/UIScoreLine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelDef.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

template <typename Fill>
void UIHighscores::FillLines(int32_t records, Fill fill) {
  const int32_t count = std::min(records, kMaxLines);
  scoreLines.assign(static_cast<size_t>(count), nullptr);
  for (int32_t i = 0; i < count; ++i) {
    GameObject* line = PoolTemplateLine();
    if (!line) break;
    if (RectTransform* rect = line->rectTransform())
      rect->anchoredPosition.y -= kLineHeight * static_cast<float>(i);
    if (auto* scoreLine = line->GetComponent<UIScoreLine>()) {
      fill(*scoreLine, i);
      scoreLines[static_cast<size_t>(i)] = scoreLine;
    }
    line->SetActive(true);
  }
  SetActive(firstLine, false);
  SetActive(noScoreText, count == 0);
  if (contentHolder) {
    contentHolder->SetSizeWithCurrentAnchors(
        {contentHolder->rect().width, kLineHeight * static_cast<float>(count)});
  }
}

void UIHighscores::Init(LevelDef* levelDef) {
  if (levelDef && levelDef->questionType != QuestionType::VLIEGEN) {
    ShowProgress(*levelDef);
  } else {
    ShowHighscoresFlying();
  }
}

void UIHighscores::ShowHighscoresFlying() {
  SetActive(backIcon, true);
  PreparePoolObjects();
  std::vector<HighscoreItem> records;
  if (highscoreManager) {
    // The list must be loaded before it is shown; the manager loads it when enabled.
    if (!highscoreManager->list.IsLoaded()) highscoreManager->SyncFromPrefs();
    records = highscoreManager->GetHighscores();
  }
  if (header) header->text = "Topscores";
  FillLines(static_cast<int32_t>(records.size()),
            [&records](UIScoreLine& line, int32_t i) { line.Init(i, records[static_cast<size_t>(i)]); });
}

void UIHighscores::ShowProgress(LevelDef& levelDef) {
  SetActive(backIcon, false);
  PreparePoolObjects();
  const std::vector<ProgressStatItem> records = levelDef.GetProgressStats();
  if (header) header->text = "Scores " + levelDef.label;
  FillLines(static_cast<int32_t>(records.size()),
            [&records](UIScoreLine& line, int32_t i) { line.Init(i, records[static_cast<size_t>(i)]); });
}

void UIHighscores::PreparePoolObjects() { poolLineObjects.ReleaseAll(); }

GameObject* UIHighscores::PoolTemplateLine() {
  return poolLineObjects.Take(firstLine, lineTemplate, scene());
}
