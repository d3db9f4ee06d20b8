#include "level/components/UIHighscores.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "level/LevelDef.h"
#include "level/components/HighscoreManager.h"
#include "level/components/UIScoreLine.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

template <typename Fill>
void UIHighscores::FillLines(int32_t records, Fill fill) {
  const int32_t count = std::min(records, kMaxLines);
  ScoreLines.assign(static_cast<size_t>(count), nullptr);
  for (int32_t i = 0; i < count; ++i) {
    GameObject* line = PoolTemplateLine();
    if (!line) break;
    if (RectTransform* rect = line->rectTransform()) rect->anchoredPosition.y -= kLineHeight * static_cast<float>(i);
    if (auto* scoreLine = line->GetComponent<UIScoreLine>()) {
      fill(*scoreLine, i);
      ScoreLines[static_cast<size_t>(i)] = scoreLine;
    }
    line->SetActive(true);
  }
  SetActive(FirstLine, false);
  SetActive(NoScoreText, count == 0);
  if (contentHolder) {
    contentHolder->SetSizeWithCurrentAnchors({contentHolder->rect().width, kLineHeight * static_cast<float>(count)});
  }
}

void UIHighscores::Init(LevelDef* levelDef) {
  if (levelDef && levelDef->mQuestionType != QuestionType::VLIEGEN) {
    ShowProgress(*levelDef);
  } else {
    ShowHighscoresFlying();
  }
}

void UIHighscores::ShowHighscoresFlying() {
  SetActive(BackIcon, true);
  preparePoolObjects();
  std::vector<HighscoreItem> records;
  if (highscoreManager) {
    // The list must be loaded before it is shown; the manager loads it when enabled.
    if (!highscoreManager->list.IsLoaded()) highscoreManager->SyncFromPrefs();
    records = highscoreManager->GetHighscores();
  }
  if (header) header->text = "lokale topscores";
  FillLines(static_cast<int32_t>(records.size()),
            [&records](UIScoreLine& line, int32_t i) { line.Init(i, records[static_cast<size_t>(i)]); });
}

void UIHighscores::ShowProgress(LevelDef& levelDef) {
  SetActive(BackIcon, false);
  preparePoolObjects();
  const std::vector<ProgressStatItem> records = levelDef.GetProgressStats();
  if (header) header->text = "Scores " + levelDef.mLabel;
  FillLines(static_cast<int32_t>(records.size()),
            [&records](UIScoreLine& line, int32_t i) { line.Init(i, records[static_cast<size_t>(i)]); });
}

void UIHighscores::preparePoolObjects() {
  if (!mPoolLineObjects) {
    mPoolLineObjects.emplace();
    return;
  }
  for (const Ref<GameObject>& line : *mPoolLineObjects) {
    if (GameObject* object = line.get()) object->SetActive(false);
  }
}

GameObject* UIHighscores::PoolTemplateLine() {
  if (!FirstLine) return nullptr;
  if (!mPoolLineObjects) mPoolLineObjects.emplace();
  const RectTransform* first = FirstLine->rectTransform();
  const auto placeAtFirst = [first](GameObject& line) {
    RectTransform* rect = line.rectTransform();
    if (rect && first) rect->anchoredPosition = first->anchoredPosition;
  };
  for (const Ref<GameObject>& pooled : *mPoolLineObjects) {
    GameObject* line = pooled.get();
    if (line && !line->activeSelf()) {
      placeAtFirst(*line);
      return line;
    }
  }
  if (!LineTemplate) return nullptr;
  GameObject& line = Instantiate(LineTemplate, scene(), &FirstLine->transform());
  line.transform().SetParent(FirstLine->transform().parent());
  placeAtFirst(line);
  mPoolLineObjects->push_back(line.ref());
  return &line;
}
