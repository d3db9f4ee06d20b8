#include "scenes/GamePanels.h"

#include <string>

#include "components/level/GameLevel.h"
#include "components/level/UIFinished.h"
#include "components/level/UIHeader.h"
#include "components/level/UIHighscores.h"
#include "components/level/UIMistakes.h"
#include "components/level/UIPace.h"
#include "components/level/UIScoreLine.h"
#include "components/level/UITimer.h"
#include "components/map/MarkerControl.h"
#include "components/map/PlaceSpotlight.h"
#include "components/menu/DefaultButton.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/UIPauseMenu.h"
#include "components/motion/FadeAlpha.h"
#include "components/motion/UIAnimatedGraphic.h"
#include "components/quiz/FlyTargetArrow.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/OrientationLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/ScoreListPanel.h"

using namespace SceneKit;

namespace {

constexpr float kHeaderHeight = 160;
// The smallest side of anything a finger taps: 44 points on the smallest phone's canvas.
constexpr float kTap = 136;
constexpr float kQuestionHeight = 240;
constexpr float kGap = 12;
// The answer panel's holder ends below the question line, so that the panel at its high
// position never covers the question.
constexpr float kChoiceTop = kHeaderHeight + kGap + kQuestionHeight + kGap;
// On a wide canvas the header and the question stand in a column on the right.
constexpr float kColumnWidth = 520;
constexpr float kColumnHeaderHeight = 300;
constexpr float kColumnQuestionHeight = 300;

// Placed as `portrait` now; switches with the canvas's shape.
void Orient(GameObject& object, const Place& portrait, const Place& landscape) {
  object.AddComponent<OrientationLayout>().SetPlaces(portrait, landscape);
}

Place TopRight(Vector2 size, float fromTop) { return {{1, 1}, {1, 1}, {1, 1}, {0, -fromTop}, size}; }

LabelStyle Style(float size, Color color = Color::white(), bool bold = false,
                 TextAnchor alignment = TextAnchor::MiddleCenter) {
  return {size, color, alignment, bold};
}

// A text line with a fade of its own (the two lines of a UIMainAndSub).
UI::Text& FadingLabel(Scene& scene, Transform* parent, const std::string& name, const Place& place,
                      const LabelStyle& style) {
  UI::Text& text = Label(scene, parent, name, "", place, style);
  text.gameObject().AddComponent<FadeAlpha>();
  return text;
}

Place Area(Vector2 anchorMin, Vector2 anchorMax, Vector2 inset = {}) {
  return {anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2 * inset.x, -2 * inset.y}};
}

// Invisible and under every panel: while the helicopter flies, a finger steers it and taps
// nothing on the map. The helicopter shows it only while its flight runs.
GameObject& BuildTouchLayer(Scene& scene, Transform& canvas) {
  UI::Image& layer = Panel(scene, &canvas, "TouchReceiver2d", Fill(), nullptr, Color(0, 0, 0, 0));
  layer.gameObject().SetActive(false);
  return layer.gameObject();
}

// Over the map and under the panels: the way to the place a fly level asks, at the screen's
// edge while the place is out of sight. It catches no tap (a flying finger steers through it).
FlyTargetArrow& BuildFlyArrow(Scene& scene, Transform& canvas, QuestionManager& quiz) {
  GameObject& layer = Element(scene, &canvas, "UIFlyWay", Fill());
  auto& way = layer.AddComponent<FlyTargetArrow>();
  way.quiz = &quiz;
  GameObject& pointer =
      Element(scene, &layer.transform(), "FlyPointer", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {170, 170}});
  UI::Image& arrow = Panel(scene, &pointer.transform(), "FlyArrow", Fill(), "fly_arrow");
  arrow.raycastTarget = false;
  way.arrow = arrow.rectTransform();
  UI::Image& plate = Panel(scene, &pointer.transform(), "FlyDistancePlate", Centre({220, 70}), "panel_dark");
  plate.raycastTarget = false;
  way.distanceBox = plate.rectTransform();
  way.distance =
      &Label(scene, &plate.transform(), "FlyDistance", "", Fill(4), Style(40, Color::white(), true));
  pointer.SetActive(false);
  way.pointer = &pointer;
  return way;
}

UIHeader& BuildHeader(Scene& scene, Transform& canvas) {
  UI::Image& bar = Panel(scene, &canvas, "UIHeader", TopStrip(kHeaderHeight), "panel_dark");
  // Upright one row: the name, the clock, the score, the pause button in the corner. On a
  // wide canvas two rows in the column: the name beside the pause button, then score and
  // clock.
  Orient(bar.gameObject(), TopStrip(kHeaderHeight), TopRight({kColumnWidth, kColumnHeaderHeight}, 0));
  Transform* t = &bar.transform();
  auto& header = bar.gameObject().AddComponent<UIHeader>();
  const Place namePortrait = Area({0, 0}, {0.38f, 1}, {26, 0});
  header.levelName = &Label(scene, t, "LevelName", "", namePortrait,
                            Style(48, Color::white(), true, TextAnchor::MiddleLeft));
  header.levelName->minFontSize = 30;  // "Noord-Brabant" shrinks rather than run under the clock
  Orient(header.levelName->gameObject(), namePortrait,
         {{0, 0.5f}, {1, 1}, {0, 0.5f}, {26, 0}, {-26 - kTap - 24, 0}});
  // Right of the clock, clear of the pause button in the corner.
  const Place scorePortrait{{0.7f, 0}, {1, 1}, {1, 0.5f}, {-kTap - 24, 0}, {-kTap - 24, 0}};
  header.levelScore = &Label(scene, t, "LevelScore", "", scorePortrait,
                             Style(54, Color::white(), true, TextAnchor::MiddleRight));
  header.levelScore->minFontSize = 36;
  Orient(header.levelScore->gameObject(), scorePortrait,
         {{0, 0}, {0.45f, 0.5f}, {0, 0.5f}, {26, 0}, {-26, 0}});

  // The countdown of fly levels: a red frame that pulses when time runs short.
  const Place framePortrait{{0.54f, 0.5f}, {0.54f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 104}};
  GameObject& frame = Element(scene, t, "TimeFrame", framePortrait);
  Orient(frame, framePortrait, {{1, 0}, {1, 0}, {1, 0}, {-24, 23}, {200, 104}});
  auto& timer = frame.AddComponent<UITimer>();
  UI::Image& red = Panel(scene, &frame.transform(), "RedFrame", Fill(), "panel", Color::red());
  red.gameObject().AddComponent<Animator>(AnimatorGraphs::Countdown());
  red.gameObject().AddComponent<UIAnimatedGraphic>();
  timer.redFrame = &red.gameObject();
  timer.timerLabel =
      &Label(scene, &frame.transform(), "TimerLabel", "", Fill(6), Style(56, Color::white(), true));
  header.timeFrame = &timer;
  return header;
}

// In the countdown's place for point-at and multiple-choice levels: the time so far
// against the time three stars allow, and a bar filling towards it.
UIPace& BuildPace(Scene& scene, UIHeader& header, QuestionManager& quiz) {
  Transform* t = &header.transform();
  const Place portrait{{0.54f, 0.5f}, {0.54f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 104}};
  GameObject& slot = Element(scene, t, "PaceClock", portrait);
  // Sideways: the second row of the column, clear of the pause button above it.
  Orient(slot, portrait, {{1, 0}, {1, 0}, {1, 0}, {-16, 23}, {260, 104}});
  auto& pace = slot.AddComponent<UIPace>();
  pace.questionManager = &quiz;
  GameObject& content = Element(scene, &slot.transform(), "PaceContent", Fill());
  pace.content = &content;
  pace.clock = &Label(scene, &content.transform(), "PaceTime", "",
                      {{0, 0.3f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Style(32, Color::white(), true));
  pace.clock->minFontSize = 22;
  UI::Image& track = Panel(scene, &content.transform(), "PaceTrack",
                           {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-16, 20}}, "panel", Color(1, 1, 1, 0.35f));
  track.raycastTarget = false;
  UI::Image& fill =
      Panel(scene, &track.transform(), "PaceFill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, "panel");
  fill.raycastTarget = false;
  pace.barFill = fill.rectTransform();
  pace.barImage = &fill;
  content.SetActive(false);
  return pace;
}

// The labels that name places on the map: a layer under every panel, so that the panels
// stay readable over them, and labels that never catch a tap.
PlaceSpotlight& BuildPlaceLabels(Scene& scene, Transform& canvas) {
  GameObject& layer = Element(scene, &canvas, "UIPlaceLabels", Fill());
  auto& spotlight = layer.AddComponent<PlaceSpotlight>();
  spotlight.labelParent = &layer.transform();
  spotlight.labelTemplate = [](Scene& s, Transform* parent) -> GameObject& {
    UI::Image& plate = Panel(s, parent, "PlaceLabel", Centre({200, 64}), "panel_dark");
    plate.raycastTarget = false;
    Label(s, &plate.transform(), "PlaceName", "", Fill(4), Style(40, Color::white(), true));
    plate.gameObject().SetActive(false);
    return plate.gameObject();
  };
  return spotlight;
}

GameObject& BuildWelcome(Scene& scene, Transform& canvas, QuestionManager& quiz, GamePanels& out) {
  // From the top: the title, the welcome sentence, what the level asks, the start.
  UI::Image& card = Panel(scene, &canvas, "UIStartPlay", Centre({920, 820}), "panel_dark");
  Transform* t = &card.transform();
  auto& panel = card.gameObject().AddComponent<UIMainAndSub>();
  panel.mainText = &FadingLabel(scene, t, "MainText", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 110}},
                                Style(68, Color::white(), true));
  panel.mainText->text = "Waar ligt het?";
  panel.announce = true;
  panel.subText = &FadingLabel(scene, t, "SubText", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 380}, {-100, 260}},
                               Style(50, Color::white()));
  panel.subText->minFontSize = 34;
  // What the level asks, by its type.
  out.welcomeHint = &Label(scene, t, "WelcomeHint", "", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {-100, 164}},
                           Style(40, Color::FromRgb(0xFFE97A), true));
  out.welcomeHint->minFontSize = 30;
  GameObject* welcome = &card.gameObject();
  out.startButton = &Button(
      scene, t, "StartButton", "Start!", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {440, 140}},
      [welcome, &quiz] {
        welcome->SetActive(false);
        quiz.GameStart();
      },
      "button_accent", 60);
  out.startButton->gameObject().AddComponent<DefaultButton>();
  Focusable(card.gameObject(), true);
  // Shown by the level play controller once it knows the questions (never in edit mode).
  card.gameObject().SetActive(false);
  return card.gameObject();
}

GameObject& BuildAtPlay(Scene& scene, Transform& canvas, GameLevel& gameLevel, GamePanels& out) {
  GameObject& atPlay = Element(scene, &canvas, "UIAtPlay", Fill());
  Focusable(atPlay);
  Transform* t = &atPlay.transform();
  const Place portrait = TopStrip(kQuestionHeight, kHeaderHeight + kGap, 24);
  UI::Image& line = Panel(scene, t, "UIQuestions", portrait, "panel_dark");
  Orient(line.gameObject(), portrait,
         TopRight({kColumnWidth, kColumnQuestionHeight}, kColumnHeaderHeight + kGap));
  auto& questions = line.gameObject().AddComponent<UIMainAndSub>();
  questions.mainText = &FadingLabel(scene, &line.transform(), "MainText", Area({0, 0.42f}, {1, 1}, {30, 6}),
                                    Style(56, Color::white(), true));
  // Clear of the sign at its left.
  questions.subText =
      &FadingLabel(scene, &line.transform(), "SubText",
                   {{0, 0}, {1, 0.42f}, {0.5f, 0.5f}, {18, 0}, {-96, -12}}, Style(48, Color::white(), true));
  questions.subSign =
      &Label(scene, &line.transform(), "SubSign", "", {{0, 0}, {0, 0.42f}, {0, 0.5f}, {20, 0}, {44, -12}},
             Style(46, Color::white(), true));
  questions.announce = true;
  // Long names and long feedback lines shrink to stay inside the panel.
  questions.mainText->minFontSize = 30;
  questions.subText->minFontSize = 28;
  out.questions = &questions;
  Button(
      scene, t, "PauseButton", "II", {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {kTap, kTap}},
      [&gameLevel] { gameLevel.OnPaused(); }, "button", 60);
  return atPlay;
}

GameObject& BuildChoices(Scene& scene, Transform& canvas, QuestionManager& quiz, GamePanels& out) {
  const Place portrait{{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -kChoiceTop}};
  GameObject& holder = Element(scene, &canvas, "UIMultipleChoiceHolder", portrait);
  Focusable(holder);
  // Beside the column on a wide canvas: the whole height, left of it.
  Orient(holder, portrait, {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {-kColumnWidth, 0}});
  // Two rows of two answers, each a thumb's width high. Upright as wide as the screen, low
  // or high by the place asked; sideways on the right, low, each question moving it away
  // from the place asked for.
  constexpr float kAnswerHeight = 140;
  constexpr float kPanelHeight = 2 * kAnswerHeight + 3 * kGap;
  const Place panelPortrait{{0, 0}, {1, 0}, {0.5f, 0}, {0, kGap}, {-2 * kGap, kPanelHeight}};
  UI::Image& panel = Panel(scene, &holder.transform(), "UIMultipleChoice", panelPortrait, "panel_dark");
  Orient(panel.gameObject(), panelPortrait,
         {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {230, kGap}, {900, kPanelHeight}});
  auto& choices = panel.gameObject().AddComponent<UIMultipleChoice>();
  choices.questionManager = &quiz;
  choices.highPositionClearance = kPanelHeight + 2 * kGap;
  choices.rightSprite = UiSprite("button_right");
  choices.wrongSprite = UiSprite("button_wrong");
  for (int i = 0; i < 4; ++i) {
    const float left = (i % 2) * 0.5f, bottom = i < 2 ? 0.5f : 0;
    const Place cell{
        {left, bottom}, {left + 0.5f, bottom + 0.5f}, {0.5f, 0.5f}, {0, 0}, {-1.5f * kGap, -1.5f * kGap}};
    UI::Button& button =
        Button(scene, &panel.transform(), "Answer" + std::to_string(i), "", cell, nullptr, "button", 46);
    // Shifted half a gap outwards, so that the gaps between and around the cells are alike.
    button.gameObject().rectTransform()->anchoredPosition = {(i % 2 ? 0.25f : -0.25f) * kGap,
                                                             (i < 2 ? -0.25f : 0.25f) * kGap};
    auto& marker = button.gameObject().AddComponent<MarkerControl>();
    button.onClick.AddListener([&choices, &marker] { choices.EnterAnswer(&marker); });
    UI::Text* caption = button.gameObject().GetComponentInChildren<UI::Text>();
    caption->minFontSize = 28;  // long names ("'s-Hertogenbosch") shrink to fit
    choices.choiceAnswers.push_back(caption);
    out.answerButtons.push_back(&button);
  }
  out.choices = &choices;
  return holder;
}

GameObject& BuildPause(Scene& scene, Transform& canvas, GameLevel& gameLevel, MenuFunctions& menu) {
  UI::Image& dim = Panel(scene, &canvas, "UIPaused", Fill(), nullptr, kDim);
  Focusable(dim.gameObject(), true);
  UI::Image& card = Panel(scene, &SafeArea(scene, dim.transform()), "Card", Centre({900, 820}), "panel_dark");
  Transform* t = &card.transform();
  Label(scene, t, "PauseTitle", "Pauze", TopStrip(110, 40, 40), Style(76, Color::white(), true));
  // The escape key (a phone's back key) pauses a play; pressed again it leaves.
  Label(scene, t, "PauseHint", "Nog een keer terug: naar het menu", BottomStrip(44, 26, 30),
        Style(30, Color(1, 1, 1, 0.7f)));
  auto& pause = dim.gameObject().AddComponent<UIPauseMenu>();
  // Between the title and the buttons.
  pause.subLine = &Label(scene, t, "SubLine", "", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 121}, {-100, -542}},
                         Style(46, Color::white()));
  pause.subLine->minFontSize = 32;
  Button(
      scene, t, "ContinueButton", "Verder", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 236}, {440, kTap}},
      [&gameLevel] { gameLevel.OnContinue(); }, "button_accent", 56)
      .gameObject()
      .AddComponent<DefaultButton>();
  Button(
      scene, t, "PauseMenuButton", "Naar het menu", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 84}, {440, 132}},
      [&menu] { menu.BackToMenuLevel(); }, "button", 40);
  return dim.gameObject();
}

GameObject& BuildFinished(Scene& scene, Transform& canvas, GameLevel& gameLevel, MenuFunctions& menu,
                          GameObject& scoreList, UI::Button*& mistakesButton) {
  // From the top: the stars, the title, the message, the time; under them the mistakes, the
  // next level and a row of three. Fits a wide phone held sideways too.
  UI::Image& card = Panel(scene, &canvas, "UIFinished", Centre({900, 1000}), "panel_dark");
  Focusable(card.gameObject(), true);
  Transform* t = &card.transform();
  auto& finished = card.gameObject().AddComponent<UIFinished>();
  for (int i = 0; i < 3; ++i) {
    // The middle star stands a little higher, as on a podium.
    const Vector2 at{(i - 1) * 230.0f, i == 1 ? -40.0f : -70.0f};
    GameObject& slot =
        Element(scene, t, "StarSlot" + std::to_string(i), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, at, {200, 200}});
    slot.AddComponent<UI::Image>().sprite = UiSprite("star_empty");
    UI::Image& star = Panel(scene, &slot.transform(), "Star" + std::to_string(i), Fill(), "star_filled");
    star.gameObject().AddComponent<Animator>(AnimatorGraphs::Star());
    star.gameObject().AddComponent<UIAnimatedGraphic>();
    star.gameObject().SetActive(false);
    finished.stars.push_back(&star.gameObject());
  }
  finished.mainText =
      &Label(scene, t, "ResultTitle", "", TopStrip(100, 290, 30), Style(70, Color::yellow(), true));
  finished.subText = &Label(scene, t, "ResultMessage", "", TopStrip(80, 395, 30), Style(48, Color::white()));
  finished.subText->minFontSize = 34;
  finished.subText2 = &Label(scene, t, "ResultTime", "", TopStrip(70, 475, 30), Style(42, Color::white()));
  finished.uiHighscores = &scoreList;

  // Shown by the page of mistakes when the play had any.
  mistakesButton = &Button(scene, t, "MistakesButton", "",
                           {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 316}, {560, 132}}, nullptr, "button", 40);
  mistakesButton->gameObject().SetActive(false);
  Button(
      scene, t, "NextButton", "Volgende level", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 164}, {560, kTap}},
      [&gameLevel] { gameLevel.PlayNextLevel(); }, "button_accent", 52)
      .gameObject()
      .AddComponent<DefaultButton>();
  // The bottom row: menu, scores, again.
  auto scores = [&gameLevel] { gameLevel.ShowHighScores(); };
  finished.buttonProgress = &Button(scene, t, "ProgressButton", "Scores",
                                    {{0, 0}, {0, 0}, {0, 0}, {248, 16}, {300, kTap}}, scores, "button", 38)
                                 .gameObject();
  finished.buttonHighscore = &Button(scene, t, "HighscoreButton", "Topscores",
                                     {{0, 0}, {0, 0}, {0, 0}, {248, 16}, {300, kTap}}, scores, "button", 38)
                                  .gameObject();
  Button(
      scene, t, "FinishedMenuButton", "Menu", {{0, 0}, {0, 0}, {0, 0}, {16, 16}, {220, kTap}},
      [&menu] { menu.BackToMenuLevel(); }, "button", 38);
  Button(
      scene, t, "AgainButton", "Nog een keer", {{1, 0}, {1, 0}, {1, 0}, {-16, 16}, {316, kTap}},
      [&gameLevel] { gameLevel.PlayAgain(); }, "button", 38);
  return card.gameObject();
}

GameObject& BuildScores(Scene& scene, Transform& canvas, GameLevel& gameLevel) {
  GameObject& card = BuildScoreListPanel(
      scene, canvas, [&gameLevel] { gameLevel.ShowFinishedAgain(); }, "ScoresBackButton", 1.3f);
  Focusable(card, true);
  return card;
}

// The end panel's page of mistakes, and the bar shown with one of them on the map.
UIMistakes& BuildMistakes(Scene& scene, Transform& canvas, GameObject& finishedPanel, QuestionManager& quiz,
                          PlaceSpotlight& spotlight) {
  UI::Image& card = Panel(scene, &canvas, "UIMistakes", Centre({900, 940}), "panel_dark");
  Focusable(card.gameObject(), true);
  Transform* t = &card.transform();
  auto& page = card.gameObject().AddComponent<UIMistakes>();
  page.questionManager = &quiz;
  page.spotlight = &spotlight;
  page.finishedPanel = &finishedPanel;
  page.page = &card.gameObject();
  Label(scene, t, "MistakesTitle", "Deze gingen mis", TopStrip(90, 30, 40), Style(60, Color::yellow(), true));
  Label(scene, t, "MistakesHint", "Tik op een naam om te zien waar het ligt.", TopStrip(60, 125, 40),
        Style(34, Color::white()))
      .minFontSize = 24;
  GameObject& viewport =
      Element(scene, t, "MistakesViewport", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -200}, {-60, -390}});
  viewport.AddComponent<UI::Image>().color = Color(0, 0, 0, 0.2f);
  viewport.AddComponent<UI::RectMask2D>();
  GameObject& content = Element(scene, &viewport.transform(), "MistakesContent", TopStrip(0));
  viewport.AddComponent<UI::ScrollRect>().content = content.ref();
  page.contentHolder = content.rectTransform();
  const Ref<UIMistakes> self = page.ref<UIMistakes>();
  page.lineTemplate = [](Scene& s, Transform* parent) -> GameObject& {
    return Button(s, parent, "MistakeLine", "", TopStrip(UIMistakes::kLineHeight - 10), nullptr, "button", 40)
        .gameObject();
  };
  Button(scene, t, "MistakesBackButton", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, kTap}},
         [self] {
           if (UIMistakes* m = self.get()) m->Close();
         });
  card.gameObject().SetActive(false);

  UI::Image& bar = Panel(scene, &canvas, "UIMistakePlace", BottomStrip(kTap + 24, 24, 24), "panel_dark");
  Focusable(bar.gameObject(), true);
  page.placeBar = &bar.gameObject();
  page.placeBarText =
      &Label(scene, &bar.transform(), "MistakePlaceName", "", {{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-380, 0}},
             Style(48, Color::yellow(), true, TextAnchor::MiddleLeft));
  Button(scene, &bar.transform(), "MistakePlaceBack", "Terug",
         {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {300, kTap}}, [self] {
           if (UIMistakes* m = self.get()) m->BackToList();
         });
  bar.gameObject().SetActive(false);
  return page;
}

GameObject& BuildOeps(Scene& scene, Transform& canvas, MenuFunctions& menu, GameLevel& gameLevel,
                      bool mapMissing) {
  UI::Image& card = Panel(scene, &canvas, "UIOepsNoQuestions", Centre({900, 560}), "panel_dark");
  Focusable(card.gameObject(), true);
  Transform* t = &card.transform();
  Label(scene, t, "OepsTitle", "Oeps!", TopStrip(110, 40, 40), Style(76, Color::yellow(), true));
  Label(scene, t, "OepsMessage",
        mapMissing ? "De kaart kon niet worden geladen, dus dit level kan niet beginnen."
                   : "Dit level heeft nu geen vragen om te stellen.",
        // Between the title and the buttons, so that larger text never reaches the title.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 18}, {-100, -356}}, Style(48, Color::white()));
  if (mapMissing) {
    // The map is read again when the level's scene is made again.
    Button(scene, t, "OepsBackButton", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-215, 50}, {400, kTap}},
           [&menu] { menu.BackToMenuLevel(); });
    Button(
        scene, t, "OepsRetryButton", "Opnieuw", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {215, 50}, {400, kTap}},
        [&gameLevel] { gameLevel.PlayAgain(); }, "button_accent", 52)
        .gameObject()
        .AddComponent<DefaultButton>();
  } else {
    Button(
        scene, t, "OepsBackButton", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {400, kTap}},
        [&menu] { menu.BackToMenuLevel(); }, "button_accent", 52)
        .gameObject()
        .AddComponent<DefaultButton>();
  }
  card.gameObject().SetActive(false);
  return card.gameObject();
}

}  // namespace

GamePanels BuildGamePanels(Scene& scene, Transform& canvas, GameLevel& gameLevel, QuestionManager& quiz,
                           MenuFunctions& menu, bool mapMissing) {
  GamePanels out;
  // Drawn in this order: later panels lie over earlier ones.
  out.spotlight = &BuildPlaceLabels(scene, canvas);
  out.touchLayer = &BuildTouchLayer(scene, canvas);
  out.flyArrow = &BuildFlyArrow(scene, canvas, quiz);
  Transform& safe = SafeArea(scene, canvas);
  out.header = &BuildHeader(scene, safe);
  out.pace = &BuildPace(scene, *out.header, quiz);
  out.atPlay = &BuildAtPlay(scene, safe, gameLevel, out);
  out.choiceHolder = &BuildChoices(scene, safe, quiz, out);
  out.welcome = &BuildWelcome(scene, safe, quiz, out);
  out.oeps = &BuildOeps(scene, safe, menu, gameLevel, mapMissing);
  out.scores = &BuildScores(scene, safe, gameLevel);
  UI::Button* openMistakes = nullptr;
  out.finished = &BuildFinished(scene, safe, gameLevel, menu, *out.scores, openMistakes);
  out.mistakes = &BuildMistakes(scene, safe, *out.finished, quiz, *out.spotlight);
  out.mistakes->openButton = &openMistakes->gameObject();
  out.mistakes->openButtonText = openMistakes->gameObject().GetComponentInChildren<UI::Text>(true);
  const Ref<UIMistakes> page = out.mistakes->ref<UIMistakes>();
  openMistakes->onClick.AddListener([page] {
    if (UIMistakes* m = page.get()) m->Open();
  });
  out.paused = &BuildPause(scene, canvas, gameLevel, menu);
  return out;
}
