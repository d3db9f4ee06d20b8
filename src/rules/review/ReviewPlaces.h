#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/review/PlaceId.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

class Question;

// A place the game can ask now, in one world.
struct ReviewPlace {
  PlaceId place;
  int32_t world = 0;
  QuestionName questionnaire = QuestionName::WAAR_PROVINCIES;
  PhraseType kind = PhraseType::_;
  std::string name;  // as the player reads it
  MapName mapAnswer =
      MapName::UNDEFINED;  // the question's answer: a marker's map name, CUSTOM for the player's own
};

// Every place the worlds ask today: their catalogue questions and the player's own places,
// with the player's choices of questions (a question switched off for every level of its
// world is not asked). A place asked in two worlds (Leeuwarden in world 2 and world 3) is
// listed once for each, in table order.
class ReviewPlaces {
 public:
  // The game's worlds as they stand: builds each world's questionnaire (reading the custom
  // documents and the stored choices).
  static ReviewPlaces OfGame();

  // A place already listed for the same world is not listed again.
  void Add(ReviewPlace place);
  // The place as asked in `preferredWorld` when that world asks it, else in the first world
  // that does; null when none asks it.
  const ReviewPlace* Find(const PlaceId& place, int32_t preferredWorld) const;
  std::vector<const ReviewPlace*> OfWorld(int32_t world) const;
  const std::vector<ReviewPlace>& All() const { return mPlaces; }

 private:
  std::vector<ReviewPlace> mPlaces;
  std::map<PlaceId, std::vector<size_t>> mIndex;  // positions in mPlaces, in table order
};
