#include "components/level/UIHighscores.h"

#include <algorithm>

#include "components/level/UIScoreLine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelProgress.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

template <typename Fill>
void UIHighscores::FillLines(int32_t records, Fill fill) {
  const int32_t count = std::min(records, kMaxLines);
  scoreLines_.assign(static_cast<size_t>(count), nullptr);
  for (int32_t i = 0; i < count; ++i) {
    GameObject* line = PoolTemplateLine();
    if (!line) break;
    if (RectTransform* rect = line->rectTransform())
      rect->anchoredPosition.y -= kLineHeight * static_cast<float>(i);
    if (auto* scoreLine = line->GetComponent<UIScoreLine>()) {
      fill(*scoreLine, i);
      scoreLines_[static_cast<size_t>(i)] = scoreLine;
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

void UIHighscores::Init(const LevelEntry* level) {
  if (level && !level->IsFlyLevel()) {
    ShowProgress(*level);
  } else {
    ShowHighscoresFlying();
  }
}

void UIHighscores::ShowHighscoresFlying() {
  SetActive(backIcon, true);
  PreparePoolObjects();
  const std::vector<HighscoreItem> records = LevelProgress().FlyHighscores();
  if (header) header->text = "Topscores";
  FillLines(static_cast<int32_t>(records.size()),
            [&records](UIScoreLine& line, int32_t i) { line.Init(i, records[static_cast<size_t>(i)]); });
}

void UIHighscores::ShowProgress(const LevelEntry& level) {
  SetActive(backIcon, false);
  PreparePoolObjects();
  const std::vector<ProgressStatItem> records = LevelProgress().Records(level.id);
  if (header) header->text = "Scores " + level.label;
  FillLines(static_cast<int32_t>(records.size()),
            [&records](UIScoreLine& line, int32_t i) { line.Init(i, records[static_cast<size_t>(i)]); });
}

void UIHighscores::PreparePoolObjects() { poolLineObjects_.ReleaseAll(); }

GameObject* UIHighscores::PoolTemplateLine() {
  return poolLineObjects_.Take(firstLine, lineTemplate, scene());
}
