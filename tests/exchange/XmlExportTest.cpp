// The XML exchange file: its frame and lines, the question, the tournament,
// entries, debaters, events, judges, schools, time slots and rounds, and the
// helpers that name debaters and place elimination rounds.

#include <filesystem>

#include "XmlExportFixture.h"

namespace kalv::test {

namespace {

using XmlExport = XmlExportFixture;

TEST_F(XmlExport, AnEmptyTournamentWritesTheFrameAndTheFixedTables) {
  t.DivisionCount = 1;
  // The blanks on both sides tell two treatments apart. TOURNNAME is trimmed at both ends, while
  // the TournLine1 setting keeps the two leading blanks and loses only the trailing ones, because
  // column positions in a settings line carry meaning.
  line(1, "  Spring Classic  ");
  // The one date line feeds both STARTDATE and ENDDATE as it stands; the range is not split into
  // two days.
  line(3, "March 3-4");
  const QByteArray bytes = build("www.joyoftournaments.com");
  const std::vector<std::string> lines = XmlDocumentLines(bytes);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(lines[1], "<TOURNAMENTRESULTS>");
  EXPECT_EQ(lines[2], " <TOURN>");
  EXPECT_EQ(lines[3], "  <ID>-99</ID>");
  EXPECT_EQ(lines[4], "  <TOURNNAME>Spring Classic</TOURNNAME>");
  EXPECT_EQ(lines[5], "  <STARTDATE>March 3-4</STARTDATE>");
  EXPECT_EQ(lines[6], "  <ENDDATE>March 3-4</ENDDATE>");
  EXPECT_EQ(lines[7], " </TOURN>");
  EXPECT_EQ(lines.back(), "</TOURNAMENTRESULTS>");
  EXPECT_TRUE(bytes.endsWith("</TOURNAMENTRESULTS>\r\n"));
  EXPECT_FALSE(bytes.contains("\r\n\n")) << "every line ends with CR LF";

  const XmlElement root = ReadXmlDocument(bytes);
  EXPECT_EQ(root.name, "TOURNAMENTRESULTS");
  const auto settings = root.all("TOURN_SETTING");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Online", "Offline"},
      {"TourneyType", "Debate"},
      {"UseActualTime", "false"},
      {"CrossEventEntry", "false"},
      {"SuppressNavMessages", "true"},
      {"DownloadSite", "www.joyoftournaments.com"},
      // The file says that the program wrote it, and carries each division's judge system
      {"ExportedBy", "KALV"},
      {"JudgeSystems", "----"},
      // and the settings lines that are not blank, as stored.
      {"TournLine1", "  Spring Classic"},
      {"TournLine3", "March 3-4"},
      {"TournLine4", "Open Policy"},
      {"TournLine5", "Novice"},
      {"TournLine8", " 12"},
      {"TournLine11", "1"}};
  // This has to stop the test on a mismatch, because the loop below indexes settings up to
  // expected.size() and would read past the end of a shorter list.
  ASSERT_EQ(settings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(settings[i]->childNames(), (std::vector<std::string>{"TAG", "VALUE"}));
    EXPECT_EQ((*settings[i])["TAG"], expected[i].first);
    EXPECT_EQ((*settings[i])["VALUE"], expected[i].second);
  }
  const auto slots = root.all("TIMESLOT");
  // The slots are written even when no round uses them: nine for the preliminary rounds and six
  // for the elimination blocks. The index is zero-based, so slots[9] is slot 10, the first
  // elimination block.
  ASSERT_EQ(slots.size(), 15u);
  EXPECT_EQ((*slots[9])["ID"], "10");
  EXPECT_EQ((*slots[9])["TIMESLOTNAME"], "TimeSlot10");
  for (const char* none : {"ENTRY", "ENTRY_STUDENT", "EVENT", "EVENT_SETTING", "JUDGE", "SCHOOL", "ROUND",
                           "ROUNDRESULT", "ROOM", "JUDGEPREF", "ELIMSEED", "TEAMBLOCK"})
    EXPECT_TRUE(root.all(none).empty()) << none;
  // The tables in document order.
  std::vector<std::string> order;
  // Neighbouring rows of the same name are folded into one. A table whose rows were split by
  // another table would therefore appear twice in the order and fail the comparison.
  for (const auto& name : root.childNames())
    if (order.empty() || order.back() != name) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"TOURN", "TOURN_SETTING", "TIMESLOT", "TIEBREAK_SET", "TIEBREAK", "SCORES",
                                             "SCORE_SETTING"}));
}

TEST_F(XmlExport, TheSiteQuestionAndItsAnswers) {
  // Each typed text goes through both steps, text to answer number and number to site name. Blanks
  // around a digit are accepted; empty text, letters, negative numbers and numbers outside 1 to 3
  // all end as "Other" instead of failing.
  const std::vector<std::pair<std::string, std::string>> cases = {{"1", "www.debateregistration.com"},
                                                                  {"2", "www.joyoftournaments.com"},
                                                                  {" 3 ", "www.forensicstournament.net"},
                                                                  {"4", "Other"},
                                                                  {"0", "Other"},
                                                                  {"7", "Other"},
                                                                  {"", "Other"},
                                                                  {"abc", "Other"},
                                                                  {"99999", "Other"},
                                                                  {"-2", "Other"}};
  for (const auto& [typed, site] : cases) EXPECT_EQ(XmlExportSite(XmlExportSiteAnswer(typed)), site) << typed;
  EXPECT_EQ(XmlExportPrompt(),
            "Enter site this tournament was downloaded from; 1=www.debateregistration.com, "
            "2=www.joyoftournaments.com, 3=www.forensicstournament.net, 4=Other/None/entry offline:");
}

TEST_F(XmlExport, TheButtonWritesTheFileAndSaysDoneAndCancelWritesNothing) {
  dialogs.messagesAllowed = 2;
  const std::string path = XmlExportPath(t);
  EXPECT_EQ(path, folder.path() + "/KALVData/TourneyData.xml");
  // Each run of UDSMaKer takes one scripted answer, and nullopt stands for the cancelled question.
  dialogs.inputs.push_back(std::nullopt);
  EXPECT_FALSE(UDSMaKer(t, dialogs));  // the question cancelled
  EXPECT_FALSE(std::filesystem::exists(path));
  // The question itself is recorded among the messages, so a count of exactly one also proves that
  // no "Done" followed the cancel.
  EXPECT_TRUE(dialogs.messages.size() == 1 && dialogs.messages[0].text == XmlExportPrompt());

  team(1, "Alpha Team");
  dialogs.inputs.push_back("2");
  EXPECT_TRUE(UDSMaKer(t, dialogs));
  EXPECT_EQ(dialogs.lastText(), "Done");
  const XmlElement first = ReadXmlDocument(QByteArray::fromStdString(fileBytes(path)));
  // Index 5 is the sixth TOURN_SETTING row, DownloadSite, in the order the first test fixes.
  EXPECT_EQ((*first.all("TOURN_SETTING")[5])["VALUE"], "www.joyoftournaments.com");
  EXPECT_EQ(first.all("ENTRY").size(), 1u);

  // A second run leaves only the second file's content.
  t.TeamName[1] = "";
  // Comparing the whole file with a fresh build, instead of looking for single rows, also shows
  // any bytes of the first run left behind the new content.
  dialogs.inputs.push_back("4");
  EXPECT_TRUE(UDSMaKer(t, dialogs));
  EXPECT_EQ(QByteArray::fromStdString(fileBytes(path)), build("Other"));
}

TEST_F(XmlExport, AWriteThatFailsNamesTheFileAndKeepsTheOldOne) {
  team(1, "Alpha Team");
  const std::string path = XmlExportPath(t);
  WriteXmlExport(t, "Other", path);
  const std::string before = fileBytes(path);
  // A folder that does not exist.
  const std::string missing = folder.path() + "/nowhere/TourneyData.xml";
  // FAIL returns from the test, so a write that raises nothing ends here. The error must carry the
  // path the caller passed, because that is what the user is told.
  try {
    WriteXmlExport(t, "Other", missing);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), missing);
    EXPECT_NE(e.message().find("TourneyData.xml"), std::string::npos);
  }
  EXPECT_EQ(fileBytes(path), before);
  // A file that does not reach its disk.
  {
    // The braces limit the life of the faults object to this one case. The count of failed flushes
    // is checked afterwards to show that the error came by way of the injected fault.
    FlushFaults faults("TourneyData.xml");
    try {
      WriteXmlExport(t, "Other", path);
      FAIL() << "a file not on its disk was reported written";
    } catch (const FileError& e) { EXPECT_EQ(e.path(), path); }
    EXPECT_GT(faults.failed, 0);
  }
  // A folder standing where the file goes.
  const std::string blocked = folder.path() + "/KALVData/Blocked.xml";
  std::filesystem::create_directory(blocked);
  try {
    WriteXmlExport(t, "Other", blocked);
    FAIL() << "no error";
  } catch (const FileError& e) { EXPECT_EQ(e.path(), blocked); }
}

TEST_F(XmlExport, EntriesTheirDebatersAndTheirDownloadNumbers) {
  // Schools are stored with 400 added and exported with it taken off: 405 gives SCHOOL 5. The same
  // subtraction turns the 0 of an entry without a school into -400, the value expected for the
  // next team.
  team(2, "Beta Team", 1, 405, "Ann Lee", "Bo Chan");
  team(5, "Gamma Team", 3, 0, "Cy Dunn", "");  // division 3 of two; no school
  t.Speaker3Name[2] = Left("Di Ray", 24);
  t.TeamCode[2] = "BET   ";
  t.TeamRating[2] = 7;
  t.StopScheduling[5] = 1;
  // The eight digits in front are the round flags and do not belong to the note. They are cut off
  // and the remaining text is trimmed at both ends, which is why NOTES below starts at "Needs".
  t.TeamNotes[2] = "12345678  Needs a ground floor room  " + std::string(194, ' ');
  t.TeamNotes[5] = "1234";  // shorter than the round flags
  // The upload's debater file: names at columns 23 and 47; "BO CHAN" is also
  // debater 1 of a later record, and a six-digit entry number fills column 22.
  DebaterIdRecord a{"1234", "5678", "1", "123456", "Ann Lee", "bo chan"};
  // Bo Chan now stands in two records, as debater 2 with 5678 in record 7 and as debater 1 with
  // 999 in record 9. The lower record wins, so 5678 is expected. The record numbers differ from
  // the team numbers 2 and 5 on purpose: the match is by name alone.
  DebaterIdRecord b{"999", "", "", "", "Bo Chan", ""};
  openData(t, kDebaterIdFile).write(7, a.encode());
  openData(t, kDebaterIdFile).write(9, b.encode());

  // The export has to run before the check of TeamDivision[5] below, because building the document
  // changes the tournament itself: division 3 is brought down to 2 in t as well as in the file.
  const XmlElement root = doc();
  const auto entries = root.all("ENTRY");
  ASSERT_EQ(entries.size(), 2u);
  const XmlElement& beta = *entries[0];
  EXPECT_EQ(beta.childNames(), (std::vector<std::string>{"ID", "SCHOOL", "EVENT", "RATING", "CODE", "FULLNAME",
                                                         "DROPPED", "TUBDISABILITY", "NOTES"}));
  EXPECT_EQ(beta["ID"], "2");
  EXPECT_EQ(beta["SCHOOL"], "5");
  EXPECT_EQ(beta["EVENT"], "1");
  EXPECT_EQ(beta["RATING"], "7");
  EXPECT_EQ(beta["CODE"], "BET");
  EXPECT_EQ(beta["FULLNAME"], "Beta Team");
  EXPECT_EQ(beta["DROPPED"], "false");
  EXPECT_EQ(beta["TUBDISABILITY"], "false");
  EXPECT_EQ(beta["NOTES"], "Needs a ground floor room");
  const XmlElement& gamma = *entries[1];
  EXPECT_EQ(gamma["SCHOOL"], "-400");
  EXPECT_EQ(gamma["EVENT"], "2");
  EXPECT_EQ(t.TeamDivision[5], 2) << "moved to the last division in memory";
  EXPECT_EQ(gamma["DROPPED"], "true");
  EXPECT_EQ(gamma["NOTES"], "");

  const auto students = root.all("ENTRY_STUDENT");
  ASSERT_EQ(students.size(), 4u);
  struct Row {
    const char *id, *download, *school, *entry, *first, *last;
  };
  // Debater IDs count on across entries and do not restart with each one. The blank second debater
  // of team 5 gets no row and uses up no number, so Cy Dunn is 4. Di Ray and Cy Dunn are in no
  // debater record and get download number 0.
  const Row rows[] = {{"1", "1234", "5", "2", "Ann", "Lee"},
                      {"2", "5678", "5", "2", "Bo", "Chan"},
                      {"3", "0", "5", "2", "Di", "Ray"},
                      {"4", "0", "-400", "5", "Cy", "Dunn"}};
  for (std::size_t i = 0; i < 4; ++i) {
    const XmlElement& s = *students[i];
    EXPECT_EQ(s.childNames(), (std::vector<std::string>{"ID", "DOWNLOADRECORD", "SCHOOL", "ENTRY", "FIRST", "LAST"}));
    EXPECT_EQ(s["ID"], rows[i].id);
    EXPECT_EQ(s["DOWNLOADRECORD"], rows[i].download) << i;
    EXPECT_EQ(s["SCHOOL"], rows[i].school);
    EXPECT_EQ(s["ENTRY"], rows[i].entry);
    EXPECT_EQ(s["FIRST"], rows[i].first);
    EXPECT_EQ(s["LAST"], rows[i].last);
  }
}

TEST_F(XmlExport, NamesAndNotesAreEscapedAndConvertedToUtf8) {
  // Written unescaped, this name would close its own FULLNAME element and open an X element, which
  // is why the test also looks for X in the parsed tree.
  team(1, "A&B </FULLNAME><X>", 1, 401, "Jos\xe9 \"Q\" <b>", "");
  t.TeamNotes[1] = "00000000 bring <ENTRY> & ]]> now\x01" + std::string(190, ' ');
  const QByteArray bytes = build("Other");
  const XmlElement root = ReadXmlDocument(bytes);
  ASSERT_EQ(root.all("ENTRY").size(), 1u);
  EXPECT_TRUE(root.all("X").empty());
  const XmlElement& e = *root.all("ENTRY")[0];
  EXPECT_EQ(e["FULLNAME"], "A&B </FULLNAME><X>");
  // The blank at the end shows the order of the steps. Trimming comes first and stops at the \x01,
  // which only then turns into a blank; replacing it before the trim would lose that last
  // character.
  EXPECT_EQ(e["NOTES"], "bring <ENTRY> & ]]> now ");  // a control character becomes a blank
  // The single byte E9 becomes the two UTF-8 bytes C3 A9. Without a comma the name is split at its
  // first blank, so everything from the quoted Q on belongs to LAST.
  EXPECT_EQ((*root.all("ENTRY_STUDENT")[0])["FIRST"], "Jos\xc3\xa9");
  EXPECT_EQ((*root.all("ENTRY_STUDENT")[0])["LAST"], "\"Q\" <b>");
  EXPECT_TRUE(bytes.contains("  <FULLNAME>A&amp;B &lt;/FULLNAME&gt;&lt;X&gt;</FULLNAME>"));
}

TEST_F(XmlExport, EventsAndTheirTwelveSettings) {
  team(1, "Alpha", 1);
  team(2, "Beta", 2);
  t.DivisionSettings(2, 3) = 1;
  // Each letter stands for one round. In "PPHHLLNNN" the six letters before the first N give
  // nPrelims 6 and the two P give nPresets 2. The first elimination round sets nElims: from O
  // there follow octos, quarters, semis and finals, so 4.
  plan(1, "PPHHLLNNN");
  plan(2, "PHLHLHLHL");
  firstElim(1, 'O');
  firstElim(2, 'S');
  XmlElement root = doc();
  auto events = root.all("EVENT");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]->childNames(), (std::vector<std::string>{"ID", "EVENTNAME", "ABBR", "TYPE"}));
  EXPECT_EQ((*events[0])["EVENTNAME"], "Open Policy");
  EXPECT_EQ((*events[0])["ABBR"], "Open Policy");
  EXPECT_EQ((*events[0])["TYPE"], "Policy");
  EXPECT_EQ((*events[1])["TYPE"], "Lincoln-Douglas");
  auto settings = root.all("EVENT_SETTING");
  ASSERT_EQ(settings.size(), 24u);
  const std::vector<std::pair<std::string, std::string>> first = {{"DebatersPerTeam", "2"},
                                                                  {"nPrelims", "6"},
                                                                  {"nPresets", "2"},
                                                                  {"nElims", "4"},
                                                                  {"Level", "Open"},
                                                                  {"TeamsPerRound", "2"},
                                                                  {"SideMethod", "EqualizePrelims"},
                                                                  {"UseRegions", "false"},
                                                                  {"AllowSameSchoolDebates", "false"},
                                                                  {"Allow2dMeeting", "false"},
                                                                  {"PanelDecisions", "false"},
                                                                  {"SideDesignations", "Aff/Neg"}};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(settings[i]->childNames(), (std::vector<std::string>{"ID", "EVENT", "TAG", "VALUE"}));
    EXPECT_EQ((*settings[i])["ID"], std::to_string(i + 1));
    EXPECT_EQ((*settings[i])["EVENT"], "1");
    EXPECT_EQ((*settings[i])["TAG"], first[i].first);
    EXPECT_EQ((*settings[i])["VALUE"], first[i].second) << first[i].first;
  }
  // Setting IDs run on from event to event, so the second event starts at 13. Its rows are at
  // indexes 12 to 23: 13 is nPrelims, 15 is nElims and 16 is Level.
  EXPECT_EQ((*settings[12])["ID"], "13");
  EXPECT_EQ((*settings[13])["VALUE"], "9");  // no "N": nine prelims
  EXPECT_EQ((*settings[15])["VALUE"], "2");  // semifinals
  EXPECT_EQ((*settings[16])["VALUE"], "JV");
  // The EVENT_SETTING lines have one leading blank.
  EXPECT_TRUE(
      build().contains("\r\n <EVENT_SETTING>\r\n <ID>1</ID>\r\n <EVENT>1</EVENT>\r\n <TAG>DebatersPerTeam</TAG>"));

  // Format K: parliamentary for every event; the public-forum test of the
  // chosen division then overrides the type only.
  line(8, " 12K");
  t.CombineSpeakerNames[1] = 1;
  t.FlipCoin[1] = 1;
  root = doc();
  events = root.all("EVENT");
  settings = root.all("EVENT_SETTING");
  EXPECT_EQ((*events[1])["TYPE"], "Public Forum");
  // Index 23 is the last row of the second event, SideDesignations. It still follows the format
  // code K although the event type now reads Public Forum, so the two fields must not be derived
  // from each other.
  EXPECT_EQ((*settings[23])["VALUE"], "Gov/Opp");

  // Only division 2 in use: one event, settings 1-12.
  t.TeamName[1] = "";
  // With its only contestant gone, division 1 gets no EVENT. The remaining event keeps its
  // division number 2 as ID, whereas setting IDs count the rows written and so start at 1 again.
  t.TeamDivision[1] = 0;
  root = doc();
  ASSERT_EQ(root.all("EVENT").size(), 1u);
  EXPECT_EQ((*root.all("EVENT")[0])["ID"], "2");
  EXPECT_EQ((*root.all("EVENT_SETTING")[11])["ID"], "12");
}

TEST_F(XmlExport, JudgesAndSchools) {
  t.DivisionCount = 1;
  judge(3, "Smith, Jane", 402);
  judge(4, "Kim", 0);
  t.JudgeExternalId[3] = 88123;
  t.JudgeCommitment(3, 1) = 4;
  t.JudgeCommitment(3, 2) = 2;
  t.JudgeRating[3] = 10;
  t.JudgeStop[3] = 1;
  t.JudgeNotes[3] = "00000000 conflict <Team 4>";
  // Slots 1 to 9 are the preliminary rounds and slot 9 + b is elimination block b. Odd rounds give
  // true for TIMESLOT1 and false for TIMESLOT2; block 6 gives true for TIMESLOT15, and block 5,
  // left unset, false for TIMESLOT14.
  for (int r = 1; r <= 9; r += 2) t.PrelimAvailability(3, r) = 1;
  t.ElimAvailability(3, 6) = 1;
  t.DivisionEligibility(3, 1) = 1;
  t.SchoolName[2] = Left("Westfield Academy North", 24);
  t.SchoolExternalId[2] = 4501;
  t.SchoolRegion[2] = 3;
  t.SchoolName[3] = "Oak";
  const XmlElement root = doc();
  const auto judges = root.all("JUDGE");
  ASSERT_EQ(judges.size(), 2u);
  const XmlElement& j = *judges[0];
  std::vector<std::string> names = {"ID",         "DOWNLOADRECORD", "SCHOOL",    "FIRST", "LAST",
                                    "OBLIGATION", "HIRED",          "TABRATING", "NOTES", "STOPSCHEDULING"};
  // Fifteen slot fields are written for every judge, but EVENT fields only up to DivisionCount, so
  // with one division the list ends at EVENT1.
  for (int n = 1; n <= 15; ++n) names.push_back("TIMESLOT" + std::to_string(n));
  names.push_back("EVENT1");
  EXPECT_EQ(j.childNames(), names);
  EXPECT_EQ(j["ID"], "3");
  EXPECT_EQ(j["DOWNLOADRECORD"], "88123");
  EXPECT_EQ(j["SCHOOL"], "2");
  EXPECT_EQ(j["FIRST"], "Jane");
  EXPECT_EQ(j["LAST"], "Smith");
  EXPECT_EQ(j["OBLIGATION"], "4");
  EXPECT_EQ(j["HIRED"], "2");
  EXPECT_EQ(j["TABRATING"], "10");
  EXPECT_EQ(j["NOTES"], "conflict <Team 4>");
  EXPECT_EQ(j["STOPSCHEDULING"], "true");
  EXPECT_EQ(j["TIMESLOT1"], "true");
  EXPECT_EQ(j["TIMESLOT2"], "false");
  EXPECT_EQ(j["TIMESLOT14"], "false");
  EXPECT_EQ(j["TIMESLOT15"], "true");
  EXPECT_EQ(j["EVENT1"], "true");
  // A one-word name as loaded from the 16-character field.
  EXPECT_EQ((*judges[1])["FIRST"], "Kim");
  EXPECT_EQ((*judges[1])["LAST"], "Kim");
  EXPECT_EQ((*judges[1])["SCHOOL"], "-400");
  EXPECT_EQ((*judges[1])["DOWNLOADRECORD"], "0");

  const auto schools = root.all("SCHOOL");
  // Rows keep the school's own number and free numbers are passed over, so the first row has ID 2.
  // Entries and judges refer to schools by that number, and closing the gap would break those
  // references.
  ASSERT_EQ(schools.size(), 2u);
  EXPECT_EQ(schools[0]->childNames(),
            (std::vector<std::string>{"ID", "DOWNLOADRECORD", "REGION", "SCHOOLNAME", "CODE"}));
  EXPECT_EQ((*schools[0])["ID"], "2");
  EXPECT_EQ((*schools[0])["DOWNLOADRECORD"], "4501");
  EXPECT_EQ((*schools[0])["REGION"], "3");
  EXPECT_EQ((*schools[0])["SCHOOLNAME"], "Westfield Academy North");
  // CODE is made from the first eight characters of the name; a shorter name such as "Oak" is
  // taken whole.
  EXPECT_EQ((*schools[0])["CODE"], "Westfiel");
  EXPECT_EQ((*schools[1])["CODE"], "Oak");
}

TEST_F(XmlExport, SplitFullNameCases) {
  struct Case {
    const char *name, *first, *last;
  };
  // With a comma, the part before it is the last name; without one, the first blank divides the
  // name. Trailing blanks count as a divider too: "Smith" gives an empty first name, but "Smith"
  // padded with blanks gives Smith for both. Trimming before the call would therefore change the
  // result.
  const Case cases[] = {
      {"Smith, John Paul", "John Paul", "Smith"},
      {"John Smith", "John", "Smith"},
      {"John Paul Smith", "John", "Paul Smith"},
      {"Smith", "", "Smith"},
      {"Smith     ", "Smith", "Smith"},
      {"Smith,", "", "Smith"},
      {",John", "John", "John"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitFullName(c.name, "FIRST"), c.first) << c.name;
    EXPECT_EQ(SplitFullName(c.name, "LAST"), c.last) << c.name;
    // A tag other than FIRST and LAST gives an empty text, not an error.
    EXPECT_EQ(SplitFullName(c.name, "MIDDLE"), "");
  }
}

TEST_F(XmlExport, DebaterLookupIgnoresCaseAndTakesTheFirstRecord) {
  DebaterIdRecord five{"11", "22", "", "", "Ann Lee", "Bo Chan"};
  DebaterIdRecord nine{"33", "44", "", "", "bo chan", ""};
  openData(t, kDebaterIdFile).write(5, five.encode());
  openData(t, kDebaterIdFile).write(9, nine.encode());
  DebaterDownloads d = DRDebLoad(t);
  // Record 5 names Bo Chan as its second debater and record 9 as its first. The answer is 22, not
  // 33: records are taken in order, and both places of a record count before the next one is
  // looked at.
  EXPECT_EQ(NameMatch("BO CHAN", d), 22);
  EXPECT_EQ(NameMatch("Ann Lee", d), 11);
  EXPECT_EQ(NameMatch("Nobody", d), 0);
  // A missing file: every number 0.
  std::filesystem::remove(t.dataPath("DR_Debater.DAT"));
  // The numbers have to be loaded again here, since d still holds those read before the file was
  // removed. The missing file is no error; it leaves an empty set in which every lookup gives 0.
  d = DRDebLoad(t);
  EXPECT_EQ(NameMatch("Ann Lee", d), 0);
  EXPECT_EQ(d.id(5, 1), 0);
}

TEST_F(XmlExport, ElimTimeSlots) {
  elimBlocks(1, "OQSF  ");
  // Round 13 is octos, found in block 1 of "OQSF", which is slot 10. The third argument is the
  // place of the wanted round in the division's eliminations, so 1 to 4 give slots 10 to 13.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(GetElimTimeSlot(t, 13, i, 1), 9 + i);
  EXPECT_EQ(GetElimTimeSlot(t, 16, 1, 2), 0);  // blocks all blank
  elimBlocks(2, "  T   ");
  // Triples stand in block 3, which is slot 12, and the sixth elimination round is five further
  // on: 12 + 5 = 17. The helper sets no upper limit, so its caller has to deal with numbers beyond
  // 15 and with the 0 for blank blocks.
  EXPECT_EQ(GetElimTimeSlot(t, 11, 6, 2), 17);  // counted on past the last slot
}

TEST_F(XmlExport, RoundsAreNumberedPerDivisionPrelimsThenElims) {
  team(1, "Alpha", 1);
  team(2, "Beta", 2);
  plan(1, "PPHHLQNNN");
  plan(2, "PPHLNNNNN");
  firstElim(1, 'O');
  firstElim(2, 'S');
  elimBlocks(1, "OQSF  ");
  elimBlocks(2, "  SF  ");
  // Item 6 set to 1 marks division 2 as flighted, which the file writes as FLIGHTING 2; division 1
  // is left at 1.
  t.DivisionSettings(2, 6) = 1;
  line(15, "02  ");
  const XmlElement root = doc();
  const auto rounds = root.all("ROUND");
  // Division 1 has six preliminary and four elimination rounds, division 2 has four and two: 10 +
  // 6 = 16. The second division thus starts at index 10, and its eliminations are at 14 and 15.
  ASSERT_EQ(rounds.size(), 16u);
  for (std::size_t i = 0; i < rounds.size(); ++i) EXPECT_EQ((*rounds[i])["ID"], std::to_string(i + 1));
  const XmlElement& r1 = *rounds[0];
  EXPECT_EQ(r1.childNames(),
            (std::vector<std::string>{"ID", "EVENT", "TIMESLOT", "TB_SET", "RD_NAME", "LABEL", "FLIGHTING",
                                      "JUDGESPERPANEL", "JUDGEPLACESCHEME", "PAIRINGSCHEME"}));
  EXPECT_EQ(r1["LABEL"], "Open Policy prelim 1");
  EXPECT_EQ(r1["FLIGHTING"], "1");
  EXPECT_EQ(r1["JUDGESPERPANEL"], "1");
  EXPECT_EQ(r1["JUDGEPLACESCHEME"], "Random");
  EXPECT_EQ(r1["PAIRINGSCHEME"], "Preset");
  EXPECT_EQ((*rounds[2])["PAIRINGSCHEME"], "HighHigh");
  EXPECT_EQ((*rounds[4])["PAIRINGSCHEME"], "HighLow");  // L
  EXPECT_EQ((*rounds[5])["PAIRINGSCHEME"], "HighLow");  // Q
  // Each row holds the zero-based index, round code, slot and label. The slot comes from the block
  // and not from a count of rounds: the Novice semis are that division's first elimination round,
  // yet they share slot 12 with the Open semis, as both stand in block 3.
  const std::vector<std::tuple<int, const char*, const char*, const char*>> elims = {
      {6, "13", "10", "Open Policy Octos"}, {7, "14", "11", "Open Policy Quarters"},
      {8, "15", "12", "Open Policy Semis"}, {9, "16", "13", "Open Policy Finals"},
      {14, "15", "12", "Novice Semis"},     {15, "16", "13", "Novice Finals"}};
  for (const auto& [i, rdName, slot, label] : elims) {
    const XmlElement& r = *rounds[static_cast<std::size_t>(i)];
    EXPECT_EQ(r["RD_NAME"], rdName);
    EXPECT_EQ(r["TIMESLOT"], slot) << label;
    EXPECT_EQ(r["LABEL"], label);
    EXPECT_EQ(r["JUDGESPERPANEL"], "3");
    EXPECT_EQ(r["PAIRINGSCHEME"], "Elim");
  }
  EXPECT_EQ((*rounds[10])["EVENT"], "2");
  EXPECT_EQ((*rounds[10])["LABEL"], "Novice prelim 1");
  EXPECT_EQ((*rounds[10])["FLIGHTING"], "2");
  EXPECT_EQ((*rounds[10])["JUDGEPLACESCHEME"], "TeamRating");
  EXPECT_EQ((*rounds[6])["JUDGEPLACESCHEME"], "Random");
}

TEST_F(XmlExport, EveryRoundNamesOneOfTheFifteenTimeSlots) {
  team(1, "Alpha", 1);
  team(2, "Beta", 2);
  plan(1, "PPNNNNNNN");
  plan(2, "PPNNNNNNN");
  // Division 1: triples held from block 3 on, which would count on to slot
  // 17; division 2: no block holds its rounds at all.
  firstElim(1, 'T');
  elimBlocks(1, "  TDOQ");
  firstElim(2, 'Q');
  const XmlElement root = doc();
  std::vector<std::string> slots;
  for (const XmlElement* r : root.all("ROUND"))
    if ((*r)["PAIRINGSCHEME"] == "Elim") slots.push_back((*r)["TIMESLOT"]);
  // Triples to quarters take slots 12 to 15. Semis and finals would count on to 16 and 17 and are
  // written as 14 and 15 instead. Division 2 starts with quarters and has no block for them, so
  // its three rounds fall back to slots 10, 11 and 12.
  EXPECT_EQ(slots, (std::vector<std::string>{"12", "13", "14", "15", "14", "15", "10", "11", "12"}));
}

TEST_F(XmlExport, AQuadsRoundNineIsNoPrelimRound) {
  team(1, "Alpha", 1);
  // The Q in ninth place ends the preliminary rounds at eight, whereas in the numbering test above
  // a Q in sixth place counts as a HighLow round. The round rows, the nPrelims setting and the
  // result rows must all agree on that count.
  plan(1, "PPHHLLHHQ");
  const XmlElement root = doc();
  EXPECT_EQ(root.all("ROUND").size(), 8u);
  EXPECT_EQ((*root.all("EVENT_SETTING")[1])["VALUE"], "8");
  EXPECT_EQ(root.all("ROUNDRESULT").size(), 8u);
}

}  // namespace
}  // namespace kalv::test
