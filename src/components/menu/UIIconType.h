#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "rules/vocabulary/Vocabulary.h"

struct Sprite;

// The icon of a level's question type on a level button: point at, choose, fly, type.
class UIIconType : public Component {
 public:
  std::vector<const Sprite*> iconSprites;  // in the order of IconIndex

  // Point at 0, choose 1, fly 2, type 3 (not the types' own numbers).
  static size_t IconIndex(QuestionType questionType);

  // The picture of that type on the image of its own object; a too short array keeps the
  // picture it has.
  void SetIcon(QuestionType questionType);
};
