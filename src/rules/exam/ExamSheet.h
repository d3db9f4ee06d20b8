#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/exam/ExamResult.h"

// What a test play writes down as it goes: every judged answer, then the result.
class ExamSheet {
 public:
  // One judged answer to the place `asked`: the name of the place pointed at or chosen, or the
  // text typed. A place counts as right when its last answer was.
  void Record(std::string_view asked, std::string_view given, bool right);

  int32_t Score() const;
  // The places that had a wrong answer, in the order they were first answered wrong.
  const std::vector<ExamMistake>& Mistakes() const { return mistakes_; }

  // Dated now.
  ExamResult Finish(std::string levelKey, int32_t questions, float seconds) const;

 private:
  struct Asked {
    std::string place;
    bool right = false;
  };
  std::vector<Asked> asked_;
  std::vector<ExamMistake> mistakes_;
};
