#include "rules/share/ListWorld.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"

namespace ListWorld {
namespace {
constexpr std::string_view kDocumentSuffix = "-questions";
}  // namespace

const LevelEntry* FirstLevel(QuestionName world) {
  for (const LevelEntry& level : Levels::AvailableLevels()) {
    if (level.questionName == world) return &level;
  }
  return nullptr;
}

const std::vector<QuestionName>& All() {
  static const std::vector<QuestionName> worlds = [] {
    std::vector<QuestionName> out;
    for (const LevelEntry& level : Levels::AvailableLevels()) {
      bool seen = false;
      for (QuestionName q : out) seen = seen || q == level.questionName;
      if (!seen) out.push_back(level.questionName);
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
  const LevelEntry* level = FirstLevel(world);
  const WorldDef* def = level ? Levels::GetWorldDef(level->id.world) : nullptr;
  if (!def) return Key(world);
  int sharing = 0;
  for (const WorldDef& other : Levels::AvailableWorlds()) {
    if (other.worldName == def->worldName && Levels::GetNumLevelsOfWorld(other.worldIndex) > 0) ++sharing;
  }
  if (sharing < 2) return def->worldName;
  // What its levels ask, as their labels say: world 2 asks capitals, then big cities.
  std::vector<std::string> labels;
  for (const LevelEntry& other : Levels::AvailableLevels()) {
    if (other.questionName != world || other.questionType == QuestionType::VLIEGEN) continue;
    const std::string label = Text::ToLower(other.label);
    if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
  }
  if (labels.empty()) labels.push_back(Text::ToLower(level->label));
  std::string asked = labels.front();
  for (size_t i = 1; i < labels.size(); ++i) asked += (i + 1 == labels.size() ? " en " : ", ") + labels[i];
  return def->worldName + " (" + asked + ")";
}

}  // namespace ListWorld
