#include "scenes/ScoreListPanel.h"

#include "components/level/UIHighscores.h"
#include "components/level/UIScoreLine.h"
#include "components/menu/DefaultButton.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace {

LabelStyle LineText(bool bold, TextAnchor alignment) { return {23, Color::white(), alignment, bold}; }

// One line of the score list: date, label and score on a background.
Prefab ScoreLineTemplate() {
  return [](Scene& scene, Transform* parent) -> GameObject& {
    // The light line pictures darkened, so that white and the latest play's yellow both read.
    UI::Image& line = Panel(scene, parent, "ScoreLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}},
                            "line_bg_0", Color::FromRgb(0x3C4E60));
    Transform* t = &line.transform();
    auto& score = line.gameObject().AddComponent<UIScoreLine>();
    score.date = &Label(scene, t, "Date", "", Stretch({0, 0}, {0.3f, 1}, {8, 0}),
                        LineText(false, TextAnchor::MiddleLeft));
    score.label = &Label(scene, t, "Label", "", Stretch({0.3f, 0}, {0.82f, 1}, {4, 0}),
                         LineText(false, TextAnchor::MiddleLeft));
    score.score = &Label(scene, t, "Score", "", Stretch({0.82f, 0}, {1, 1}, {8, 0}),
                         LineText(true, TextAnchor::MiddleRight));
    for (const char* name : {"line_bg_0", "line_bg_1"}) {
      if (const Sprite* sprite = UiSprite(name)) score.backgrounds.push_back(sprite);
    }
    return line.gameObject();
  };
}

}  // namespace

GameObject& BuildScoreListPanel(Scene& scene, Transform& parent, Callback<void()> onBack,
                                const char* backName, float scale) {
  // Laid out at the list's own 32-unit line pitch, then shown larger as a whole.
  // From the top: the header (beside the back arrow), the lines, the back button.
  UI::Image& card = Panel(scene, &parent, "UIHighscores", Centre({660, 800}), "panel_dark");
  card.transform().localScale = {scale, scale, 1};
  Transform* t = &card.transform();
  auto& list = card.gameObject().AddComponent<UIHighscores>();
  list.header = &Label(scene, t, "ScoresHeader", "", TopStrip(72, 24, 112),
                       {36, Color::white(), TextAnchor::MiddleCenter, true});
  list.header->minFontSize = 26;
  // Large enough to tap where it is a way back (the menu's list).
  GameObject& back = Element(scene, t, "BackIcon", {{0, 1}, {0, 1}, {0, 1}, {12, -12}, {104, 104}});
  back.AddComponent<UI::Image>().sprite = UiSprite("arrow_back");
  list.backIcon = &back;

  GameObject& viewport = Element(scene, t, "Viewport", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -128}, {-40, -264}});
  viewport.AddComponent<UI::Image>().color = Color(0, 0, 0, 0.2f);
  viewport.AddComponent<UI::RectMask2D>();
  GameObject& content = Element(scene, &viewport.transform(), "Content", TopStrip(0));
  auto& scroll = viewport.AddComponent<UI::ScrollRect>();
  scroll.content = content.ref();
  scroll.wheelStep = 3 * UIHighscores::kLineHeight;
  list.contentHolder = content.rectTransform();
  GameObject& first =
      Element(scene, &content.transform(), "FirstLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}});
  list.firstLine = &first;
  list.lineTemplate = ScoreLineTemplate();
  GameObject& none = Label(scene, &viewport.transform(), "NoScoreText", "Nog geen scores.", Centre({560, 60}),
                           {30, Color::white(), TextAnchor::MiddleCenter, false})
                         .gameObject();
  none.SetActive(false);
  list.noScoreText = &none;

  // Its only button: Enter goes back too.
  Button(scene, t, backName, "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 16}, {280, 104}},
         std::move(onBack), "button", 32)
      .gameObject()
      .AddComponent<DefaultButton>();
  return card.gameObject();
}
