#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "rules/edit/QuestionMark.h"
#include "rules/share/PlaceList.h"

// Adding a list's places to its world's custom places. A place is already there when the
// world has one of the same name (letter case aside) and kind within kNearby of its point, or
// when its catalogue asks a place of that name; it is then not doubled. A place whose name
// the world has for another kind or spot stays out, and the player's own place stays as it is.
namespace PlaceListMerge {

// World units (kilometres): two markers this close are one place set twice.
constexpr float kNearby = 2.0f;

struct Plan {
  std::vector<QuestionMark> toAdd;     // records as edit mode would write them
  size_t alreadyThere = 0;             // not doubled
  std::vector<std::string> nameTaken;  // names the world has for another place
  size_t ownPlacesAfter = 0;           // the world's own places once the new ones are in
  bool tooMany = false;                // more than PlaceList::kMaxPlaces own places after

  // Whether confirming changes anything.
  bool Adds() const { return !toAdd.empty() && !tooMany; }
};

// What adding `list` to the world's custom question records would do.
Plan MakePlan(const PlaceList& list, const std::vector<QuestionMark>& records,
              const std::vector<std::string>& catalogueNames);
// The same against the store: the list's world's document and catalogue table.
Plan MakePlan(const PlaceList& list);

// The preview before the confirmation: "12 plaatsen voor Friesland van 'Groep 8 De Meerkoet'.
// 9 nieuw, 3 staan er al." and, when it applies, which names stay out or why nothing can be added.
std::string PreviewText(const PlaceList& list, const Plan& plan);

// The records with the plan's new places added at the end.
std::vector<QuestionMark> Apply(const Plan& plan, std::vector<QuestionMark> records);

struct Result {
  size_t added = 0;
  bool saved = false;   // the store reached its file
  std::string message;  // Dutch, for the player
};
// Adds the list to its world in the store, planned anew against the document as it is now,
// writes the document and flushes the store. Nothing changes when nothing is to be added.
Result AddToWorld(const PlaceList& list);

}  // namespace PlaceListMerge
