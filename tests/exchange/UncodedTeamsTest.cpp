// Every route that stores a contestant stores a code with it, since the
// schedules, ballots, brackets and cards name a contestant by its code: the
// code typed (or given by the file) as it stands, else the one the contestant
// screen proposes, else a short form of the name. What memory holds is what
// the next start loads. A folder that already holds a blank code loads as it
// is and keeps it.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "../entry/EntryFixture.h"
#include "XmlSiteFile.h"
#include "entry/TabularEntry.h"
#include "entry/TeamEntry.h"
#include "exchange/EntrantReset.h"
#include "exchange/EntryListUpload.h"
#include "exchange/JotFiles.h"
#include "exchange/NcfcaUpload.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlUpload.h"

namespace kalv::test {
namespace {

struct UncodedTeams : EntryFixture {
  void SetUp() override {
    EntryFixture::SetUp();
    setFormat('1', 1);
    addSchool(401, "Central", 1);
  }

  // The contestant screen: contestant `n` typed with the name and abbreviation box given.
  void teamScreen(int n, const std::string& name, const std::string& abbrev) {
    TeamEditor e(t, dialogs);
    t.CurrentTeam = static_cast<Int>(n);
    e.ShowTeam();
    e.f.name = name;
    e.f.abbrev = abbrev;
    e.f.schoolNumber = "401";
    e.f.division = "1";
    e.SaveTeam();
  }
  // The tabular page of school 401 with its first rows typed (name, abbreviation).
  void tabularPage(const std::vector<std::pair<std::string, std::string>>& rows) {
    TabularEditor e(t, dialogs);
    t.CurrentSchool = 401;
    e.ShowSchoolGrid();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      e.f.teams[i].name = rows[i].first;
      e.f.teams[i].abbrev = rows[i].second;
      e.f.teams[i].division = "1";
    }
    ASSERT_TRUE(e.SaveGridSchool());
  }
  void jot(const std::vector<std::string>& exportLines) {
    JotLines lines;
    ASSERT_FALSE(ReadExportLines(exportLines, lines));
    std::array<bool, kJotMaxDivision + 1> chosen{};
    chosen[1] = true;
    const JotPlanResult plan = PlanJotImport(lines, chosen);
    ASSERT_TRUE(plan.plan) << plan.refusal;
    SaveUploadOrPutBack(t, [&] { WriteJotImport(t, *plan.plan); });
  }
  void ncfca(const std::string& text) {
    const NcfcaParse p = ParseNcfcaFile(t, text, NcfcaKind::Contestants);
    ASSERT_TRUE(p.upload) << p.refusal.reason;
    WriteNcfcaUpload(t, *p.upload);
  }
};

// The program's own file of a tournament whose first contestant has no code
// (a folder of an earlier version) and whose second has one.
std::string OwnFileWithABlankCode() {
  TempFolder folder;
  auto t = makeTournament();
  FormatAllFiles(*t, folder.path());
  StoreTournLine(*t, 4, "Open");
  StoreTournLine(*t, 8, "0111");
  DecodeFormatLine(*t);
  t->TeamName[1] = Left("New Team 1", 24);
  t->TeamCode[1] = Spaces(8);
  t->TeamName[2] = Left("New Team 2", 24);
  t->TeamCode[2] = Left("NT2", 8);
  for (int n = 1; n <= 2; ++n) t->TeamDivision[n] = 1;
  t->MaxTeam = 2;
  return BuildXmlExport(*t, "Other").toStdString();
}

// A registration site's file whose first contestant's name begins with eight blanks.
std::string SiteFileWithIndentedName() {
  std::string rows = XmlSiteRows();
  const std::string name = "<CODE>Lakeside AB</CODE>";
  rows.replace(rows.find(name), name.size(), "<CODE>" + Spaces(8) + "Lakeside AB</CODE>");
  return XmlDocument(rows);
}

TEST_F(UncodedTeams, EveryRouteStoresACodeWithANamedContestant) {
  const struct Route {
    const char* what;
    std::function<void(UncodedTeams&)> store;
    std::vector<std::pair<int, std::string>> codes;  // contestant and its code, trimmed
  } routes[] = {
      {"the contestant screen",
       [](UncodedTeams& f) {
         f.teamScreen(5, "Millard West FR", "");   // the rule proposes nothing
         f.teamScreen(6, "Northwestern FR", " ");  // the proposal erased
         f.teamScreen(7, "Central AB", "C-AB");
       },
       {{5, "MilWesFR"}, {6, "Nwest FR"}, {7, "C-AB"}}},
      {"the tabular page",
       [](UncodedTeams& f) {
         f.tabularPage({{"Barbers Hill FR", ""}, {"Iowa City FR", " "}, {"Central AB", "Cen AB"}, {"Wisconsin", ""}});
       },
       {{1, "BrbHilFR"}, {2, "Iowa CFR"}, {3, "Cen AB"}, {4, "Wisconsi"}}},
      {"the contestant list",
       [](UncodedTeams& f) {
         ASSERT_FALSE(
             ApplyEntryList(f.t, EntryListKind::Teams,
                            {"Millard East FR;1;Ann Lee;Bo Ray", "Northwestern;1;Cy Doe", "Central AB;1;X Y"}));
       },
       {{1, "MilEasFR"}, {2, "Northwes"}, {3, "CentraAB"}}},
      {"a Joy of Tournaments file",
       [](UncodedTeams& f) {
         f.jot({"$$1Policy", "#00101 Barbers Hill High School", "#00102 Alpha High School",
                "$1*000001;Ann Lee;Bo Ray; #00101", "$1*000002;Cy Doe;Di Fox; #00102"});
       },
       {{1, "BrbHilLR"}, {2, "Alpha DF"}}},
      {"a registration site's file",
       [](UncodedTeams& f) { ASSERT_TRUE(RunXmlUpload(f.t, SiteFileWithIndentedName()).done); },
       {{1, "LakesiAB"}, {2, "Hill CD"}}},
      {"the program's own file",
       [](UncodedTeams& f) { ASSERT_TRUE(RunXmlUpload(f.t, OwnFileWithABlankCode()).done); },
       {{1, "NewTeam1"}, {2, "NT2"}}},
      {"NCFCA contestant lines",
       [](UncodedTeams& f) { f.ncfca("C, 1, NN_ER, Eliot - Rowan, Anna Eliot, Mark Rowan\n"); },
       {{1, "NN_ER"}}},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.what);
    // Each route starts from a freshly formatted folder.
    FormatAllFiles(t, folder.path());
    setFormat('1', 1);
    addSchool(401, "Central", 1);
    r.store(*this);
    auto loaded = reloaded();
    for (const auto& [n, code] : r.codes) {
      EXPECT_EQ(Trim(t.TeamCode[n]), code) << n;
      EXPECT_EQ(Trim(Field(record(kTeamFile, n), 25, 8)), code) << n;
    }
    for (int n = 1; n <= kMaxEntity; ++n) {
      if (!IsNamed(loaded->TeamName[n])) continue;
      EXPECT_NE(Trim(loaded->TeamCode[n]), "") << n << " " << loaded->TeamName[n];
      EXPECT_EQ(t.TeamCode[n], loaded->TeamCode[n]) << n;
    }
  }
}

// A folder that holds a contestant without a code loads as it is; saving
// another contestant leaves its record alone.
TEST_F(UncodedTeams, ABlankCodeOfAnEarlierFolderLoadsAndStays) {
  addTeam(2, "Old Team AB", "", 401);
  const std::string before = record(kTeamFile, 2);
  auto loaded = reloaded();
  EXPECT_EQ(Trim(loaded->TeamName[2]), "Old Team AB");
  EXPECT_EQ(Trim(loaded->TeamCode[2]), "");
  t = *loaded;
  teamScreen(3, "Central AB", "");
  EXPECT_EQ(record(kTeamFile, 2), before);
  EXPECT_EQ(Trim(t.TeamCode[2]), "");
  EXPECT_EQ(Trim(t.TeamCode[3]), "CentraAB");
}

}  // namespace
}  // namespace kalv::test
