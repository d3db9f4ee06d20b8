#include "rules/typing/OtherNames.h"

#include <map>

namespace OtherNames {
namespace {

using enum MapName;

const std::map<MapName, std::vector<std::string_view>>& Table() {
  static const std::map<MapName, std::vector<std::string_view>> table = {
      // Short and formal Dutch names.
      {DENBOSCH, {"Den Bosch"}},
      {MEIERIJDENBOSCH, {"Meierij", "Meierij van Den Bosch"}},
      {DENHAAG, {"'s-Gravenhage"}},
      {NOORDBRABANT, {"Brabant"}},
      {ALPHENAANDERIJN, {"Alphen aan de Rijn", "Alphen"}},
      {CAPELLEAANDEIJSSEL, {"Capelle"}},
      {KRIMPENAANDEIJSSEL, {"Krimpen aan de IJssel", "Krimpen"}},
      {KATWIJKAANZEE, {"Katwijk"}},
      {NOORDWIJKAANZEE, {"Noordwijk"}},
      {VALKENBURG, {"Valkenburg aan de Geul"}},
      {HOOGEZAND, {"Hoogezand"}},
      {EELDEPATERSWOLDE, {"Eelde"}},
      {NIEUWESCHANS, {"Nieuweschans", "Nieuwe Schans"}},
      {DRIEBERGEN, {"Driebergen"}},
      {BERGUM, {"Bergum"}},  // the Frisian name is the official one
      {BRIELLE, {"Den Briel"}},
      {GORINCHEM, {"Gorkum"}},
      {YERSEKE, {"Ierseke"}},
      {BARONIEBREDA, {"Baronie"}},
      {AACHENAIRPORT, {"Maastricht Airport"}},
      // Canals by their short or official names.
      {MARGRIETKANAAL, {"Margrietkanaal"}},
      {HARINXKANAAL, {"Harinxmakanaal"}},
      {STARKENBORGHKANAAL, {"Starkenborghkanaal"}},
      {KANAALGENTTERNEUZEN, {"Kanaal van Gent naar Terneuzen"}},
      {WESSEMNEDERWEERT, {"Wessem-Nederweert"}},
      // Waters whose official names keep the old spelling, in today's.
      {NOORDHOLLANDSKANAAL, {"Noordhollands Kanaal"}},
      {DRENTSEHOOFDVAART, {"Drentse Hoofdvaart"}},
      {HOOGEVEENSEVAART, {"Hoogeveense Vaart"}},
      {VERLENGDEHOOGEVEENSEVAART, {"Verlengde Hoogeveense Vaart"}},
      {BERGSCHEMAAS, {"Bergse Maas"}},
      // Friesland: the province's official name and the Frisian names of towns, islands,
      // lakes and regions.
      {FRIESLAND, {"Fryslân"}},
      {LEEUWARDEN, {"Ljouwert"}},
      {SNEEK, {"Snits"}},
      {IJLST, {"Drylts"}},
      {SLOTEN, {"Sleat"}},
      {STAVOREN, {"Starum"}},
      {HINDELOOPEN, {"Hylpen"}},
      {WORKUM, {"Warkum"}},
      {BOLSWARD, {"Boalsert"}},
      {HARLINGEN, {"Harns"}},
      {FRANEKER, {"Frjentsjer"}},
      {HEERENVEEN, {"It Hearrenfean"}},
      {JOURE, {"De Jouwer"}},
      {LEMMER, {"De Lemmer"}},
      {WOLVEGA, {"Wolvegea"}},
      {HOLWERD, {"Holwert"}},
      {VLIELAND, {"Flylân"}},
      {TERSCHELLING, {"Skylge"}},
      {AMELAND, {"It Amelân"}},
      {SCHIERMONNIKOOG, {"Skiermûntseach"}},
      {SNEEKERMEER, {"Snitser Mar"}},
      {TJEUKERMEER, {"Tsjûkemar"}},
      {SLOTERMEER, {"Sleattemer Mar"}},
      {FLUESSEN, {"Fluezen"}},
      {BERGUMERMEER, {"Burgumer Mar"}},
      {GAASTERLAND, {"Gaasterlân"}},
      {HETBILDT, {"It Bildt"}},
  };
  return table;
}

}  // namespace

const std::vector<std::string_view>& Of(MapName place) {
  static const std::vector<std::string_view> none;
  const auto it = Table().find(place);
  return it == Table().end() ? none : it->second;
}

std::vector<MapName> Places() {
  std::vector<MapName> places;
  for (const auto& [place, names] : Table()) places.push_back(place);
  return places;
}

}  // namespace OtherNames
