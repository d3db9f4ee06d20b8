#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/quiz/Question.h"

// The player's choice of which questions a world asks at which of its level difficulties.
// A question's difficulty holds one bit per pair of levels (1: levels one and two, 2: levels
// three and four); 16 marks a choice the player made, which is what gets stored.
namespace QuestionSelection {

constexpr int32_t kChosenByPlayer = 16;

// Whether the switch of a selection line (0: levels one and two, 1: three and four) is on.
bool SwitchOn(int32_t difficulty, int switchIndex);
// The difficulty after the two switches of a line: unchanged while they show it, else the
// switches' bits marked as chosen by the player.
int32_t FromSwitches(int32_t difficulty, bool levelsOneTwo, bool levelsThreeFour);
// A preset that switches the bits of `action` off: the difficulty without them, marked as
// chosen by the player when that changed an unmarked one.
int32_t WithoutBits(int32_t difficulty, int32_t action);
// The question's line in the selection: its name, and where another question of the list shows
// the same name, also what kind of place it is ("Tholen – regio").
std::string LineLabel(const Question& question, const std::vector<QuestionPtr>& all);
// Every built-in question back at its catalogue preset, for when the stored choices are
// wiped: the shared questions outlive the store's keys.
void RestoreCataloguePresets();

}  // namespace QuestionSelection
