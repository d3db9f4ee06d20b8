#include "components/menu/UIUnfinishedEdits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "rules/edit/EditSession.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"

bool UIUnfinishedEdits::FindNext(std::string& file, std::string& world) {
  for (const LevelEntry& level : Levels::AvailableLevels()) {
    file = Questionnaire::GetQuestionsFileName(level.questionName);
    if (!EditSession::WasInterrupted(file)) continue;
    if (!EditSession::HasChanges(file)) {
      EditSession::Keep(file);
      continue;
    }
    const WorldDef* worldDef = Levels::GetWorldDef(level.id.world);
    world = worldDef ? worldDef->GetWorldName() : Questionnaire::GetQuestionTitle(level.questionName);
    return true;
  }
  file.clear();
  return false;
}

void UIUnfinishedEdits::Start() { AskNext(); }

void UIUnfinishedEdits::AskNext() {
  std::string world;
  const bool asking = FindNext(asking_, world);
  if (asking && question) question->text = Text::Format(kQuestion, world);
  if (panel) panel->SetActive(asking);
}

void UIUnfinishedEdits::Keep() {
  if (asking_.empty()) return;
  EditSession::Keep(asking_);
  AskNext();
}

void UIUnfinishedEdits::Discard() {
  if (asking_.empty()) return;
  EditSession::Discard(asking_);
  AskNext();
}

void UIUnfinishedEdits::Later() {
  std::string world;
  while (!asking_.empty()) {
    EditSession::PutOff(asking_);
    FindNext(asking_, world);
  }
  if (panel) panel->SetActive(false);
}
