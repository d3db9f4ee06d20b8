#include "components/menu/UIPauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/quiz/BreakSentences.h"

void UIPauseMenu::OnEnable() {
  if (!subLine) return;
  const std::string sentence = BreakSentences::GetRandomSentence();
  // An empty line would leave a gap under the title.
  subLine->gameObject().SetActive(!sentence.empty());
  if (!sentence.empty()) subLine->text = sentence;
}
