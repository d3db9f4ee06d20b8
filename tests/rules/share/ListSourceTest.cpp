#include <gtest/gtest.h>

#include "rules/share/ListSource.h"

// What a player pastes or types into "Lijst openen": a link in any of its forms, or a file's
// path as a file manager, a shell or a browser's address bar gives it.
TEST(ListSource, TellsLinksFromPathsAsPlayersGiveThem) {
  using Kind = ListSource::Kind;
  const std::string code = "eF6rVkrLL8pNLFGyUipPTCzSzclML9HNSC0BMrKK";
  const struct {
    std::string given;
    Kind kind;
    std::string text;
  } cases[] = {
      {"", Kind::Nothing, ""},
      {"  \t ", Kind::Nothing, ""},
      {"https://school.example/topo/#lijst=" + code, Kind::Link,
       "https://school.example/topo/#lijst=" + code},
      {" #lijst=" + code + " ", Kind::Link, "#lijst=" + code},
      {"lijst=" + code, Kind::Link, "lijst=" + code},
      {code, Kind::Link, code},                                                      // the code alone
      {"https://school.example/topo/", Kind::Link, "https://school.example/topo/"},  // refused as a link
      {"/home/juf/lijst-friesland.json", Kind::File, "/home/juf/lijst-friesland.json"},
      {"'/home/juf/mijn lijsten/lijst.json'", Kind::File, "/home/juf/mijn lijsten/lijst.json"},
      {"\"C:\\Users\\juf\\lijst.json\"", Kind::File, "C:\\Users\\juf\\lijst.json"},
      {"file:///home/juf/mijn%20lijsten/lijst.json", Kind::File, "/home/juf/mijn lijsten/lijst.json"},
      {"file://localhost/tmp/lijst.json", Kind::File, "/tmp/lijst.json"},
      {"file:///tmp/100%zeker.json", Kind::File, "/tmp/100%zeker.json"},  // a broken escape stays
      {"~/lijst.json", Kind::File, "/home/juf/lijst.json"},
      {"lijst-friesland-groep-8.json", Kind::File, "/data/lijst-friesland-groep-8.json"},
      {"lijstfrieslandgroep8klas.JSON", Kind::File, "/data/lijstfrieslandgroep8klas.JSON"},  // no code
      {"kort", Kind::File, "/data/kort"},  // too short for a list's code
  };
  for (const auto& c : cases) {
    const ListSource source = ListSource::Of(c.given, "/home/juf", "/data");
    EXPECT_EQ(source.kind, c.kind) << c.given;
    EXPECT_EQ(source.text, c.text) << c.given;
  }
  EXPECT_EQ(ListSource::Of("~/lijst.json", "", "/data").text, "~/lijst.json") << "no home: as typed";
}
