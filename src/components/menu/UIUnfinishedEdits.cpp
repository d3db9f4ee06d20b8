#include "components/menu/UIUnfinishedEdits.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "rules/edit/EditSession.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"

std::vector<UIUnfinishedEdits::Unfinished> UIUnfinishedEdits::Find() {
  std::vector<Unfinished> found;
  for (const LevelDef& level : Levels::AvailableLevels()) {
    const std::string file = Questionnaire::GetQuestionsFileName(level.questionCode);
    const bool seen =
        std::any_of(found.begin(), found.end(), [&](const Unfinished& u) { return u.file == file; });
    if (seen || !EditSession::WasInterrupted(file)) continue;
    if (!EditSession::HasChanges(file)) {
      Log::Info("UIUnfinishedEdits: the edits of " + file + " left open changed nothing; closed");
      EditSession::Keep(file);
      continue;
    }
    const WorldDef* world = Levels::GetWorldDef(level.worldIndex);
    found.push_back(
        {file, world ? world->GetWorldName() : Questionnaire::GetQuestionTitle(level.questionCode)});
  }
  return found;
}

void UIUnfinishedEdits::Start() {
  pending_ = Find();
  AskNext();
}

void UIUnfinishedEdits::AskNext() {
  const bool asking = !pending_.empty();
  if (asking && question) question->text = Text::Format(kQuestion, pending_.front().world);
  if (panel) panel->SetActive(asking);
}

void UIUnfinishedEdits::Keep() {
  if (pending_.empty()) return;
  EditSession::Keep(pending_.front().file);
  pending_.erase(pending_.begin());
  AskNext();
}

void UIUnfinishedEdits::Discard() {
  if (pending_.empty()) return;
  EditSession::Discard(pending_.front().file);
  pending_.erase(pending_.begin());
  AskNext();
}

void UIUnfinishedEdits::Later() {
  for (const Unfinished& u : pending_) EditSession::PutOff(u.file);
  pending_.clear();
  AskNext();
}

bool UIUnfinishedEdits::IsAsking() const { return !pending_.empty(); }

std::string UIUnfinishedEdits::Asking() const {
  return pending_.empty() ? std::string() : pending_.front().file;
}
