#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/quiz/Question.h"
#include "rules/vocabulary/MapName.h"

// The built-in questions: sixteen tables, read together on first use from the catalogue
// text built into the game (src/rules/quiz/catalogue.txt, which the map tool reads too) and
// shared for the whole run, so every questionnaire of a name works on the same objects.
class QuestionCatalogue {
 public:
  // In the order they are built.
  enum class Table : int32_t {
    WaarProvincies,
    WaarHoofdstadProvincie,
    WaarGroteStedenNederland,
    WaarFrieslandSteden,
    WaarGroningenSteden,
    WaarDrentheSteden,
    WaarOverijsselPlaatsen,
    WaarFlevolandPlaatsen,
    WaarUtrechtPlaatsen,
    WaarGelderlandPlaatsen,
    WaarNoordHollandPlaatsen,
    WaarZuidHollandPlaatsen,
    WaarZeelandPlaatsen,
    WaarNoordBrabantPlaatsen,
    WaarLimburgPlaatsen,
    WaarWaterenNederland,
  };
  static constexpr int kTableCount = 16;

  // A name a question had in stores written before: such a store's records and choices
  // are read as if written under the question's stored name of today.
  struct Rename {
    std::string from;
    MapName fromMap = MapName::UNDEFINED;  // the answer the old records name
    std::string to;                        // the question's stored name
    MapName toMap = MapName::UNDEFINED;
  };

  struct Contents {
    std::array<std::vector<QuestionPtr>, kTableCount> tables;
    std::array<std::vector<Rename>, kTableCount> renames;
    std::vector<std::string> errors;  // one line per fault, with its line number
  };
  // Reads a catalogue text; a faulty row is left out and named in `errors`.
  static Contents Read(std::string_view text);

  static const std::vector<QuestionPtr>& Get(Table table);
  static const std::vector<Rename>& Renames(Table table);
  static std::string_view TableName(Table table);
  // The faults of the built-in text; empty for sound data.
  static const std::vector<std::string>& DataErrors();

  // The name's ASCII letters upper-cased, every other character dropped: "'t Gooi" gives "TGOOI".
  static std::string DerivedMapNameText(std::string_view name);
  // The value named by DerivedMapNameText; UNDEFINED when there is none.
  static MapName DefaultMapName(std::string_view name);
};
