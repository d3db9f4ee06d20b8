#include "rules/review/ReviewPlaces.h"

#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"

ReviewPlaces ReviewPlaces::OfGame() {
  // A world's questionnaire and the difficulty bits its levels ask (fly levels ask all the
  // others do, and a flight is no answer to remember).
  struct WorldAsks {
    QuestionName questionnaire = QuestionName::WAAR_PROVINCIES;
    int32_t mask = 0;
  };
  std::map<int32_t, WorldAsks> worlds;
  for (const LevelEntry& level : Levels::AvailableLevels()) {
    if (level.questionType == QuestionType::VLIEGEN) continue;
    WorldAsks& asks = worlds[level.id.world];
    asks.questionnaire = level.questionName;
    asks.mask |= level.difficulty;
  }
  ReviewPlaces places;
  for (const auto& [world, asks] : worlds) {
    const Questionnaire questionnaire(asks.questionnaire);
    for (const QuestionPtr& question : questionnaire.GetAllQuestions()) {
      if ((question->difficulty & asks.mask) == 0) continue;
      places.Add({PlaceId::OfQuestion(*question, asks.questionnaire), world, asks.questionnaire,
                  question->phraseType, question->name, question->mapAnswer});
    }
  }
  return places;
}

void ReviewPlaces::Add(ReviewPlace place) {
  if (place.place.Empty()) return;
  std::vector<size_t>& positions = mIndex[place.place];
  for (size_t at : positions) {
    if (mPlaces[at].world == place.world) return;
  }
  positions.push_back(mPlaces.size());
  mPlaces.push_back(std::move(place));
}

const ReviewPlace* ReviewPlaces::Find(const PlaceId& place, int32_t preferredWorld) const {
  const auto it = mIndex.find(place);
  if (it == mIndex.end()) return nullptr;
  for (size_t at : it->second) {
    if (mPlaces[at].world == preferredWorld) return &mPlaces[at];
  }
  return &mPlaces[it->second.front()];
}

std::vector<const ReviewPlace*> ReviewPlaces::OfWorld(int32_t world) const {
  std::vector<const ReviewPlace*> result;
  for (const ReviewPlace& place : mPlaces) {
    if (place.world == world) result.push_back(&place);
  }
  return result;
}
