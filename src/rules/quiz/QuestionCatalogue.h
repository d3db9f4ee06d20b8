#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/quiz/Question.h"
#include "rules/vocabulary/MapName.h"

// The built-in questions: sixteen tables, built together on first use and shared for the
// whole run, so every questionnaire of a name works on the same objects.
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

  static const std::vector<QuestionPtr>& Get(Table table);
  static std::string_view TableName(Table table);
  // One line per row whose name derives no MapName; empty for sound data.
  static const std::vector<std::string>& DataErrors();

  // The name's ASCII letters upper-cased, every other character dropped: "'t Gooi" gives "TGOOI".
  static std::string DerivedMapNameText(std::string_view name);
  // The value named by DerivedMapNameText; UNDEFINED when there is none.
  static MapName DefaultMapName(std::string_view name);
};
