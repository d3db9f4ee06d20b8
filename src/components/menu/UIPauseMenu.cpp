#include "components/menu/UIPauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/quiz/TakeFive.h"

void UIPauseMenu::OnEnable() {
  if (!SubLine) return;
  const std::string sentence = TakeFive::GetRandomSentence();
  // An empty line would leave a gap under the title.
  SubLine->gameObject().SetActive(!sentence.empty());
  if (!sentence.empty()) SubLine->text = sentence;
}
