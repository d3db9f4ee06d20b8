#include <gtest/gtest.h>

#include "ShareFixture.h"
#include "rules/share/Base64Url.h"
#include "rules/share/Deflate.h"
#include "rules/share/PlaceListLink.h"

TEST(PlaceListLink, FileToLinkToFileGivesTheSamePlacesAtTheSamePoints) {
  const std::string file = PlaceListText(ClassList(), true);
  const ListReading fromFile = ReadPlaceList(file, kMap);
  ASSERT_TRUE(fromFile) << fromFile.reason;
  const std::string link =
      PlaceListLink::Link("https://school.example/topo/index.html?x=1#start", *fromFile.list);
  EXPECT_EQ(link.rfind("https://school.example/topo/index.html?x=1#lijst=", 0), 0u) << link;
  EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 49),
            std::string::npos)
      << "URL-safe";
  for (const std::string& form : {link, link.substr(link.find('#')), link.substr(link.find('#') + 1),
                                  link.substr(link.find('=') + 1)}) {
    const ListReading fromLink = PlaceListLink::Read(form, kMap);
    ASSERT_TRUE(fromLink) << form << ": " << fromLink.reason;
    EXPECT_EQ(PlaceListText(*fromLink.list, true), file);
  }
  EXPECT_TRUE(PlaceListLink::HasList(link));
  EXPECT_TRUE(PlaceListLink::HasList("#taal=nl&lijst=abc"));
  EXPECT_FALSE(PlaceListLink::HasList("https://school.example/topo/?lijst=abc"));
  EXPECT_FALSE(PlaceListLink::HasList("#level=3,1"));
}

TEST(PlaceListLink, TheSameListGivesTheSameLinkEverywhere) {
  // The browser build runs the same check (tools/web/smoke.cpp): a link made on the desktop
  // opens there and the other way round.
  PlaceList list;
  list.world = QuestionName::WAAR_FRIESLAND;
  list.title = "Groep 8";
  list.places = {{"De Meerkoet", MarkerType::PLACE, {31.25f, 101.5f}, MarkerSize::M, 1}};
  EXPECT_EQ(PlaceListLink::Fragment(list),
            "#lijst=eF6rVkrLL8pNLFGyUipPTCzSzclML9HNSC0BMrKKS5R0lMpS"
            "i4oz8_OUrAx1lMrzi3JSgCrTijJTi3MS81KA8iWZJTmpQDH3ovzUAgUL"
            "oEhBTmJyarGSVXS1Ul5iLkjOJVXBNzW1KDs_FWRidmYeyBCwMqDyCiUr"
            "Y0M9I1MdpUqgJQaGekBWcWYVSJ8vUDontSw1ByhRG1sLAAM2NZA");
}

// Links shared before the codec was replaced: written by another deflater (per block Huffman
// codes of its own), they must open as they did, to the same places at the same points.
TEST(PlaceListLink, LinksMadeByTheEarlierCodecStillOpen) {
  PlaceList small;
  small.world = QuestionName::WAAR_FRIESLAND;
  small.title = "Groep 8";
  small.places = {{"De Meerkoet", MarkerType::PLACE, {31.25f, 101.5f}, MarkerSize::M, 1}};
  PlaceList farm = ClassList();
  for (int i = 0; i < 40; ++i) {
    farm.places.push_back({"Boerderij " + std::to_string(i + 1),
                           i % 3 ? MarkerType::PLACE : MarkerType::WATER,
                           {-60.5f + 2.75f * float(i), 40.125f - 1.5f * float(i % 7)},
                           i % 2 ? MarkerSize::S : MarkerSize::L,
                           1 + i % 3});
  }
  const struct {
    const char* what;
    PlaceList list;
    std::string link;
  } cases[] = {
      {"one place", small,
       "#lijst=eJwdjbEOwjAMRH-l8pxWBISEMiMx9QsQQ0RdCHWTyrFaoOq_"
       "47Cd753vVugTj17AweI91xQeUj9RVLyygIEZOYcUwVkDS2LqNNlzwEw-"
       "dsolCKF6F044VSd1JvJ3zOCuK0Q_FnbGqkXkIWFpHEIsJf-Ynm9wB9vsjwY-OrKzjaocvuWvVUw4IynYbtsPAzY1kA"},
      {"43 places", farm,
       "https://school.example/topo/#lijst="
       "eJyVVstu2zAQ_BWDZ5sQl6RE-1gUfQDJqZcCRQ9CzbiKZcughLhtkC_rsT9WSpZItdiFwpts0eOd4c7sPrOHxp3K"
       "ju3YtSzdpq4O3ea77fzDY9uxNXuyrq2aM9uJNbs2rt77kw-usm1dnvf-fVd1tfXfvXeNvazM6q1d3Vvrjo3tf32p"
       "y2-2Zbsvz-xcnvpz_74_VucecDjmP_5gOyk4SKVzs2Y__Z9mgm9Nket8zdrqVw9w78_V9snW_u3LOuC--_P7YOtT"
       "6SLqteysu6FuBHAxIBrDZcD6FLFghvWxW32w1d6e22N1iXjOHnolBsBshNsMDyPc57uIJ2d4bxrr9tZVjyuBV5dn"
       "XA9wysOBDoB3ONeIB6iGG13w4gYoDc9ngAThCCgJQM2zG15BFYgTVjhhDRzGAjVVIM5Y4wWq7aigVFSBOOGcwMuD"
       "gkAViDMucMZKTQqKtCs2RIFiUvC_nlm84i0O6DsFbZnlns5wxv5mJwkLqkKcshBEiXLSUFMl4pQF4ROZhTZUVIkE"
       "aYmThoKjbbN4zULhJYIKKoq0exaEVQBGFemwITjnRLZug4omzcyiwEsUOdcLcUNwJtwiZFBRp9lZbAnSYupFlRjZ"
       "GV6iCSJCWmQD4RbN9ULg4IwBiNaeJKQDh2CMD5VsEtCkmRlwp8By2hB8Nco3yKfTjAz4RDHLSUPQxT0S-w_S4hoM"
       "SnfmEJF4vfhACR6mY4ZYQXCDvCZlcMYS37pCDtIhgxOW-DSZJbVOXLpwg8RZotIcLPGtazbtIC2nJT5K4jwWiVeM"
       "eyRuDHTEEIzxresVOw1BGJ8jcemiQ4ZgjJskboU6zcUKX7pma6uiXfz15S89I-_8"},
  };
  for (const auto& c : cases) {
    const ListReading reading = PlaceListLink::Read(c.link, kMap, QuestionName::WAAR_FRIESLAND);
    ASSERT_TRUE(reading) << c.what << ": " << reading.reason;
    EXPECT_EQ(*reading.list, c.list) << c.what;
  }
}

TEST(PlaceListLink, CutDamagedOrForeignLinksAreRefused) {
  const std::string fragment = PlaceListLink::Fragment(ClassList());
  const std::string payload = fragment.substr(PlaceListLink::kFragmentStart.size());
  const std::string bomb =
      Base64Url::Encode(Deflate::Compress(std::string(PlaceList::kMaxDocumentBytes + 1, ' ')));
  std::string flipped = payload;
  flipped[payload.size() / 2] = flipped[payload.size() / 2] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string link;
    std::string reason;
  } cases[] = {
      {"cut", fragment.substr(0, fragment.size() - 10),
       "De link is niet compleet: kopieer hem opnieuw, helemaal."},
      {"no list", "https://school.example/topo/#level=3,1", "In deze link staat geen lijst."},
      {"empty list", "https://school.example/topo/#lijst=", "De link is niet compleet: de lijst ontbreekt."},
      {"a stray character", "#lijst=" + payload.substr(0, 20) + "." + payload.substr(20),
       "De link is beschadigd: er staan tekens in die er niet in horen."},
      {"a changed character", "#lijst=" + flipped, "De link is beschadigd."},
      {"not compressed", "#lijst=" + Base64Url::Encode(PlaceListText(ClassList(), false)),
       "De link is beschadigd."},
      {"growing past the limit", "#lijst=" + bomb, "De lijst in de link is te groot."},
      {"too long", "#lijst=" + std::string(PlaceListLink::kMaxLinkCharacters, 'A'),
       "De link is te lang voor een lijst."},
      {"another document inside", "#lijst=" + Base64Url::Encode(Deflate::Compress("{\"Items\":[]}")),
       "Dit is geen lijst met plaatsen voor dit spel."},
  };
  for (const Case& c : cases) {
    const ListReading reading = PlaceListLink::Read(c.link, kMap);
    EXPECT_FALSE(reading) << c.what;
    EXPECT_EQ(reading.reason, c.reason) << c.what;
  }
  // The link carries every check of a file.
  EXPECT_EQ(PlaceListLink::Read(fragment, kMap, QuestionName::WAAR_ZEELAND).reason,
            "Deze lijst is voor Friesland, niet voor Zeeland.");
}

TEST(PlaceListLink, TheLargestListFitsAFileAndALink) {
  // Every name as long as it may be, in characters of four bytes that hardly compress.
  PlaceList list = ClassList();
  list.places.clear();
  uint32_t seed = 1;
  for (size_t i = 0; i < PlaceList::kMaxPlaces; ++i) {
    std::string name;
    for (size_t c = 0; c < PlaceList::kMaxNameCharacters; ++c) {
      seed = seed * 1103515245u + 12345u;
      const uint32_t code = 0x1F300 + (seed >> 16) % 0x300;
      name += {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
               static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    list.places.push_back(
        {name, MarkerType::PLACE, {float(i % 100) * 1.37f, float(i / 100) * -9.123f}, MarkerSize::XL, 3});
  }
  const std::string file = PlaceListText(list, true);
  EXPECT_LE(file.size(), PlaceList::kMaxDocumentBytes);
  const ListReading fromFile = ReadPlaceList(file, kMap);
  ASSERT_TRUE(fromFile) << fromFile.reason;
  EXPECT_EQ(*fromFile.list, list);
  const std::string fragment = PlaceListLink::Fragment(list);
  EXPECT_LT(fragment.size(), PlaceListLink::kMaxLinkCharacters);
  const ListReading back = PlaceListLink::Read(fragment, kMap);
  ASSERT_TRUE(back) << back.reason;
  EXPECT_EQ(*back.list, list);
}
