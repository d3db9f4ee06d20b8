#pragma once
#include <string>
#include <string_view>

#include "rules/edit/QuestionMark.h"

// Changes to a questionnaire's custom question document (file as for JsonFile), each read,
// applied and written back whole. Names match ignoring case; an unreadable document counts
// as empty, so the next change replaces it with a valid one.
namespace CustomQuestionList {

// The first record of the mark's name takes its position, type, size and level; without
// one the mark is added at the end.
void Save(const std::string& file, const QuestionMark& mark);
// The first record named `from` is named `to`; false when there is none.
bool Rename(const std::string& file, std::string_view from, const std::string& to);
// Drops every record of that name; false when there was none.
bool Remove(const std::string& file, std::string_view name);

}  // namespace CustomQuestionList
