// A custom question document edited by hand, played: what the game cannot ask is left out,
// names are shown as they are written, and nothing a name holds reaches the log raw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/documents/JsonFile.h"
#include "scenes/EditModeFixture.h"
#include "support/LogCapture.h"

namespace {

std::string HandRecord(const std::string& name, const std::string& level, float x, float y,
                       const std::string& size = "1", const std::string& type = "0") {
  return "{\"name\": \"" + name + "\", \"level\": " + level +
         ", \"marker\": \"custom\", \"pos\": {\"x\": " + Text::FromFloat(x) +
         ", \"y\": " + Text::FromFloat(y) + ", \"z\": 0}, \"size\": " + size + ", \"type\": " + type + "}";
}

}  // namespace

TEST_F(EditMode, AHandEditedDocumentIsPlayedWithoutWhatCannotBeAsked) {
  Open({3, 1});
  const MarkerControl* dokkum = Marker("dokkum");
  ASSERT_NE(dokkum, nullptr);
  const Vector3 near = dokkum->transform().position();
  const std::string bold = "<b>Vet</b> dorp";
  const std::string escape = "Rood\\u001b[31m dorp";  // as JSON writes it; the name holds ESC
  const std::vector<std::string> refused = {"Ver weg", "Reus", "Vreemd", "Hoog"};
  JsonFile::Write("{\"Items\": [" + HandRecord(bold, "3", near.x + 8, near.y + 8) + ", " +
                      HandRecord(escape, "3", near.x - 8, near.y + 8) + ", " +
                      HandRecord("Ver weg", "3", -3.4e38f, near.y) + ", " +
                      HandRecord("Reus", "3", near.x, near.y - 8, "9") + ", " +
                      HandRecord("Vreemd", "3", near.x + 8, near.y - 8, "1", "7") + ", " +
                      HandRecord("Hoog", "99", near.x - 8, near.y - 8) + "]}",
                  "friesland-questions");

  LogCapture log;
  Open({3, 1});
  for (const std::string& name : refused) EXPECT_EQ(Marker(name), nullptr) << name << " is on the map";
  Start();
  std::set<std::string> asked;
  bool boldShown = false;
  drawEveryFrame = false;
  while (WaitForQuestion() && !HasFatalFailure()) {
    const QuestionPtr question = Asked();
    asked.insert(question->name);
    if (question->name == bold)
      boldShown = Panel("UIQuestions").mainText->plainText() == "Waar is de plaats <b>Vet</b> dorp?";
    MarkerControl* answer = quiz->MarkerOf(*question);
    ASSERT_NE(answer, nullptr) << question->name << " has no place to point at";
    TapMarker(*answer);
    Step(2);
  }
  EXPECT_TRUE(asked.count(bold)) << "asked, and named as written";
  EXPECT_TRUE(boldShown) << "its mark-up shown as text";
  EXPECT_TRUE(asked.count("Rood\x1b[31m dorp"));
  for (const std::string& name : refused) EXPECT_FALSE(asked.count(name)) << name << " was asked";
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED) << "the level ends";

  for (const std::string& name : refused) {
    const bool warned = std::any_of(log.Lines().begin(), log.Lines().end(), [&](const LogCapture::Line& l) {
      return l.level == LogLevel::Warning && l.text.find("Custom place " + name + " ") != std::string::npos;
    });
    EXPECT_TRUE(warned) << name;
  }
  for (const LogCapture::Line& line : log.Lines())
    EXPECT_TRUE(Text::IsPrintable(line.text)) << Text::Excerpt(line.text);
}
