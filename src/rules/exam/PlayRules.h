#pragma once

// How a level is played: practice, which teaches as it goes, or a test ("toets"), which asks
// the same questions and only judges. The quiz reads these rules; a level's play holds one.
struct PlayRules {
  // A wrong answer is named where it lies ("Nee, dat is Sneek.").
  bool namesWrongPlace = true;
  // After three wrong answers the right place is shown and named.
  bool showsAnswerAfterThreeTries = true;
  // The header's clock of the time three stars allow.
  bool showsPaceLine = true;
  // The end of the play is written down as a test result (ExamResults) and shown as one.
  bool keepsExamResult = false;

  static constexpr PlayRules Practice() { return {}; }
  static constexpr PlayRules Exam() { return {false, false, false, true}; }
};
