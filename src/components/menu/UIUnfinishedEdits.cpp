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
    const std::string file = Questionnaire::GetQuestionsFileName(level.mQuestionCode);
    const bool seen =
        std::any_of(found.begin(), found.end(), [&](const Unfinished& u) { return u.file == file; });
    if (seen || !EditSession::WasInterrupted(file)) continue;
    if (!EditSession::HasChanges(file)) {
      Log::Info("UIUnfinishedEdits: the edits of " + file + " left open changed nothing; closed");
      EditSession::Keep(file);
      continue;
    }
    const WorldDef* world = Levels::GetWorldDef(level.WorldIndex);
    found.push_back(
        {file, world ? world->GetWorldName() : Questionnaire::getQuestionTitle(level.mQuestionCode)});
  }
  return found;
}

void UIUnfinishedEdits::Start() {
  mPending = Find();
  AskNext();
}

void UIUnfinishedEdits::AskNext() {
  const bool asking = !mPending.empty();
  if (asking && question) question->text = Text::Format(kQuestion, mPending.front().world);
  if (panel) panel->SetActive(asking);
}

void UIUnfinishedEdits::Keep() {
  if (mPending.empty()) return;
  EditSession::Keep(mPending.front().file);
  mPending.erase(mPending.begin());
  AskNext();
}

void UIUnfinishedEdits::Discard() {
  if (mPending.empty()) return;
  EditSession::Discard(mPending.front().file);
  mPending.erase(mPending.begin());
  AskNext();
}

void UIUnfinishedEdits::Later() {
  for (const Unfinished& u : mPending) EditSession::PutOff(u.file);
  mPending.clear();
  AskNext();
}

bool UIUnfinishedEdits::IsAsking() const { return !mPending.empty(); }

std::string UIUnfinishedEdits::Asking() const {
  return mPending.empty() ? std::string() : mPending.front().file;
}
