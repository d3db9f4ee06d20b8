// Every question of the catalogue, and every wrong-answer line, fits inside the question
// panel on small, middle and large phones upright and sideways, at the usual text size and
// with "Grotere tekst": laid out with the desktop fonts where they are at hand (the recording
// renderer's metrics otherwise).
#include <gtest/gtest.h>

#include "engine/prefs/FilePrefs.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "rules/level/PlaySettings.h"
#include "rules/quiz/QuestionPhrase.h"
#include "scenes/GamePlayFixture.h"

#if WL_DESKTOP_BACKEND
#include "engine/platform/sdl/SdlPlatform.h"
#endif

namespace {

struct Screen2 {
  int width, height;
  float textScale;
};

struct QuestionFit : GamePlay, ::testing::WithParamInterface<Screen2> {
#if WL_DESKTOP_BACKEND
  std::unique_ptr<SdlPlatform> platform;
#endif
  Renderer* measure = &renderer;

  void SetUp() override {
    GamePlay::SetUp();
    engine->screen() = {GetParam().width, GetParam().height, 1};
    // As the option stores it: each scene takes it when it is built.
    FilePrefs::Instance().SetBool(PlaySettings::kLargerTextKey, GetParam().textScale > 1);
#if WL_DESKTOP_BACKEND
    SdlPlatform::Options options;
    options.headless = true;
    options.width = GetParam().width;
    options.height = GetParam().height;
    platform = SdlPlatform::Create(options);
    if (platform) {
      engine->screen() = platform->surface();
      measure = &platform->renderer();
    }
#endif
  }

  // Whether the text, at the size it is drawn with, stays inside its rectangle.
  ::testing::AssertionResult Fits(UI::Text& widget, const std::string& text) {
    widget.text = text;
    TextStyle style = widget.screenStyle();
    style.fontSize = widget.FittedFontSize(*measure) * (style.fontSize / widget.fontSize);
    TextLayout layout;
    layout.Layout(widget.runs(), style, *measure);
    const Vector2 used = layout.size();
    if (used.x <= style.box.width + 0.5f && used.y <= style.box.height + 0.5f)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text << "\" needs " << used.x << " x " << used.y << " in " << style.box.width << " x "
           << style.box.height << " at " << style.fontSize << " px";
  }
};

TEST_P(QuestionFit, EveryQuestionAndFeedbackLineFitsItsPanel) {
  Open({3, 1});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  ASSERT_EQ(engine->accessibility().textScale, GetParam().textScale);
  UI::Text& main = *Panel("UIQuestions").mainText;
  UI::Text& sub = *Panel("UIQuestions").subText;
  // The panel itself is drawn whole on the screen.
  const Rect panel = Object("UIQuestions").GetComponent<UI::Graphic>()->screenBox().Bounds();
  EXPECT_GE(panel.x, -0.5f);
  EXPECT_LE(panel.yMax(), static_cast<float>(engine->screen().height) + 0.5f);

  int lines = 0;
  for (size_t n = 0; n < EnumNames<QuestionName>::names.size(); ++n) {
    for (const QuestionPtr& q : Questionnaire::GetQuestionList(static_cast<QuestionName>(n))) {
      const auto type = q->phraseType;
      EXPECT_TRUE(Fits(main, Text::Format(QuestionPhrase::GetWherePhraseByType(type), q->name)));
      EXPECT_TRUE(Fits(main, Text::Format(QuestionPhrase::GetFlyToPhraseByType(type), q->name)));
      EXPECT_TRUE(Fits(main, QuestionPhrase::GetWhichPhraseByType(type)));
      const std::string answer = Text::Format(QuestionPhrase::GetAnswerByType(type), q->name);
      EXPECT_TRUE(Fits(sub, Text::Format("Nee, dat is {0}.", answer)));
      lines += 4;
    }
  }
  EXPECT_GT(lines, 2000);
  // The long names named in particular, at a readable size.
  for (const char* name : {"Meierij van 's-Hertogenbosch", "Kanaal Wessem-Nederweert"}) {
    EXPECT_TRUE(Fits(main, Text::Format("Waar is {0}?", name)));
    EXPECT_GE(main.FittedFontSize(*measure), main.minFontSize);
  }
  // A short question keeps the full size, and grows with larger text.
  main.text = "Waar is Sneek?";
  if (GetParam().textScale > 1) {
    EXPECT_GT(main.FittedFontSize(*measure), main.fontSize);
  } else {
    EXPECT_EQ(main.FittedFontSize(*measure), main.fontSize);
  }
}

std::vector<Screen2> Screens() {
  std::vector<Screen2> out;
  for (const float scale : {1.0f, PlaySettings::kLargerTextScale}) {
    for (const auto& [w, h] :
         {std::pair{360, 640}, {540, 960}, {1080, 1920}, {640, 360}, {960, 540}, {1920, 1080}})
      out.push_back({w, h, scale});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestionFit, ::testing::ValuesIn(Screens()), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
         (info.param.textScale > 1 ? "_larger" : "");
});

}  // namespace
