#pragma once
#include <string>

#include "rules/exam/ExamResult.h"

// The lines of a test's result page and of the list of results, in Dutch.
namespace ExamText {

// "Friesland: plaatsen II, aanwijzen"; the key itself for a level the table does not have.
std::string LevelLine(const ExamResult& result);
// "za 4 jan 2025, 10:15".
std::string WhenLine(const ExamResult& result);
// "10 van de 12 goed".
std::string ScoreLine(const ExamResult& result);
// "Tijd: 1:35" (minutes and seconds, whole seconds rounded half to even).
std::string TimeLine(const ExamResult& result);
// "Dokkum: Sneek, Drachten" (the place, then what was given instead).
std::string MistakeLine(const ExamMistake& mistake);
// One line for the list of results: "za 4 jan 2025, 10:15 - Friesland: plaatsen, aanwijzen - 10 van de 12
// goed".
std::string ListLine(const ExamResult& result);

}  // namespace ExamText
