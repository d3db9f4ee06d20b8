#include "components/menu/UILine.h"

#include "components/menu/UIOnOff.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/quiz/QuestionSelection.h"

void UILine::Init(int32_t num, const Question& question) {
  UpdateFromQuestion(question);
  auto* image = GetComponent<UI::Image>();
  if (image && !backgrounds.empty())
    image->sprite = backgrounds[static_cast<size_t>(num) % backgrounds.size()];
}

void UILine::UpdateFromQuestion(const Question& question) {
  if (label) label->text = question.name;
  for (int i = 0; i < 2; ++i) {
    if (checkbox[static_cast<size_t>(i)])
      checkbox[static_cast<size_t>(i)]->SetOn(QuestionSelection::SwitchOn(question.difficulty, i));
  }
}

void UILine::ShowLabel(const std::string& text) {
  if (label) label->text = text;
}

void UILine::UpdateToQuestion(Question& question) const {
  if (!checkbox[0] || !checkbox[1]) return;
  question.difficulty =
      QuestionSelection::FromSwitches(question.difficulty, checkbox[0]->isOn(), checkbox[1]->isOn());
}
