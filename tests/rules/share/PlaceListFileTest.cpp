#include <gtest/gtest.h>

#include "ShareFixture.h"
#include "engine/prefs/TestFileOps.h"
#include "rules/share/PlaceListFile.h"
#include "rules/share/PlaceListReader.h"
#include "support/TempDataFolder.h"

TEST(PlaceListFile, NamesComeFromTheWorldAndATitleMadeSafe) {
  PlaceList list = ClassList();
  struct Case {
    std::string title, name;
  } cases[] = {
      {"", "lijst-friesland.json"},
      {"Groep 8 De Meerkoet", "lijst-friesland-groep-8-de-meerkoet.json"},
      {"../../etc/passwd", "lijst-friesland-etc-passwd.json"},
      {"Fûgelmar & Ĳsselmeer!", "lijst-friesland-fugelmar-ijsselmeer.json"},
      {"/\\:*?\"<>|", "lijst-friesland.json"},
      {"..", "lijst-friesland.json"},
      {std::string(60, 'a'), "lijst-friesland-" + std::string(43, 'a') + ".json"},
  };
  for (const Case& c : cases) {
    list.title = c.title;
    EXPECT_EQ(PlaceListFile::FileName(list), c.name) << c.title;
    EXPECT_LE(PlaceListFile::FileName(list).size(), PlaceListFile::kMaxNameLength);
  }
  list.world = QuestionName::WAAR_WATEREN_NEDERLAND;
  list.title = "";
  EXPECT_EQ(PlaceListFile::FileName(list), "lijst-wateren-nederland.json");
}

TEST(PlaceListFile, WrittenWholeBesideTheStoresAndNamedInTheMessage) {
  TempDataFolder folder;
  const PlaceList list = ClassList();
  const PlaceListFile::Written written = PlaceListFile::Write(FileOps::System(), folder.Path(), list);
  ASSERT_TRUE(written.ok) << written.message;
  EXPECT_EQ(written.path, folder.File("lijst-friesland-groep-8-de-meerkoet.json"));
  EXPECT_EQ(written.message, "De lijst staat in " + written.path);
  const ListReading back = PlaceListFile::Open(FileOps::System(), written.path, kMap);
  ASSERT_TRUE(back) << back.reason;
  EXPECT_EQ(*back.list, list);

  EXPECT_EQ(PlaceListFile::Open(FileOps::System(), folder.File("weg.json"), kMap).reason,
            "Het bestand " + folder.File("weg.json") + " is er niet.");
  EXPECT_EQ(PlaceListFile::Open(FileOps::System(), folder.Path(), kMap).reason,
            folder.Path() + " is een map, geen lijst.");
  folder.Write("kapot.json", "{\"format\": \"waar-ligt-het-lijst\", \"version\": 1, \"wor");
  EXPECT_EQ(PlaceListFile::Open(FileOps::System(), folder.File("kapot.json"), kMap).reason,
            "De lijst is niet compleet: het bestand is afgebroken of beschadigd.");
}

TEST(PlaceListFile, AFailedWriteKeepsTheOlderFileAndSaysWhy) {
  TempDataFolder folder;
  PlaceList list = ClassList();
  ASSERT_TRUE(PlaceListFile::Write(FileOps::System(), folder.Path(), list).ok);
  const std::string before = folder.Read("lijst-friesland-groep-8-de-meerkoet.json");
  list.places.pop_back();
  for (const char* step : {"Write", "Rename", "CreateTemp"}) {
    TestFileOps ops;
    ops.error = ENOSPC;
    ops.failIf = [step](const std::string& op, const std::string&) { return op == step; };
    const PlaceListFile::Written written = PlaceListFile::Write(ops, folder.Path(), list);
    EXPECT_FALSE(written.ok) << step;
    EXPECT_EQ(written.message, "De lijst kon niet worden bewaard als " + written.path + ": de schijf is vol.")
        << step;
    EXPECT_EQ(folder.Read("lijst-friesland-groep-8-de-meerkoet.json"), before) << step;
    EXPECT_EQ(ops.openHandles, 0) << step;
  }
  std::vector<std::string> names;
  ASSERT_TRUE(FileOps::System().ListFolder(folder.Path(), names));
  for (const std::string& name : names)
    EXPECT_EQ(name.find(".tmp."), std::string::npos) << name << " left behind";
}
