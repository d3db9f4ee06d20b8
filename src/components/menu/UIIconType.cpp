#include "components/menu/UIIconType.h"

#include "engine/ui/Image.h"

size_t UIIconType::IconIndex(QuestionType questionType) {
  switch (questionType) {
    case QuestionType::AANWIJZEN:
      return 0;
    case QuestionType::MEERKEUZE:
      return 1;
    case QuestionType::VLIEGEN:
      return 2;
    case QuestionType::TYPEN:
      return 3;
  }
  return 0;
}

void UIIconType::SetIcon(QuestionType questionType) {
  const size_t index = IconIndex(questionType);
  auto* image = GetComponent<UI::Image>();
  if (!image || index >= iconSprites.size() || !iconSprites[index]) return;
  image->sprite = iconSprites[index];
}
