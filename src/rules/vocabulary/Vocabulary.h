#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/EnumText.h"
#include "rules/vocabulary/MapName.h"

// The game's small enumerations. Numbers are binding: marker type and size are stored as
// integers in the custom documents; the others are used as integers throughout.

enum class MarkerType : int32_t { PLACE = 0, REGION = 1, WATER = 2, SPRITE = 3, ICON = 4 };

// Largest first.
enum class MarkerSize : int32_t { XL = 0, L = 1, M = 2, S = 3, XS = 4 };

enum class QuestionType : int32_t { AANWIJZEN = 0, MEERKEUZE = 1, TYPEN = 2, VLIEGEN = 3 };

enum class QuestionName : int32_t {
  WAAR_PROVINCIES = 0,
  WAAR_HOOFDSTAD_PROVINCIE,
  WAAR_FRIESLAND,
  WAAR_GRONINGEN,
  WAAR_DRENTHE,
  WAAR_OVERIJSSEL,
  WAAR_FLEVOLAND,
  WAAR_UTRECHT,
  WAAR_UTRECHT_L2,
  WAAR_GELDERLAND,
  WAAR_NOORDHOLLAND,
  WAAR_ZEELAND,
  WAAR_LIMBURG,
  WAAR_NOORDBRABANT,
  WAAR_ZUIDHOLLAND,
  WAAR_WATEREN_NEDERLAND,
  WAAR_GROTESTEDEN_NEDERLAND,
};

// Where the asked place lies on screen; decides the side of the multiple-choice panel.
enum class QuestionAlignment : int32_t { CENTER = 0, UPRIGHT, UPLEFT, LOWRIGHT, LOWLEFT };

// `Type` of `QuestionPhrase`: noun and article with which a place is named in Dutch.
enum class PhraseType : int32_t {
  PROVINCIE = 0,
  HOOFDSTAD,
  STAD,
  PLAATS,
  WATER,
  WATER_DE,
  WATER_HET,
  KANAAL_HET,
  KANAAL_DE,
  ZEE,
  MEER,
  EILAND,
  MEER_HET,
  RIVIER_DE,
  REGIO,
  RIVIER_HET,
  RIVIER,
  WATERS_DE,
  REGIO_DE,
  REGIO_HET,
  DE,
  HET,
  _,
  // Kinds of place the tables came to ask later; numbers go on after `_`.
  HEUVEL_DE,     // a hill: "Waar ligt de Vaalserberg?"
  VLIEGVELD,     // an airport, named without an article
  HAVEN,         // a seaport, named without an article
  GEMEENTE,      // a municipality that is no single town
  DIJK_DE,       // a dam or dike
  KERING_DE,     // a storm surge barrier
  BRUG_DE,       // a bridge
  ZANDPLAAT_DE,  // a sandbank
};

enum class QuestionStatus : int32_t {
  NONE = 0,
  START,
  WAIT_FIRST_TOUCH,
  WAIT_FOR_ANSWER,
  PROCESS_ANSWER,
  IN_FEEDBACK,
  FINISHED,
  READY,
  NEXT,
  OUT_FEEDBACK,
  PAUSED,
};

template <>
struct EnumNames<MarkerType> {
  static constexpr std::array<std::string_view, 5> names = {"PLACE", "REGION", "WATER", "SPRITE", "ICON"};
};
template <>
struct EnumNames<MarkerSize> {
  static constexpr std::array<std::string_view, 5> names = {"XL", "L", "M", "S", "XS"};
};
template <>
struct EnumNames<QuestionType> {
  static constexpr std::array<std::string_view, 4> names = {"AANWIJZEN", "MEERKEUZE", "TYPEN", "VLIEGEN"};
};
template <>
struct EnumNames<QuestionName> {
  static constexpr std::array<std::string_view, 17> names = {"WAAR_PROVINCIES",
                                                             "WAAR_HOOFDSTAD_PROVINCIE",
                                                             "WAAR_FRIESLAND",
                                                             "WAAR_GRONINGEN",
                                                             "WAAR_DRENTHE",
                                                             "WAAR_OVERIJSSEL",
                                                             "WAAR_FLEVOLAND",
                                                             "WAAR_UTRECHT",
                                                             "WAAR_UTRECHT_L2",
                                                             "WAAR_GELDERLAND",
                                                             "WAAR_NOORDHOLLAND",
                                                             "WAAR_ZEELAND",
                                                             "WAAR_LIMBURG",
                                                             "WAAR_NOORDBRABANT",
                                                             "WAAR_ZUIDHOLLAND",
                                                             "WAAR_WATEREN_NEDERLAND",
                                                             "WAAR_GROTESTEDEN_NEDERLAND"};
};
template <>
struct EnumNames<QuestionAlignment> {
  static constexpr std::array<std::string_view, 5> names = {"CENTER", "UPRIGHT", "UPLEFT", "LOWRIGHT",
                                                            "LOWLEFT"};
};
template <>
struct EnumNames<PhraseType> {
  static constexpr std::array<std::string_view, 31> names = {
      "PROVINCIE",  "HOOFDSTAD",  "STAD",        "PLAATS",    "WATER",    "WATER_DE",  "WATER_HET",
      "KANAAL_HET", "KANAAL_DE",  "ZEE",         "MEER",      "EILAND",   "MEER_HET",  "RIVIER_DE",
      "REGIO",      "RIVIER_HET", "RIVIER",      "WATERS_DE", "REGIO_DE", "REGIO_HET", "DE",
      "HET",        "_",          "HEUVEL_DE",   "VLIEGVELD", "HAVEN",    "GEMEENTE",  "DIJK_DE",
      "KERING_DE",  "BRUG_DE",    "ZANDPLAAT_DE"};
};
template <>
struct EnumNames<QuestionStatus> {
  static constexpr std::array<std::string_view, 11> names = {
      "NONE",  "START", "WAIT_FIRST_TOUCH", "WAIT_FOR_ANSWER", "PROCESS_ANSWER", "IN_FEEDBACK", "FINISHED",
      "READY", "NEXT",  "OUT_FEEDBACK",     "PAUSED"};
};
