#include "rules/quiz/QuestionCatalogue.h"

#include <span>
#include <unordered_map>

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {
using enum PhraseType;
using enum QuestionAlignment;

// Stand-ins for the defaults of a row: the table's phrase type, the map name derived from
// the row's name.
constexpr PhraseType kTableType = static_cast<PhraseType>(-1);
constexpr MapName kDerived = static_cast<MapName>(-1);

struct Row {
  int32_t diff;
  const char* name;
  PhraseType type = kTableType;
  QuestionAlignment align = LOWLEFT;
  MapName map = kDerived;
};

// WAAR_PROVINCIES: 12 of difficulty 1.
const Row kWaarProvincies[] = {
    {1, "Groningen", kTableType, UPRIGHT},
    {1, "Friesland", kTableType, UPLEFT},
    {1, "Drenthe", kTableType, UPRIGHT},
    {1, "Overijssel", kTableType, UPRIGHT},
    {1, "Flevoland", kTableType, CENTER},
    {1, "Utrecht", kTableType, CENTER},
    {1, "Noord-Holland", kTableType, UPLEFT},
    {1, "Zuid-Holland"},
    {1, "Noord-Brabant"},
    {1, "Gelderland", kTableType, UPRIGHT},
    {1, "Limburg", kTableType, LOWRIGHT},
    {1, "Zeeland"},
};

// WAAR_HOOFDSTAD_PROVINCIE: 12 of difficulty 1, 10 of difficulty 2.
const Row kWaarHoofdstadProvincie[] = {
    {1, "Groningen", kTableType, UPRIGHT, MapName::GRONINGENSTAD},
    {1, "Leeuwarden", kTableType, UPLEFT},
    {1, "Assen", kTableType, UPRIGHT},
    {1, "Zwolle", kTableType, UPRIGHT},
    {1, "Lelystad", kTableType, UPRIGHT},
    {1, "Utrecht", kTableType, CENTER, MapName::UTRECHTSTAD},
    {1, "Haarlem", kTableType, UPLEFT},
    {1, "Den Haag"},
    {1, "'s-Hertogenbosch", kTableType, LOWRIGHT, MapName::DENBOSCH},
    {1, "Arnhem", kTableType, LOWRIGHT},
    {1, "Maastricht", kTableType, LOWRIGHT},
    {1, "Middelburg"},
    {2, "Amsterdam", kTableType, UPLEFT},
    {2, "Rotterdam", STAD},
    {2, "Eindhoven", STAD, LOWRIGHT},
    {2, "Apeldoorn", STAD, UPRIGHT},
    {2, "Nijmegen", STAD, UPRIGHT},
    {2, "Enschede", STAD, UPRIGHT},
    {2, "Breda", STAD},
    {2, "Tilburg", STAD},
    {2, "Almere", STAD, CENTER},
    {2, "Leiden", STAD},
};

// WAAR_GROTESTEDEN_NEDERLAND: 12 of difficulty 1, 10 of difficulty 2.
const Row kWaarGroteStedenNederland[] = {
    {1, "Groningen", kTableType, UPRIGHT, MapName::GRONINGENSTAD},
    {1, "Leeuwarden", kTableType, UPLEFT},
    {1, "Assen", kTableType, UPRIGHT},
    {1, "Zwolle", kTableType, UPRIGHT},
    {1, "Lelystad", kTableType, UPRIGHT},
    {1, "Utrecht", kTableType, CENTER, MapName::UTRECHTSTAD},
    {1, "Haarlem", kTableType, UPLEFT},
    {1, "Den Haag", kTableType, UPLEFT},
    {1, "'s-Hertogenbosch", kTableType, UPRIGHT, MapName::DENBOSCH},
    {1, "Arnhem", kTableType, UPRIGHT},
    {1, "Maastricht", kTableType, LOWRIGHT},
    {1, "Middelburg"},
    {2, "Amsterdam", kTableType, UPLEFT},
    {2, "Rotterdam", STAD},
    {2, "Eindhoven", STAD, LOWRIGHT},
    {2, "Apeldoorn", STAD, UPRIGHT},
    {2, "Nijmegen", STAD, UPRIGHT},
    {2, "Enschede", STAD, UPRIGHT},
    {2, "Breda", STAD},
    {2, "Tilburg", STAD},
    {2, "Almere", STAD, CENTER},
    {2, "Leiden", STAD},
};

// WAAR_FRIESLAND: 12 of difficulty 1, 26 of difficulty 2.
const Row kWaarFrieslandSteden[] = {
    {2, "Dokkum", STAD, UPRIGHT},
    {1, "Drachten"},
    {1, "Leeuwarden", STAD},
    {1, "Franeker"},
    {1, "Harlingen", STAD, UPLEFT},
    {1, "Sneek", STAD},
    {1, "Heerenveen"},
    {1, "Waddenzee", ZEE, UPLEFT},
    {1, "IJsselmeer", MEER_HET, UPLEFT},
    {1, "Vlieland", EILAND, UPLEFT},
    {1, "Terschelling", EILAND, UPLEFT},
    {1, "Ameland", EILAND, UPRIGHT},
    {1, "Schiermonnikoog", EILAND, UPRIGHT},
    {2, "Lemmer"},
    {2, "Wolvega"},
    {2, "Joure"},
    {2, "Bolsward"},
    {2, "Stavoren"},
    {2, "IJlst"},
    {2, "Sloten"},
    {2, "Hindeloopen"},
    {2, "Workum"},
    {2, "Holwerd"},
    {2, "Sneekermeer", MEER_HET, UPRIGHT},
    {2, "Gaasterland", REGIO_HET, UPRIGHT},
    {2, "Tjeukermeer", MEER_HET, UPRIGHT},
    {2, "Slotermeer", MEER_HET, UPRIGHT},
    {2, "Lauwersmeer", MEER_HET, UPLEFT},
    {2, "Bergumermeer", MEER_HET},
    {2, "Fluessen", MEER_HET},
    {2, "Princenhof", MEER_HET},
    {2, "Prinses Margrietkanaal", KANAAL_HET, LOWLEFT, MapName::MARGRIETKANAAL},
    {2, "Van Harinxmakanaal", KANAAL_HET, LOWLEFT, MapName::HARINXKANAAL},
    {2, "Afsluitdijk", DE, UPLEFT},
    {2, "Noordzee", ZEE, UPLEFT},
    {2, "Het Bildt", REGIO, UPLEFT},
    {2, "Griend", EILAND, UPLEFT},
    {2, "Richel", DE, UPLEFT},
};

// WAAR_GRONINGEN: 3 of difficulty 0, 17 of difficulty 1, 22 of difficulty 2.
const Row kWaarGroningenSteden[] = {
    {1, "Groningen", STAD, UPLEFT, MapName::GRONINGENSTAD},
    {1, "Delfzijl", STAD, UPRIGHT},
    {1, "Hoogezand-Sappemeer", kTableType, UPLEFT, MapName::HOOGEZAND},
    {1, "Haren", kTableType, UPLEFT},
    {1, "Veendam", kTableType, UPLEFT},
    {1, "Winschoten", kTableType, UPLEFT},
    {2, "Slochteren", kTableType, UPLEFT},
    {2, "Winsum", kTableType, UPLEFT},
    {1, "Eemskanaal", KANAAL_HET, UPLEFT},
    {1, "Stadskanaal (plaats)"},
    {2, "Stadskanaal (kanaal)", KANAAL_HET, LOWLEFT, MapName::STADSKANAALWATER},
    {2, "Ter Apel", kTableType, UPLEFT},
    {2, "Roodeschool"},
    {0, "Appingedam"},
    {0, "Nieuwe Schans"},
    {2, "Grijpskerk"},
    {2, "Uithuizen"},
    {2, "Bedum", kTableType, UPRIGHT},
    {2, "Nieuwe Pekela", kTableType, UPRIGHT},
    {2, "Oude Pekela", kTableType, UPRIGHT},
    {2, "Marum", kTableType, UPRIGHT},
    {2, "Leek", kTableType, UPRIGHT},
    {2, "Pieterburen"},
    {2, "Vlagtwedde"},
    {2, "Zoutkamp"},
    {2, "Bourtange"},
    {2, "Zuidhorn"},
    {2, "Musselkanaal", kTableType, UPRIGHT},
    {2, "Wildervank", KANAAL_HET, LOWLEFT, MapName::WILDERVANKKANAAL},
    {2, "Reitdiep", WATER_HET},
    {2, "Schildmeer", WATER_HET},
    {2, "Hoogkerk"},
    {1, "Rottumerplaat", EILAND, UPRIGHT},
    {1, "Rottumeroog", EILAND, UPRIGHT},
    {1, "Winschoterdiep", KANAAL_HET},
    {0, "Van Starkenborghkanaal", KANAAL_HET, LOWLEFT, MapName::STARKENBORGHKANAAL},
    {1, "Lauwersmeer", MEER_HET, UPRIGHT},
    {1, "Dollard", WATER_DE, UPRIGHT},
    {1, "Eems", WATER_DE, UPRIGHT},
    {1, "Eemshaven", REGIO_DE, UPRIGHT},
    {1, "Noordzee", ZEE, UPRIGHT},
    {1, "Waddenzee", ZEE, UPLEFT},
};

// WAAR_DRENTHE: 22 of difficulty 1, 10 of difficulty 2.
const Row kWaarDrentheSteden[] = {
    {1, "Assen", STAD, UPLEFT},
    {1, "Roden", kTableType, UPLEFT},
    {1, "Emmen", STAD},
    {1, "Klazienaveen"},
    {1, "Coevorden", STAD},
    {1, "Hoogeveen", STAD},
    {1, "Meppel", STAD},
    {1, "Dwingeloo"},
    {1, "Beilen"},
    {1, "Schoonebeek"},
    {1, "Borger"},
    {1, "Zuidlaren"},
    {1, "Eelde-Paterswolde"},
    {2, "Norg"},
    {2, "Westerbork"},
    {2, "Rolde"},
    {2, "Smilde"},
    {2, "Vries"},
    {2, "Peize"},
    {2, "Roderwolde"},
    {2, "Peizermade"},
    {2, "Zuidwolde"},
    {2, "Gieten"},
    {1, "Drentse Hoofdvaart", KANAAL_DE},
    {1, "Noord-Willemsvaart", KANAAL_DE},
    {1, "Hunze", RIVIER_DE},
    {1, "Verlengde Hoogeveense Vaart", KANAAL_DE},
    {1, "Hoogeveense Vaart", KANAAL_DE},
    {1, "Zuidlaardermeer", MEER_HET, UPLEFT},
    {1, "Hondsrug", REGIO_DE},
    {1, "Ellertsveld", REGIO_HET},
    {1, "Oostermoer", REGIO},
};

// WAAR_OVERIJSSEL: 6 of difficulty 0, 13 of difficulty 1, 7 of difficulty 2.
const Row kWaarOverijsselPlaatsen[] = {
    {1, "Kampen", STAD},
    {1, "Zwolle", STAD},
    {1, "Deventer", STAD},
    {1, "Nijverdal"},
    {1, "Almelo", STAD},
    {1, "Hengelo", STAD},
    {1, "Enschede", STAD},
    {1, "Oldenzaal", STAD},
    {2, "Hardenberg"},
    {2, "Ommen"},
    {2, "Giethoorn"},
    {2, "Rijssen"},
    {2, "Haaksbergen"},
    {2, "Slagharen"},
    {0, "Goor"},
    {0, "Denekamp", kTableType, LOWLEFT, MapName::DENNEKAMP},
    {0, "Heino"},
    {0, "Dalfsen"},
    {0, "Raalte"},
    {0, "IJsselmuiden"},
    {2, "Steenwijk"},
    {1, "IJssel", RIVIER_DE},
    {1, "Twentekanaal", KANAAL_HET},
    {1, "Salland", REGIO},
    {1, "Twente", REGIO},
    {1, "Overijsselse Vecht", RIVIER_DE},
};

// WAAR_FLEVOLAND: 11 of difficulty 1, 13 of difficulty 2.
const Row kWaarFlevolandPlaatsen[] = {
    {1, "Lelystad", STAD},
    {1, "Almere", STAD},
    {2, "Almere-Buiten", STAD},
    {2, "Almere-Stad", STAD},
    {2, "Almere-Haven", STAD},
    {1, "Zeewolde"},
    {1, "Dronten"},
    {1, "Urk"},
    {1, "Emmeloord", STAD},
    {1, "Marknesse"},
    {2, "Ens"},
    {2, "Ketelhaven"},
    {2, "Swifterbant", kTableType, LOWLEFT, MapName::SWIFTERBAND},
    {2, "Biddinghuizen"},
    {1, "IJsselmeer", MEER_HET, UPLEFT},
    {1, "Noordoostpolder", REGIO_DE},
    {1, "Oostelijk Flevoland", REGIO},
    {1, "Zuidelijk Flevoland", REGIO},
    {2, "Markermeer", MEER_HET},
    {2, "Ketelmeer", MEER_HET, UPRIGHT},
    {2, "Veluwemeer", MEER_HET, UPRIGHT},
    {2, "Eemmeer", MEER_HET},
    {2, "Gooimeer", MEER_HET},
    {2, "Oostvaardersplassen", WATERS_DE},
};

// WAAR_UTRECHT: 20 of difficulty 1, 16 of difficulty 2.
const Row kWaarUtrechtPlaatsen[] = {
    {1, "Utrecht", STAD, LOWLEFT, MapName::UTRECHTSTAD},
    {1, "Amersfoort", STAD},
    {1, "Zeist"},
    {1, "De Bilt"},
    {1, "Bilthoven"},
    {1, "Nieuwegein"},
    {1, "Woerden"},
    {1, "Maarssen"},
    {1, "Soest"},
    {1, "Baarn"},
    {1, "Veenendaal"},
    {2, "Houten"},
    {2, "Wijk bij Duurstede"},
    {1, "Oude Rijn", RIVIER_DE},
    {1, "Lek", RIVIER_DE},
    {1, "Amsterdam-Rijnkanaal ", WATER_HET},
    {1, "Loosdrechtse Plassen", WATERS_DE, UPLEFT},
    {1, "Vinkeveense Plassen", WATERS_DE, UPLEFT},
    {1, "Hollandse IJssel", RIVIER_DE},
    {2, "Eem", RIVIER_DE},
    {1, "Gelderse Vallei", REGIO_DE},
    {1, "Lopikerwaard", REGIO_DE},
    {1, "Utrechtse Heuvelrug", REGIO_DE},
    {2, "Leusden"},
    {2, "Driebergen"},
    {2, "Doorn"},
    {2, "Rhenen"},
    {2, "Wijk bij Duurstede"},
    {2, "Houten"},
    {2, "IJsselstein"},
    {2, "Breukelen"},
    {2, "Mijdrecht"},
    {2, "Nederrijn", RIVIER_DE},
    {2, "Eemmeer", MEER_HET},
    {2, "Kromme Rijn", RIVIER_DE},
    {2, "Grebbeberg", REGIO_DE},
};

// WAAR_GELDERLAND: 18 of difficulty 1, 17 of difficulty 2.
const Row kWaarGelderlandPlaatsen[] = {
    {1, "Tiel", STAD},
    {1, "Nijmegen", STAD},
    {1, "Wageningen", STAD},
    {1, "Ede"},
    {1, "Ermelo"},
    {1, "Harderwijk", STAD},
    {1, "Apeldoorn", STAD},
    {1, "Zutphen"},
    {1, "Arnhem", STAD},
    {1, "Doetinchem"},
    {1, "Winterswijk"},
    {2, "Lochem"},
    {2, "Zevenaar"},
    {2, "Doesburg"},
    {2, "Oosterbeek"},
    {2, "Barneveld"},
    {2, "Elst"},
    {2, "Nijkerk"},
    {2, "Nunspeet"},
    {2, "Groenlo"},
    {2, "Wijchen"},
    {2, "Culemborg"},
    {2, "Zaltbommel"},
    {2, "Wolderwijd", MEER_HET},
    {1, "Rijn", RIVIER_DE},
    {1, "Waal", RIVIER_DE},
    {1, "Maas", RIVIER_DE},
    {1, "IJssel", RIVIER_DE},
    {1, "Achterhoek", REGIO_DE},
    {1, "Veluwe", REGIO_DE},
    {1, "Betuwe", REGIO_DE},
    {2, "Veluwemeer", MEER_HET},
    {2, "Twentekanaal", KANAAL_HET},
    {2, "Maas-Waalkanaal", KANAAL_HET},
    {2, "Amsterdam-Rijnkanaal", KANAAL_HET},
};

// WAAR_NOORDHOLLAND: 2 of difficulty 0, 20 of difficulty 1, 19 of difficulty 2.
const Row kWaarNoordHollandPlaatsen[] = {
    {1, "Huizen"},
    {1, "Bussum"},
    {1, "Hilversum", STAD},
    {1, "Amstelveen"},
    {1, "Amsterdam", STAD},
    {1, "Haarlem", STAD},
    {1, "Zaandam", STAD},
    {1, "Alkmaar", STAD},
    {1, "Hoorn"},
    {1, "Den Helder", STAD},
    {2, "Purmerend"},
    {2, "IJmuiden"},
    {2, "Volendam"},
    {2, "Aalsmeer"},
    {2, "Heerhugowaard"},
    {2, "Castricum"},
    {2, "Heemskerk"},
    {2, "Krommenie"},
    {2, "Beverwijk"},
    {2, "Heemstede"},
    {0, "Zaanstad", REGIO},
    {1, "Noordhollands Kanaal", KANAAL_HET},
    {1, "Noordzeekanaal", KANAAL_HET},
    {1, "Amsterdam-Rijnkanaal", KANAAL_HET},
    {1, "IJsselmeer", MEER_HET},
    {1, "Waddenzee", ZEE},
    {1, "Noordzee", ZEE},
    {2, "Markermeer", MEER_HET},
    {2, "IJmeer", MEER_HET},
    {2, "Gooimeer", MEER_HET},
    {1, "Haarlemmermeer", REGIO_DE},
    {1, "West-Friesland", REGIO},
    {1, "'t Gooi", REGIO},
    {1, "Texel", EILAND},
    {2, "Noorderhaaks", EILAND},
    {2, "Schiphol", REGIO},
    {2, "Beemster", REGIO_DE},
    {2, "Enkhuizen"},
    {2, "Zandvoort"},
    {0, "Loosdrechtse Plassen", WATERS_DE},
    {2, "Wieringermeer", REGIO_DE},
};

// WAAR_ZUIDHOLLAND: 5 of difficulty 0, 18 of difficulty 1, 26 of difficulty 2.
const Row kWaarZuidHollandPlaatsen[] = {
    {1, "Leiden", STAD},
    {1, "Alphen aan de Rijn", STAD},
    {1, "Gouda", STAD},
    {1, "Zoetermeer"},
    {1, "Den Haag", STAD},
    {1, "Delft", STAD},
    {1, "Vlaardingen", STAD},
    {1, "Schiedam", STAD},
    {1, "Rotterdam", STAD},
    {1, "Capelle aan den IJssel", kTableType, LOWLEFT, MapName::CAPELLEAANDEIJSSEL},
    {1, "Dordrecht", STAD},
    {1, "Spijkenisse"},
    {2, "Wassenaar"},
    {2, "Scheveningen"},
    {2, "Hoek van Holland"},
    {2, "Noordwijk aan Zee"},
    {2, "Gorinchem"},
    {2, "Oud-Beijerland"},
    {2, "Puttershoek"},
    {2, "Heenvliet"},
    {0, "Voorschoten"},
    {0, "Brielle"},
    {2, "Katwijk aan Zee"},
    {2, "Maassluis"},
    {2, "Leidschendam"},
    {2, "Waddinxveen"},
    {2, "Voorburg"},
    {2, "Rijswijk"},
    {2, "Krimpen aan de IJssel"},
    {2, "Papendrecht"},
    {2, "Zwijndrecht"},
    {2, "Hellevoetsluis"},
    {1, "Noordzee", ZEE},
    {1, "Nieuwe Waterweg", KANAAL_DE},
    {1, "Lek", RIVIER_DE},
    {1, "Merwede", RIVIER_DE},
    {1, "Hollands Diep", WATER_HET},
    {1, "Haringvliet", WATER_HET},
    {2, "Nieuwe Maas", RIVIER_DE},
    {2, "Oude Maas", RIVIER_DE},
    {0, "Reeuwijkse Plassen", WATERS_DE},
    {2, "Westland", REGIO_HET},
    {2, "Maasvlakte", REGIO_DE},
    {2, "Europoort", REGIO},
    {2, "Voorne-Putten", REGIO},
    {2, "Alblasserwaard", REGIO_DE},
    {2, "Goeree-Overflakkee", REGIO},
    {0, "IJssel", RIVIER_DE},
    {0, "Rijn", RIVIER_DE},
};

// WAAR_ZEELAND: 11 of difficulty 0, 24 of difficulty 1, 6 of difficulty 2.
const Row kWaarZeelandPlaatsen[] = {
    {1, "Middelburg", STAD},
    {1, "Vlissingen", STAD},
    {1, "Breskens"},
    {1, "Goes", STAD},
    {1, "Hulst"},
    {1, "Sas van Gent", kTableType, LOWRIGHT},
    {1, "Sint Philipsland", kTableType, UPRIGHT},
    {1, "Terneuzen", STAD},
    {1, "Tholen", kTableType, UPRIGHT},
    {1, "Veere"},
    {1, "Westkapelle"},
    {0, "Oostkapelle"},
    {1, "Yerseke"},
    {1, "Zierikzee", STAD},
    {1, "Domburg"},
    {2, "Renesse"},
    {2, "Oost-Souburg"},
    {2, "Cadzand"},
    {2, "Burgh-Haamstede"},
    {1, "Noordzee", ZEE, UPLEFT},
    {1, "Oosterschelde", WATER_DE},
    {1, "Westerschelde", WATER_DE},
    {1, "Grevelingen", MEER_HET},
    {0, "Veerse Meer", MEER_HET},
    {2, "Schelde-Rijnkanaal", KANAAL_HET},
    {2, "Kanaal van Gent naar Terneuzen", KANAAL_HET, LOWLEFT, MapName::KANAALGENTTERNEUZEN},
    {1, "Schouwen-Duiveland", REGIO},
    {1, "Walcheren", REGIO},
    {1, "Zuid-Beveland", REGIO},
    {1, "Noord-Beveland", REGIO},
    {1, "Zeeuws-Vlaanderen", REGIO},
    {1, "Tholen (gebied)", REGIO},
    {0, "Koudekerke"},
    {0, "Arnemuiden"},
    {0, "Heinkenszand"},
    {0, "Krabbendijke"},
    {0, "Scherpenisse"},
    {0, "Brouwershaven"},
    {0, "Bruinisse"},
    {0, "Kruiningen"},
    {0, "Oostburg"},
};

// WAAR_NOORDBRABANT: 13 of difficulty 1, 30 of difficulty 2.
const Row kWaarNoordBrabantPlaatsen[] = {
    {1, "Bergen op Zoom", STAD},
    {1, "Roosendaal", STAD},
    {1, "Breda", STAD},
    {1, "Oosterhout", STAD},
    {1, "Waalwijk"},
    {1, "Tilburg", STAD},
    {1, "'s-Hertogenbosch", STAD, LOWLEFT, MapName::DENBOSCH},
    {1, "Oss", STAD},
    {1, "Helmond", STAD},
    {1, "Eindhoven", STAD},
    {2, "Veldhoven"},
    {2, "Valkenswaard"},
    {2, "Geldrop"},
    {2, "Uden"},
    {2, "Veghel"},
    {2, "Boxtel"},
    {2, "Etten-Leur"},
    {2, "Kaatsheuvel"},
    {2, "Boxmeer"},
    {2, "Zevenbergen"},
    {2, "Werkendam"},
    {2, "Dongen"},
    {2, "Rosmalen"},
    {2, "Deurne"},
    {2, "Cuijk"},
    {2, "Zundert"},
    {2, "Vught"},
    {2, "Oisterwijk"},
    {2, "Best"},
    {1, "Hollands Diep", WATER_HET},
    {1, "Maas", RIVIER_DE},
    {2, "Bergsche Maas", RIVIER_DE},
    {2, "Zuid-Willemsvaart", KANAAL_DE},
    {2, "Wilhelminakanaal", KANAAL_HET},
    {2, "Schelde-Rijnkanaal", KANAAL_HET},
    {2, "Markiezaatsmeer", MEER_HET, LOWLEFT, MapName::MARKIESZAATSMEER},
    {2, "Volkerak", WATER_HET},
    {1, "Biesbosch", REGIO_DE},
    {2, "Land van Altena", REGIO_HET},
    {2, "Baronie van Breda", REGIO_DE, LOWLEFT, MapName::BARONIEBREDA},
    {2, "Meierij van 's-Hertogenbosch", REGIO_DE, LOWLEFT, MapName::MEIERIJDENBOSCH},
    {2, "Maaskant", REGIO_DE},
    {2, "Peel", REGIO_DE},
};

// WAAR_LIMBURG: 13 of difficulty 0, 13 of difficulty 1, 15 of difficulty 2.
const Row kWaarLimburgPlaatsen[] = {
    {2, "Venray", STAD},
    {1, "Roermond", STAD},
    {2, "Echt"},
    {1, "Sittard", STAD},
    {1, "Geleen"},
    {2, "Stein"},
    {1, "Heerlen"},
    {1, "Kerkrade"},
    {1, "Weert"},
    {1, "Valkenburg"},
    {2, "Spekholzerheide"},
    {1, "Landgraaf"},
    {1, "Hoensbroek"},
    {1, "Brunssum"},
    {2, "Horst"},
    {2, "Tegelen"},
    {2, "Beek"},
    {1, "Blerick"},
    {2, "Vaals"},
    {1, "Maas", RIVIER_DE},
    {2, "Zuid-Willemsvaart", KANAAL_DE},
    {2, "Kanaal Wessem-Nederweert", KANAAL_HET, LOWLEFT, MapName::WESSEMNEDERWEERT},
    {1, "Julianakanaal", KANAAL_HET},
    {2, "Geul", RIVIER_DE},
    {2, "Vaalserberg", REGIO_DE},
    {2, "Sint Pietersberg", REGIO_DE},
    {2, "Peel", REGIO_DE},
    {2, "Maastricht Aachen Airport", REGIO_DE, LOWLEFT, MapName::AACHENAIRPORT},
    {0, "Susteren"},
    {0, "Maasbracht"},
    {0, "Maasbree"},
    {0, "Susteren"},
    {0, "Wansum"},
    {0, "Nederweert"},
    {0, "Panningen"},
    {0, "Baarlo"},
    {0, "Beesel"},
    {0, "Westelijke Mijnstreek", REGIO_DE},
    {0, "Oostelijke Mijnstreek", REGIO_DE},
    {0, "Mergelland", REGIO_HET},
    {0, "Maasvallei", REGIO_DE},
};

// WAAR_WATEREN_NEDERLAND: 24 of difficulty 1, 24 of difficulty 2.
const Row kWaarWaterenNederland[] = {
    {1, "Noordzee", ZEE},
    {1, "Waddenzee", ZEE},
    {1, "IJsselmeer", MEER_HET},
    {2, "Markermeer", MEER_HET},
    {1, "Waal"},
    {1, "Lek"},
    {1, "Maas"},
    {1, "Noordhollands Kanaal", KANAAL_HET},
    {1, "Noordzeekanaal", KANAAL_HET},
    {1, "Oosterschelde", WATER_DE},
    {1, "Westerschelde", WATER_DE},
    {1, "Grevelingen", MEER_HET},
    {1, "Schelde-Rijnkanaal", KANAAL_HET},
    {2, "Kanaal van Gent naar Terneuzen", KANAAL_HET, LOWLEFT, MapName::KANAALGENTTERNEUZEN},
    {1, "Nieuwe Waterweg", KANAAL_DE},
    {1, "Merwede"},
    {1, "Hollands Diep", WATER_HET},
    {1, "Haringvliet", WATER_HET},
    {1, "Nieuwe Maas"},
    {2, "Oude Maas"},
    {1, "Bergsche Maas"},
    {2, "Zuid-Willemsvaart", KANAAL_DE},
    {2, "Wilhelminakanaal", KANAAL_HET},
    {1, "Rijn"},
    {1, "IJssel"},
    {1, "Nederrijn"},
    {1, "Eemmeer", MEER_HET},
    {2, "Kromme Rijn", RIVIER_DE},
    {2, "Oude Rijn"},
    {1, "Amsterdam-Rijnkanaal ", WATER_HET},
    {1, "Utrechtse Vecht"},
    {2, "Hollandse IJssel", RIVIER_DE},
    {2, "Eem"},
    {2, "Gooimeer", MEER_HET},
    {2, "Oostvaardersplassen", WATERS_DE},
    {2, "Overijsselse Vecht"},
    {2, "Twentekanaal", KANAAL_HET},
    {2, "Drentse Hoofdvaart", KANAAL_DE},
    {2, "Noord-Willemsvaart", KANAAL_DE},
    {2, "Hunze"},
    {2, "Verlengde Hoogeveense Vaart", KANAAL_DE},
    {2, "Hoogeveense Vaart", KANAAL_DE},
    {2, "Winschoterdiep", KANAAL_HET},
    {2, "Van Starkenborghkanaal", KANAAL_HET, LOWLEFT, MapName::STARKENBORGHKANAAL},
    {2, "Lauwersmeer", MEER_HET},
    {2, "Dollard", WATER_DE},
    {2, "Eems", WATER_DE},
    {2, "Sneekermeer", MEER_HET},
};

struct TableDef {
  std::string_view name;
  PhraseType type;
  std::span<const Row> rows;
};

const std::array<TableDef, QuestionCatalogue::kTableCount> kTables = {{
    {"WaarProvincies", PROVINCIE, kWaarProvincies},
    {"WaarHoofdstadProvincie", HOOFDSTAD, kWaarHoofdstadProvincie},
    {"WaarGroteStedenNederland", HOOFDSTAD, kWaarGroteStedenNederland},
    {"WaarFrieslandSteden", PLAATS, kWaarFrieslandSteden},
    {"WaarGroningenSteden", PLAATS, kWaarGroningenSteden},
    {"WaarDrentheSteden", PLAATS, kWaarDrentheSteden},
    {"WaarOverijsselPlaatsen", PLAATS, kWaarOverijsselPlaatsen},
    {"WaarFlevolandPlaatsen", PLAATS, kWaarFlevolandPlaatsen},
    {"WaarUtrechtPlaatsen", PLAATS, kWaarUtrechtPlaatsen},
    {"WaarGelderlandPlaatsen", PLAATS, kWaarGelderlandPlaatsen},
    {"WaarNoordHollandPlaatsen", PLAATS, kWaarNoordHollandPlaatsen},
    {"WaarZuidHollandlandPlaatsen", PLAATS, kWaarZuidHollandPlaatsen},
    {"WaarZeelandPlaatsen", PLAATS, kWaarZeelandPlaatsen},
    {"WaarNoordBrabantPlaatsen", PLAATS, kWaarNoordBrabantPlaatsen},
    {"WaarLimburgPlaatsen", PLAATS, kWaarLimburgPlaatsen},
    {"WaarWaterenNederland", RIVIER_DE, kWaarWaterenNederland},
}};

// Exact upper-case names; derived names are upper case already.
const std::unordered_map<std::string_view, MapName>& MapNamesByText() {
  static const auto byText = [] {
    std::unordered_map<std::string_view, MapName> map;
    const auto& names = EnumNames<MapName>::names;
    for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<MapName>(i));
    return map;
  }();
  return byText;
}

struct Catalogue {
  std::array<std::vector<QuestionPtr>, QuestionCatalogue::kTableCount> tables;
  std::vector<std::string> errors;
};

Catalogue Build() {
  Catalogue catalogue;
  for (size_t t = 0; t < kTables.size(); ++t) {
    const TableDef& def = kTables[t];
    auto& questions = catalogue.tables[t];
    questions.reserve(def.rows.size());
    for (const Row& row : def.rows) {
      MapName map = row.map;
      if (map == kDerived) {
        map = QuestionCatalogue::DefaultMapName(row.name);
        if (map == MapName::UNDEFINED) {
          catalogue.errors.push_back(Text::Format("{0}: \"{1}\" names no place ({2})", def.name, row.name,
                                                  QuestionCatalogue::DerivedMapNameText(row.name)));
          Log::Error(catalogue.errors.back());
        }
      }
      const PhraseType type = row.type == kTableType ? def.type : row.type;
      questions.push_back(std::make_shared<Question>(row.diff, row.name, type, map, row.align));
    }
  }
  return catalogue;
}

const Catalogue& Instance() {
  static const Catalogue catalogue = Build();
  return catalogue;
}
}  // namespace

const std::vector<QuestionPtr>& QuestionCatalogue::Get(Table table) {
  return Instance().tables.at(static_cast<size_t>(table));
}

std::string_view QuestionCatalogue::TableName(Table table) {
  return kTables.at(static_cast<size_t>(table)).name;
}

const std::vector<std::string>& QuestionCatalogue::DataErrors() { return Instance().errors; }

std::string QuestionCatalogue::DerivedMapNameText(std::string_view name) {
  std::string text;
  text.reserve(name.size());
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') {
      text += static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      text += c;
    }
  }
  return text;
}

MapName QuestionCatalogue::DefaultMapName(std::string_view name) {
  const auto& byText = MapNamesByText();
  const auto it = byText.find(DerivedMapNameText(name));
  return it == byText.end() ? MapName::UNDEFINED : it->second;
}
