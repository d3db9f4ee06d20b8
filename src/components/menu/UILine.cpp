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
  if (Label) Label->text = question.mQuestion;
  for (int i = 0; i < 2; ++i) {
    if (Checkbox[static_cast<size_t>(i)])
      Checkbox[static_cast<size_t>(i)]->SetOn(QuestionSelection::SwitchOn(question.difficulty, i));
  }
}

void UILine::ShowLabel(const std::string& label) {
  if (Label) Label->text = label;
}

void UILine::UpdateToQuestion(Question& question) const {
  if (!Checkbox[0] || !Checkbox[1]) return;
  question.difficulty =
      QuestionSelection::FromSwitches(question.difficulty, Checkbox[0]->IsOn, Checkbox[1]->IsOn);
}
