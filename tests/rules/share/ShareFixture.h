#pragma once
#include <string>
#include <vector>

#include "rules/edit/QuestionMark.h"
#include "rules/share/PlaceList.h"

// A map like the game's: the canvas of the committed asset is about this size.
inline const Box2 kMap{-150, -170, 150, 170};

inline QuestionMark OwnPlace(std::string name, float x, float y, MarkerType type = MarkerType::PLACE) {
  QuestionMark record(std::move(name), MapName::CUSTOM);
  record.pos = {x, y, 0};
  record.type = type;
  record.size = MarkerSize::M;
  record.level = 1;
  return record;
}

// Friesland's list of a class: two own places and a lake, at points no decimal form holds
// exactly.
inline PlaceList ClassList() {
  PlaceList list;
  list.world = QuestionName::WAAR_FRIESLAND;
  list.title = "Groep 8 De Meerkoet";
  list.places = {{"De Meerkoet", MarkerType::PLACE, {31.234567f, 101.987654f}, MarkerSize::M, 1},
                 {"Fûgelmar", MarkerType::WATER, {-12.1f, 88.3f}, MarkerSize::S, 2},
                 {"It Heidenskip", MarkerType::REGION, {0.1f, -0.1f}, MarkerSize::XL, 3}};
  return list;
}
