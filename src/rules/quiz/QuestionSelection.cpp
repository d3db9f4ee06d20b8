#include "rules/quiz/QuestionSelection.h"

#include "engine/core/Text.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/QuestionPhrase.h"

namespace QuestionSelection {

bool SwitchOn(int32_t difficulty, int switchIndex) { return (difficulty & (1 << switchIndex)) != 0; }

int32_t FromSwitches(int32_t difficulty, bool levelsOneTwo, bool levelsThreeFour) {
  const int32_t shown = (levelsOneTwo ? 1 : 0) + (levelsThreeFour ? 2 : 0);
  if (shown == (difficulty & 0xF)) return difficulty;
  return shown + kChosenByPlayer;
}

int32_t WithoutBits(int32_t difficulty, int32_t action) {
  int32_t v = difficulty & 0xFF & ~action;
  if (v < kChosenByPlayer && v != difficulty) v += kChosenByPlayer;
  return v;
}

std::string LineLabel(const Question& question, const std::vector<QuestionPtr>& all) {
  for (const QuestionPtr& other : all) {
    if (other.get() != &question && Text::EqualsIgnoreCase(other->name, question.name))
      return question.name + " – " + QuestionPhrase::GetNounByType(question.phraseType);
  }
  return question.name;
}

void RestoreCataloguePresets() {
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    for (const QuestionPtr& q : QuestionCatalogue::Get(static_cast<QuestionCatalogue::Table>(t)))
      q->PresetDifficulty();
  }
}

}  // namespace QuestionSelection
