/*
 * Turns a contestant name into a short code made of a school part and the last two characters.
 * Both proposers trim the name, let AbbrevShortName settle a short one and hand the rest to
 * AbbrevFromSchoolPart, which asks the sorted table through SchoolShortForm. Either may end
 * without a proposal; CodeOfUncodedTeam then falls back on a cut form, and StoredTeamCode puts a
 * typed code ahead of all this. The order matters: AbbrevShortName returns for names of eight
 * characters or fewer, and the later steps count back from the end of the name without a length
 * check.
 */
#include "entry/AbbrevTable.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/Codec.h"

namespace kalv {

namespace {

// School part (upper case) and its short form, ordered by the school part.
constexpr std::pair<std::string_view, std::string_view> kSchoolAbbreviationTable[] = {
    {"ALBUQUERQUE", "Albqrq"},
    {"ALLEGHENY", "Allegh"},
    {"AMARILLO", "Arillo"},
    {"ANDREWS", "Andrws"},
    {"APPLE VALLEY", "ApplVl"},
    {"APPLETON EAST", "AppltE"},
    {"APPLETON WEST", "AppltW"},
    {"ARLINGTON MARTIN", "Martin"},
    {"AUBURN", "Auburn"},
    {"AUGUSTANA", "Augy"},
    {"BARBERS HILL", "BrbHill"},
    {"BARRINGTON", "Barrtn"},
    {"BAYTOWN LEE", "Baytwn"},
    {"BELLAIRE", "Bellar"},
    {"BELLEVILLE EAST", "BellvE"},
    {"BERGENFIELD", "Bergen"},
    {"BETTENDORF", "BtDorf"},
    {"BINGHAMTON", "BHamtn"},
    {"BISHOP MCGUINNESS", "BishMc"},
    {"BLOOMINGTON", "Bloom"},
    {"BOSTON COLLEGE", "BC"},
    {"BROKEN ARROW", "BroArw"},
    {"BRONX", "Bronx"},
    {"BRONX SCIENCE", "Bronx"},
    {"BROOKFIELD CENTRAL", "BrookC"},
    {"BROOKFIELD EAST", "BrookE"},
    {"BROOKWOOD", "BrookW"},
    {"BROPHY PREP", "Brophy"},
    {"BSHP MCGUINNESS", "BishMc"},
    {"BT WASHINGTON", "BTWash"},
    {"BUDA HAYS", "Buda"},
    {"BUFFALO GROVE", "BuffGr"},
    {"CADDO MAGNET", "Caddo"},
    {"CALABASAS", "Cbasas"},
    {"CARROLL", "Carrll"},
    {"CARROLLTON", "Crlton"},
    {"CASCIA HALL", "Cascia"},
    {"CATHEDRAL PREP", "CaPrep"},
    {"CATHOLIC", "Cath"},
    {"CEDAR HILL", "CeHill"},
    {"CENTERVILLE", "CVille"},
    {"CHARLES PAGE", "CPage"},
    {"CHARLOTTE LATIN", "CLatin"},
    {"CHATTAHOOCHEE", "CHooch"},
    {"CHURCHILL", "Church"},
    {"CLARION", "Clrion"},
    {"CLEAR LAKE", "CLake"},
    {"COLLEGE PREP", "CoPrep"},
    {"COLLEYVILLE", "Cville"},
    {"COLLEYVILLE HERITAGE", "CHerit"},
    {"COLUMBUS", "Clmbus"},
    {"CORNELL", "Cornel"},
    {"CR WASHINGTON", "CRWash"},
    {"DALLAS JESUIT", "DaJsui"},
    {"DALLAS-JESUIT", "DaJsui"},
    {"DAMIEN", "Damien"},
    {"DAYTON OAKWOOD", "DayOak"},
    {"DAYTON-OAKWOOD", "DayOak"},
    {"DECATUR", "Decatr"},
    {"DES MOINES EAST", "DMEast"},
    {"DES MOINES HOOVER", "Hoover"},
    {"DES MOINES ROOSEVELT", "DMRoos"},
    {"DESTREHAN", "DesHan"},
    {"DREHER", "Dreher"},
    {"DUBLIN", "Dublin"},
    {"DUNCANVILLE", "Duncan"},
    {"DUQUESNE", "Duques"},
    {"EAST GRAND RAPIDS", "EGR"},
    {"EAST LANSING", "ELansg"},
    {"EASTERN NEW MEXICO", "ENM"},
    {"EDGEMONT", "EdgeMt"},
    {"EDMOND MEMORIAL", "EdMemo"},
    {"EDMOND NORTH", "EdNrth"},
    {"EISENHOWER", "EHower"},
    {"EL CERRITO", "ElCerr"},
    {"ELK GROVE", "EGrove"},
    {"EMORY", "Emory"},
    {"EVANSTON", "Evanst"},
    {"FARGO SHANLEY", "Fargo"},
    {"FAYETTE", "Fayett"},
    {"GARLAND", "Grland"},
    {"GEORGE MASON", "GMason"},
    {"GEORGE WASHINGTON", "GWash"},
    {"GEORGETOWN", "Gtown"},
    {"GEORGETOWN DAY", "GDS"},
    {"GEORGIA", "UGA"},
    {"GRAPEVINE", "GrVine"},
    {"GREENHILL", "GHill"},
    {"GROVES", "Groves"},
    {"GULLIVER PREP", "GPrep"},
    {"HALVEN", "Halven"},
    {"HEAD ROYCE", "HRoyce"},
    {"HERITAGE HALL", "HHall"},
    {"HIGHLAND PARK", "HiPark"},
    {"HOCKADAY", "HokDay"},
    {"HOLLAND", "Holand"},
    {"HOLY NAME", "HyName"},
    {"HOMEWOOD FLOSSMOOR", "HmFlos"},
    {"HOPKINS", "Hopkin"},
    {"HORTONVILLE", "Horton"},
    {"HOUSTON MEMORIAL", "HoMemo"},
    {"HOUSTON-MEMORIAL", "HoMemo"},
    {"IOWA CITY CITY", "ICCity"},
    {"IOWA CITY CITY HIGH", "ICCity"},
    {"IOWA CITY WEST", "ICW"},
    {"IOWA CITY-CITY", "ICCity"},
    {"IOWA CITY-CITY HIGH", "ICCity"},
    {"IOWA CITY-WEST", "ICWest"},
    {"ISIDORE NEWMAN", "IsDor"},
    {"JACKSON", "Jacksn"},
    {"JAMES MADISON", "JMU"},
    {"JOHN CARROLL", "JCU"},
    {"KANSAS", "Kansas"},
    {"KENTUCKY", "Kent"},
    {"KINGS", "Kings"},
    {"KINKAID", "KKaid"},
    {"L.D. BELL", "LDBell"},
    {"LAGO VISTA", "LagVis"},
    {"LAKELAND", "LakLnd"},
    {"LEXINGTON", "Lexton"},
    {"LIBERTY", "Lib"},
    {"LINCOLN SOUTHEAST", "LincSE"},
    {"LOS ALAMITOS", "LosAla"},
    {"LOS ANGELES CITY", "LACity"},
    {"LOUISVILLE", "LVille"},
    {"LYNBROOK", "LBrook"},
    {"MAINE EAST", "MaineE"},
    {"MARQUETTE", "Marqtt"},
    {"MARY WASH", "MWash"},
    {"MARY WASHINGTON", "MWash"},
    {"MEMORIAL", "Memorl"},
    {"MERCER", "Mercer"},
    {"MICHIGAN", "Mich"},
    {"MICHIGAN STATE", "MSU"},
    {"MIDWAY", "Mdway"},
    {"MILLARD EAST", "MilEast"},
    {"MILLARD WEST", "MilWest"},
    {"MILTON", "Milton"},
    {"MONTE VISTA", "MVista"},
    {"MONTGOMERY BELL", "MBA"},
    {"MOUNTAIN BROOK", "MBrook"},
    {"MUSTANG", "Mustng"},
    {"NEVADA LAS VEGAS", "UNLV"},
    {"NEW MEXICO", "NMex"},
    {"NEW ORLEANS JESUIT", "NOJsui"},
    {"NEW ORLEANS-JESUIT", "NOJsui"},
    {"NEW TRIER", "NTrier"},
    {"NEWARK SCIENCE", "NewSci"},
    {"NEWBURGH", "NBurgh"},
    {"NEWBURGH FREE", "NBurgh"},
    {"NEWMAN SMITH", "NSmith"},
    {"NICOLET", "Ncolet"},
    {"NILES WEST", "NiWest"},
    {"NORTH DALLAS", "NDalas"},
    {"NORTH TEXAS", "UNT"},
    {"NORTHERN IOWA", "UNI"},
    {"NORTHWEST", "NWest"},
    {"NORTHWESTERN", "Nwest"},
    {"NOTRE DAME", "NDame"},
    {"OAK RIDGE", "OkRidg"},
    {"OMAHA WESTSIDE", "OWestS"},
    {"OMAHA-WESTSIDE", "OWestS"},
    {"OTTUMWA", "Otumwa"},
    {"PACE ACADEMY", "Pace"},
    {"PACIFIC DEBATE", "PacDeb"},
    {"PALMETTO", "PMetto"},
    {"PENN STATE", "PennSt"},
    {"PHOENIX COUNTRY DAY", "PCD"},
    {"PIEDMONT", "Pdmont"},
    {"PINOLE VALLEY", "PVally"},
    {"PITTSBURGH", "Pitt"},
    {"PIUS XI", "Pius"},
    {"PLANO EAST", "PlanoE"},
    {"PONTIAC", "Pontac"},
    {"R.L. TURNER", "RLTurn"},
    {"REDLANDS", "Red"},
    {"RL TURNER", "RLTurn"},
    {"ROCHESTER", "Roches"},
    {"ROOSEVELT", "Roosvt"},
    {"ROSEMOUNT", "RoseMt"},
    {"ROSEVILLE", "RVille"},
    {"ROUND ROCK", "RRock"},
    {"ROYAL OAK", "RoyOak"},
    {"SA CHURCHILL", "Church"},
    {"SA CLARK", "SAClrk"},
    {"SA LEE", "SALee"},
    {"SA-CHURCHILL", "Church"},
    {"SA-CLARK", "SAClrk"},
    {"SA-LEE", "SALee"},
    {"SALPOINTE", "SalPnt"},
    {"SAN ANTONIO CHURCHILL", "Church"},
    {"SAN ANTONIO CLARK", "SAClrk"},
    {"SAN ANTONIO LEE", "SALee"},
    {"SAN DIEGO", "SDSU"},
    {"SANDLEWOOD", "SaWood"},
    {"SANTA FE", "SantaF"},
    {"SE OKLAHOMA", "SEO"},
    {"SHANLEY", "Shanly"},
    {"SHAWNEE MISSION", "Shwnee"},
    {"SOUTH GARLAND", "SGarld"},
    {"SOUTH ST. PAUL", "SStPau"},
    {"SOUTHEAST OKLAHOMA", "SEO"},
    {"SOUTHERN CAL", "USC"},
    {"SOUTHWEST MISSOURI", "SMS"},
    {"ST. EDWARD", "StEdwa"},
    {"ST. IGNATIUS", "StIgna"},
    {"ST. MARK'S", "StMark"},
    {"ST. MARKS", "StMark"},
    {"ST. THOMAS", "StThom"},
    {"STEVENSON", "Steven"},
    {"SW MISSOURI", "SMS"},
    {"SYRACUSE", "Syracu"},
    {"TALLOWMERE NORTH", "TMN"},
    {"TALLOWMERE SOUTH", "TMS"},
    {"TAMPA PREP", "TPrep"},
    {"TEXAS MILITARY", "TexMil"},
    {"TOM C. CLARK", "TCClrk"},
    {"TRINITY", "Trin"},
    {"UNIVERSITY OF GEORGIA", "UGA"},
    {"UNIVERSITY OF MICHIGAN", "Mich"},
    {"UNIVERSITY OF TEXAS", "Texas"},
    {"UNIVERSITY OF UTAH", "Utah"},
    {"UNIVERSITY SCHOOL", "USchol"},
    {"USMA", "Army"},
    {"VERMONT", "Vermt"},
    {"VESTAVIA", "VsHill"},
    {"VESTAVIA HILLS", "VsHill"},
    {"WAKE FOREST", "Wake"},
    {"WARNER ROBINS", "WrnRob"},
    {"WASHBURN", "WashBu"},
    {"WASHBURN RURAL", "WashRu"},
    {"WAXAHATCHIE", "Waxaha"},
    {"WAYNE", "Wayne"},
    {"WEST GEORGIA", "WGC"},
    {"WEST ORANGE STARK", "WStark"},
    {"WEST VIRGINIA", "WestVa"},
    {"WESTFIELD", "WField"},
    {"WESTMINISTER SCHOOL", "Westmn"},
    {"WESTMINSTER", "Westmn"},
    {"WOODLANDS", "Wdland"},
    {"WOODWARD", "Wdward"},
    {"WOODWARD ACADEMAY", "Wdward"},
};

}  // namespace

// Binary search, so the table must stay in rising byte order of its first column. A blank sorts
// before a hyphen and a hyphen before a letter, which puts "SA LEE" before "SA-LEE" and both
// before "SALPOINTE"; a row out of place could be missed without a sign. The key must be in upper
// case already. The view returned points at a string literal and stays valid for the whole run.
std::optional<std::string_view> SchoolShortForm(std::string_view key) {
  auto it = std::lower_bound(std::begin(kSchoolAbbreviationTable), std::end(kSchoolAbbreviationTable), key,
                             [](const auto& row, std::string_view k) { return row.first < k; });
  // lower_bound gives the first row not below the key, which need not equal it: "AUSTIN" lands on
  // "BARBERS HILL" and must come back as none. The end test goes first, since a key above the last
  // row has no row to read.
  if (it == std::end(kSchoolAbbreviationTable) || it->first != key) return std::nullopt;
  return it->second;
}

int SchoolShortFormCount() { return static_cast<int>(std::size(kSchoolAbbreviationTable)); }

namespace {

// Steps 5-8 of the rule: the short form of the school part (the table's, or
// its first six characters) with one blank after a short one, then the two
// letters; no proposal when that exceeds eight characters, unless `cut`: then
// the short form gives up its last characters to the letters.
std::optional<std::string> AbbrevFromSchoolPart(const std::string& name, bool montgomeryPrefix, bool cut = false) {
  // The name must be trimmed and hold at least three characters; the callers get here with nine or
  // more. "Glenbrook AB" splits into "AB" and "Glenbrook", and the character between them is
  // dropped whatever it is.
  std::string letters = name.substr(name.size() - 2);
  std::string school = name.substr(0, name.size() - 3);
  std::string upper = UCase(school);
  std::string shortForm;
  // The table compares the whole school part, so "MONTGOMERY BELL" is a hit but "MONTGOMERY BELL
  // ACADEMY" is not. With the prefix flag set, the longer name still gets "MBA"; without it, it
  // falls through to its first six characters, "Montgo". Those come from the name as typed, not
  // from the upper-case copy.
  if (auto hit = SchoolShortForm(upper)) shortForm = std::string(*hit);
  else if (montgomeryPrefix && upper.compare(0, 15, "MONTGOMERY BELL") == 0) shortForm = "MBA";
  else shortForm = school.substr(0, 6);
  // The six-character cut can end in a blank, as "Mount Olive" gives "Mount ". Trimming first
  // means that the next step adds exactly one blank.
  shortForm = Trim(shortForm);
  // "BC" becomes "BC " and then "BC AB", while a form of six characters such as "Albqrq" takes the
  // letters directly and fills all eight places.
  if (shortForm.size() < 6) shortForm += " ";
  // Matters for the table's seven-character forms: "BrbHill" and two letters make nine, so it is
  // cut to six and "Barbers Hill AB" becomes "BrbHilAB". With `cut` set the result cannot exceed
  // eight, so a caller that passes it may dereference the optional.
  if (cut && shortForm.size() + letters.size() > 8) shortForm.resize(8 - letters.size());
  std::string proposal = shortForm + letters;
  if (proposal.size() > 8) return std::nullopt;
  return proposal;
}

// Steps 1-3: a short name, or the name without its first blank when that is
// short, is its own abbreviation.
std::optional<std::string> AbbrevShortName(const std::string& name) {
  // A blank name also leaves here, as an empty string and not as none. Past this line the name has
  // nine or more characters, which the callers rely on when they index from its end.
  if (name.size() <= 8) return name;
  std::size_t blank = name.find(' ');
  // In effect this takes names of exactly nine characters: "Dublin AB" becomes "DublinAB" and does
  // not reach the table. Later blanks stay, so "St Ann AB" becomes "StAnn AB".
  if (blank != std::string::npos && name.size() - 1 <= 8) return name.substr(0, blank) + name.substr(blank + 1);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ProposeTeamAbbreviation(const std::string& teamName) {
  std::string name = Trim(teamName);
  if (auto own = AbbrevShortName(name)) return own;
  // Without a blank before the last two characters there is no school part to split off. The two
  // characters themselves are not checked to be letters.
  if (name[name.size() - 3] != ' ') return std::nullopt;
  return AbbrevFromSchoolPart(name, false);
}

// Because the third character from the end is not tested, "Greenhill-AB" still gives "GHill AB"
// here, where ProposeTeamAbbreviation gives none. A seven-character table form leaves no room for
// the letters and comes back as an empty string.
std::string ProposeImportTeamCode(const std::string& teamName) {
  std::string name = Trim(teamName);
  if (auto own = AbbrevShortName(name)) return *own;
  return AbbrevFromSchoolPart(name, true).value_or(std::string());
}

std::string CodeOfUncodedTeam(const std::string& teamName) {
  if (auto proposal = ProposeTeamAbbreviation(teamName)) return *proposal;
  // Trimmed again because ProposeTeamAbbreviation works on its own copy. Both the blank test below
  // and the split count from the end, so trailing blanks would shift them.
  std::string name = Trim(teamName);
  // The proposal fails only for a name of nine or more characters.
  if (name[name.size() - 3] == ' ') return *AbbrevFromSchoolPart(name, false, true);
  // Reached when the name has no blank before its last two characters: "Westside Debate Club"
  // becomes "WestsideDebateClub" and then "Westside". The trimmed name starts with a character
  // that is not a blank, so the result is not empty.
  std::erase(name, ' ');
  return name.substr(0, 8);
}

// Trimming serves just the test; a typed code is returned with its own blanks and is not cut to
// eight characters here.
std::string StoredTeamCode(const std::string& typedCode, const std::string& teamName) {
  return Trim(typedCode).empty() ? CodeOfUncodedTeam(teamName) : typedCode;
}

}  // namespace kalv
