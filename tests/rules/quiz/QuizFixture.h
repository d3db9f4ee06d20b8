#pragma once
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "support/TempDataFolder.h"

// Catalogue questions are shared by the whole test program: every test starts them from
// their catalogue state, on an empty store and a fixed random seed.
class QuizFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FilePrefs::Instance().DeleteAll();
    Random::InitState(7);
    ResetCatalogue();
  }
  void TearDown() override { ResetCatalogue(); }

  static void ResetCatalogue() {
    for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
      for (const auto& q : QuestionCatalogue::Get(static_cast<QuestionCatalogue::Table>(t))) {
        q->PresetDifficulty();
        q->Clear();
        q->isInactive = false;
        q->timedAnswer = 0.0f;
        q->answered.clear();
      }
    }
  }

  TempDataFolder folder;
};
