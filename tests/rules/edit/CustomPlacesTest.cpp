#include <gtest/gtest.h>

#include "rules/documents/JsonFile.h"
#include "rules/edit/CustomPlaces.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

// One record of a questions document as a hand edit may leave it.
std::string Record(const std::string& name, const std::string& level, const std::string& x,
                   const std::string& size = "1", const std::string& type = "0") {
  return "{\"name\": \"" + name + "\", \"level\": " + level +
         ", \"marker\": \"custom\", \"pos\": {\"x\": " + x + ", \"y\": 120, \"z\": 0}, \"size\": " + size +
         ", \"type\": " + type + "}";
}

}  // namespace

// A hand-edited document: every record the game cannot ask is left out (and said once),
// the rest played; the document itself keeps them all.
TEST(CustomPlacesTest, RecordsTheGameCannotAskAreLeftOutWithAWarning) {
  TempDataFolder folder;
  LogCapture log;
  CustomPlaces::SetMapArea(CustomPlaces::Area{-355, -355, 355, 355});
  struct Case {
    const char *name, *level, *x, *size, *type;
    const char* why;  // nullptr: played
  } cases[] = {
      {"Mijn dorp", "3", "10", "1", "0", nullptr},
      {"Gekozen", "19", "-355", "1", "0", nullptr},  // levels chosen by the player, on the map's edge
      {"Bron", "0", "0", "4", "4", nullptr},
      {"Ver weg", "3", "-3.4e38", "1", "0", "its position is off the map"},
      {"Net ernaast", "3", "355.5", "1", "0", "its position is off the map"},
      {"Reus", "3", "0", "9", "0", "its size is no size"},
      {"Min", "3", "0", "-1", "0", "its size is no size"},
      {"Vreemd", "3", "0", "1", "7", "its type is no kind of place"},
      {"Hoog", "99", "0", "1", "0", "its levels are no choice of levels"},
      {"Negatief", "-1", "0", "1", "0", "its levels are no choice of levels"},
      {"", "3", "0", "1", "0", "it has no name"},
  };
  std::string document = "{\"Items\": [";
  std::vector<std::string> played;
  for (const Case& c : cases) {
    document += (document.back() == '[' ? "" : ", ") + Record(c.name, c.level, c.x, c.size, c.type);
    if (!c.why) played.push_back(c.name);
  }
  document += "]}";
  JsonFile::Write(document, "friesland-questions");

  std::vector<std::string> names;
  for (const QuestionMark& mark : CustomPlaces::PlayedQuestions("friesland-questions"))
    names.push_back(mark.name);
  EXPECT_EQ(names, played);
  for (const Case& c : cases) {
    if (!c.why) continue;
    const bool said = std::any_of(log.Lines().begin(), log.Lines().end(), [&](const LogCapture::Line& line) {
      return line.level == LogLevel::Warning &&
             line.text.find(std::string("Custom place ") + c.name + " ") == 0 &&
             line.text.find(c.why) != std::string::npos;
    });
    EXPECT_TRUE(said) << c.name << ": " << c.why;
  }
  const size_t warnings = log.Lines().size();
  CustomPlaces::PlayedQuestions("friesland-questions");
  EXPECT_EQ(log.Lines().size(), warnings) << "said once a run";
  EXPECT_EQ(JsonFile::ReadList<QuestionMark>("friesland-questions").size(), std::size(cases)) << "all kept";

  // The marker documents are held to the same, but for levels, which they have none of.
  JsonFile::Write(
      "{\"Items\": [{\"name\": \"a\", \"pos\": {\"x\": 1, \"y\": 2, \"z\": 0}, \"size\": 2, \"type\": 1},"
      " {\"name\": \"b\", \"pos\": {\"x\": 1e30, \"y\": 2, \"z\": 0}, \"size\": 2, \"type\": 1},"
      " {\"name\": \"c\", \"pos\": {\"x\": 1, \"y\": 2, \"z\": 0}, \"size\": 5, \"type\": 1}]}",
      "friesland-markers");
  const std::vector<MarkerMark> markers = CustomPlaces::PlayedMarkers("friesland-markers");
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].name, "a");
  CustomPlaces::SetMapArea(std::nullopt);
}
