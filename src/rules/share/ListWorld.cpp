#include "rules/share/ListWorld.h"

#include "engine/core/Text.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"

namespace ListWorld {
namespace {
constexpr std::string_view kDocumentSuffix = "-questions";

const LevelDef* FirstLevelOf(QuestionName world) {
  for (const LevelDef& level : Levels::AvailableLevels()) {
    if (level.mQuestionCode == world) return &level;
  }
  return nullptr;
}
}  // namespace

const std::vector<QuestionName>& All() {
  static const std::vector<QuestionName> worlds = [] {
    std::vector<QuestionName> out;
    for (const LevelDef& level : Levels::AvailableLevels()) {
      bool seen = false;
      for (QuestionName q : out) seen = seen || q == level.mQuestionCode;
      if (!seen) out.push_back(level.mQuestionCode);
    }
    return out;
  }();
  return worlds;
}

std::string Key(QuestionName world) {
  std::string name = Questionnaire::GetQuestionsFileName(world);
  if (Text::EndsWith(name, kDocumentSuffix)) name.resize(name.size() - kDocumentSuffix.size());
  return name;
}

std::optional<QuestionName> FromKey(std::string_view key) {
  for (QuestionName world : All()) {
    if (Text::EqualsIgnoreCase(Key(world), key)) return world;
  }
  return std::nullopt;
}

std::string DisplayName(QuestionName world) {
  const LevelDef* level = FirstLevelOf(world);
  const WorldDef* def = level ? Levels::GetWorldDef(level->WorldIndex) : nullptr;
  if (!def) return Key(world);
  int sharing = 0;
  for (const WorldDef& other : Levels::AvailableWorlds()) {
    if (other.mWorldName == def->mWorldName && Levels::getNumLevelsOfWorld(other.mWorldIndex) > 0) ++sharing;
  }
  if (sharing < 2) return def->mWorldName;
  return def->mWorldName + " (" + Text::ToLower(level->mLabel) + ")";
}

}  // namespace ListWorld
