/*
 * Builds tournament XML as strings for tests and can rewrite it with the fields of one table in a
 * different order. The data starts as a fixed block of rows, gets an XML declaration and root
 * element around it, and may then pass through the reordering function, which takes a finished
 * document and returns a new one. That function scans text rather than parsing XML, so it relies
 * on the flat layout used here: rows directly under the root, fields without attributes or nested
 * elements. Each function returns its own string, so a test can edit one result without affecting
 * another.
 */
#pragma once
// A small exchange file as a registration site writes it: two events with
// identifiers 31 and 35, three time slots, two prelim rounds and a final of
// the first event, two schools, three entries with their students, a team
// block, a room, two judges, preferences, two prelim panels (a debate and a
// bye) and the final with two judges, one of them without a decision.

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace kalv::test {

// Rows refer to each other by ID, so changing one means following its references. Ballot 401, for
// instance, ties judge 81 and entry 9001 to panel 301, which points to round 101 of event 31. In
// BALLOT_SCORE the meaning of RECIPIENT varies with SCORE_ID: with 1 it holds an entry such as
// 9001, with 2 or 3 a student such as 7001. Panel 302 has a single ballot with judge -1 and room
// -99, numbers that match no JUDGE or ROOM row.
inline std::string XmlSiteRows() {
  // In a raw string everything counts as data: the spaces around the dates and the room name, the
  // empty fields and the escaped entities reach the reader exactly as typed. The text begins right
  // at the first tag and ends with a line break after the last row, so the root's end tag lands on
  // its own line.
  return R"(<TOURN><ID>77</ID><TOURNNAME>Lakeside Invitational</TOURNNAME><STARTDATE>1/9/2027 </STARTDATE><ENDDATE> 1/10/2027</ENDDATE></TOURN>
<TOURN_SETTING><TAG>DOWNLOADSITE</TAG><VALUE>example.org</VALUE></TOURN_SETTING>
<EVENT><ID>31</ID><EVENTNAME>Varsity Policy</EVENTNAME><ABBR>VCX</ABBR><TYPE>Policy</TYPE></EVENT>
<EVENT><ID>35</ID><EVENTNAME>Novice Policy</EVENTNAME><ABBR>NCX</ABBR><TYPE>Policy</TYPE></EVENT>
<EVENT_SETTING><ID>1</ID><EVENT>35</EVENT><TAG>DebatersPerTeam</TAG><VALUE>2</VALUE></EVENT_SETTING>
<EVENT_SETTING><ID>2</ID><EVENT>31</EVENT><TAG>nPrelims</TAG><VALUE>2</VALUE></EVENT_SETTING>
<TIMESLOT><ID>1</ID><NAME>Round 1</NAME></TIMESLOT>
<TIMESLOT><ID>2</ID><NAME>Round 2</NAME></TIMESLOT>
<TIMESLOT><ID>3</ID><NAME>Final</NAME></TIMESLOT>
<ROUND><ID>101</ID><EVENT>31</EVENT><TIMESLOT>1</TIMESLOT><TB_SET>5</TB_SET><RD_NAME>1</RD_NAME><LABEL>R1</LABEL><FLIGHTING>0</FLIGHTING><JUDGESPERPANEL>1</JUDGESPERPANEL><JUDGEPLACESCHEME>AssignedRating</JUDGEPLACESCHEME><PAIRINGSCHEME>Preset</PAIRINGSCHEME></ROUND>
<ROUND><ID>102</ID><EVENT>31</EVENT><TIMESLOT>2</TIMESLOT><TB_SET>5</TB_SET><RD_NAME>2</RD_NAME><LABEL>R2</LABEL><FLIGHTING>0</FLIGHTING><JUDGESPERPANEL>1</JUDGESPERPANEL><JUDGEPLACESCHEME>AssignedRating</JUDGEPLACESCHEME><PAIRINGSCHEME>HighLow</PAIRINGSCHEME></ROUND>
<ROUND><ID>103</ID><EVENT>31</EVENT><TIMESLOT>3</TIMESLOT><TB_SET>5</TB_SET><RD_NAME>16</RD_NAME><LABEL>Final</LABEL><FLIGHTING>0</FLIGHTING><JUDGESPERPANEL>3</JUDGESPERPANEL><JUDGEPLACESCHEME>AssignedRating</JUDGEPLACESCHEME><PAIRINGSCHEME>Elim</PAIRINGSCHEME></ROUND>
<SCORE_SETTING><ID>1</ID><TB_SET>5</TB_SET><SCORE>2</SCORE><MAX>30</MAX><MIN>0</MIN><DUPES>true</DUPES><DECIMALINCREMENTS>0.5</DECIMALINCREMENTS></SCORE_SETTING>
<TIEBREAK_SET><ID>5</ID><NAME>Team</NAME></TIEBREAK_SET>
<TIEBREAK_SET><ID>6</ID><NAME>Speaker</NAME></TIEBREAK_SET>
<TIEBREAK><ID>1</ID><SortOrder>1</SortOrder><SCOREID>1</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false</FOROPPONENT><Y>0</Y><TAG>Wins</TAG><TB_SET>5</TB_SET></TIEBREAK>
<TIEBREAK><ID>2</ID><SortOrder>2</SortOrder><SCOREID>2</SCOREID><X>0</X><DROPS>1</DROPS><FOROPPONENT>false</FOROPPONENT><Y>0</Y><TAG>Points</TAG><TB_SET>5</TB_SET></TIEBREAK>
<TIEBREAK><ID>3</ID><SortOrder>1</SortOrder><SCOREID>2</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false</FOROPPONENT><Y>0</Y><TAG>Points</TAG><TB_SET>6</TB_SET></TIEBREAK>
<TIEBREAK><ID>4</ID><SortOrder>2</SortOrder><SCOREID>3</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false</FOROPPONENT><Y>0</Y><TAG>Ranks</TAG><TB_SET>6</TB_SET></TIEBREAK>
<TIEBREAK><ID>5</ID><SortOrder>3</SortOrder><SCOREID>3</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false</FOROPPONENT><Y>0</Y><TAG>Ranks</TAG><TB_SET>5</TB_SET></TIEBREAK>
<SCHOOL><ID>501</ID><CODE>LV</CODE><REGION>3</REGION><SCHOOLNAME>Lakeside &amp; Vale High School Long Name</SCHOOLNAME></SCHOOL>
<SCHOOL><ID>502</ID><CODE>HP</CODE><REGION>4</REGION><SCHOOLNAME>Hill Prep</SCHOOLNAME></SCHOOL>
<ENTRY><ID>9001</ID><SCHOOL>501</SCHOOL><EVENT>31</EVENT><RATING>12</RATING><CODE>Lakeside AB</CODE><FULLNAME>Lakeside Avery Bell</FULLNAME><DROPPED>false</DROPPED><TUBDISABILITY>true</TUBDISABILITY></ENTRY>
<ENTRY><ID>9002</ID><SCHOOL>502</SCHOOL><EVENT>31</EVENT><RATING>0</RATING><CODE>Hill CD</CODE><FULLNAME>Hill Cole Dunn</FULLNAME><DROPPED>true</DROPPED><TUBDISABILITY>false</TUBDISABILITY></ENTRY>
<ENTRY><ID>9003</ID><SCHOOL>502</SCHOOL><EVENT>35</EVENT><RATING>0</RATING><CODE>Hill EF</CODE><FULLNAME>Hill Eng Fox</FULLNAME><DROPPED>false</DROPPED><TUBDISABILITY>false</TUBDISABILITY></ENTRY>
<ENTRY_STUDENT><ID>7001</ID><DOWNLOADRECORD>44</DOWNLOADRECORD><SCHOOL>501</SCHOOL><ENTRY>9001</ENTRY><FIRST>Ann</FIRST><LAST>Avery</LAST></ENTRY_STUDENT>
<ENTRY_STUDENT><ID>7002</ID><DOWNLOADRECORD>45</DOWNLOADRECORD><SCHOOL>501</SCHOOL><ENTRY>9001</ENTRY><FIRST>Ben</FIRST><LAST>Bell</LAST></ENTRY_STUDENT>
<ENTRY_STUDENT><ID>7003</ID><DOWNLOADRECORD>46</DOWNLOADRECORD><SCHOOL>502</SCHOOL><ENTRY>9002</ENTRY><FIRST>Cy</FIRST><LAST>Cole</LAST></ENTRY_STUDENT>
<ENTRY_STUDENT><ID>7004</ID><DOWNLOADRECORD>47</DOWNLOADRECORD><SCHOOL>502</SCHOOL><ENTRY>9002</ENTRY><FIRST>Di</FIRST><LAST>Dunn</LAST></ENTRY_STUDENT>
<TEAMBLOCK><ID>1</ID><TEAM1>9001</TEAM1><TEAM2>9003</TEAM2></TEAMBLOCK>
<ROOM><ID>61</ID><BUILDING>2</BUILDING><ROOMNAME> Science 101 </ROOMNAME><QUALITY>1</QUALITY><CAPACITY>30</CAPACITY><INACTIVE>false</INACTIVE><F7></F7><F8></F8><F9></F9><F10></F10><F11></F11><TS1>true</TS1><TS2>false</TS2><TS3>true</TS3><EV1>true</EV1><EV2>false</EV2></ROOM>
<JUDGE><ID>81</ID><DL>0</DL><SCHOOL>502</SCHOOL><FIRST>Jo</FIRST><LAST>Smith</LAST><OBLIGATION>2</OBLIGATION><HIRED>1</HIRED><RATING>3</RATING><STOP>0</STOP><F10></F10><NOTES>Prefers &lt;evidence&gt; &amp; speed</NOTES><F12></F12><F13></F13><TS1>true</TS1><TS2>false</TS2><TS3>true</TS3><EV2>false</EV2></JUDGE>
<JUDGE><ID>82</ID><DL>0</DL><SCHOOL>501</SCHOOL><FIRST>Kim</FIRST><LAST>Lee</LAST><OBLIGATION>1</OBLIGATION><HIRED>0</HIRED><RATING>10</RATING><STOP>0</STOP><F10></F10><NOTES></NOTES></JUDGE>
<JUDGEPREF><ID>1</ID><TEAM>9001</TEAM><JUDGE>81</JUDGE><RATING>1</RATING><PERCENTILE>35</PERCENTILE></JUDGEPREF>
<JUDGEPREF><ID>2</ID><TEAM>9002</TEAM><JUDGE>82</JUDGE><RATING>1</RATING><PERCENTILE>86</PERCENTILE></JUDGEPREF>
<JUDGEPREF><ID>3</ID><TEAM>9003</TEAM><JUDGE>81</JUDGE><RATING>0</RATING><PERCENTILE>50</PERCENTILE></JUDGEPREF>
<PANEL><ID>301</ID><ROUND>101</ROUND><ROOM>61</ROOM></PANEL>
<PANEL><ID>302</ID><ROUND>102</ROUND><ROOM>-99</ROOM></PANEL>
<PANEL><ID>303</ID><ROUND>103</ROUND><ROOM>61</ROOM></PANEL>
<BALLOT><ID>401</ID><JUDGE>81</JUDGE><PANEL>301</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>
<BALLOT><ID>402</ID><JUDGE>81</JUDGE><PANEL>301</PANEL><ENTRY>9002</ENTRY><SIDE>2</SIDE></BALLOT>
<BALLOT><ID>403</ID><JUDGE>-1</JUDGE><PANEL>302</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>
<BALLOT><ID>404</ID><JUDGE>81</JUDGE><PANEL>303</PANEL><ENTRY>9002</ENTRY><SIDE>2</SIDE></BALLOT>
<BALLOT><ID>405</ID><JUDGE>81</JUDGE><PANEL>303</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>
<BALLOT><ID>406</ID><JUDGE>82</JUDGE><PANEL>303</PANEL><ENTRY>9002</ENTRY><SIDE>2</SIDE></BALLOT>
<BALLOT><ID>407</ID><JUDGE>82</JUDGE><PANEL>303</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>
<BALLOT_SCORE><ID>1</ID><BALLOT>401</BALLOT><RECIPIENT>9001</RECIPIENT><SCORE_ID>1</SCORE_ID><SCORE>1</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>2</ID><BALLOT>402</BALLOT><RECIPIENT>9002</RECIPIENT><SCORE_ID>1</SCORE_ID><SCORE>0</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>3</ID><BALLOT>401</BALLOT><RECIPIENT>7001</RECIPIENT><SCORE_ID>2</SCORE_ID><SCORE>28.5</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>4</ID><BALLOT>401</BALLOT><RECIPIENT>7001</RECIPIENT><SCORE_ID>3</SCORE_ID><SCORE>2</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>5</ID><BALLOT>401</BALLOT><RECIPIENT>7002</RECIPIENT><SCORE_ID>2</SCORE_ID><SCORE>29</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>6</ID><BALLOT>401</BALLOT><RECIPIENT>7002</RECIPIENT><SCORE_ID>3</SCORE_ID><SCORE>1</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>7</ID><BALLOT>402</BALLOT><RECIPIENT>7003</RECIPIENT><SCORE_ID>2</SCORE_ID><SCORE>27</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>8</ID><BALLOT>402</BALLOT><RECIPIENT>7003</RECIPIENT><SCORE_ID>3</SCORE_ID><SCORE>4</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>9</ID><BALLOT>402</BALLOT><RECIPIENT>7004</RECIPIENT><SCORE_ID>2</SCORE_ID><SCORE>27.5</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>10</ID><BALLOT>402</BALLOT><RECIPIENT>7004</RECIPIENT><SCORE_ID>3</SCORE_ID><SCORE>3</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>11</ID><BALLOT>403</BALLOT><RECIPIENT>9001</RECIPIENT><SCORE_ID>1</SCORE_ID><SCORE>1</SCORE></BALLOT_SCORE>
<BALLOT_SCORE><ID>12</ID><BALLOT>404</BALLOT><RECIPIENT>9002</RECIPIENT><SCORE_ID>1</SCORE_ID><SCORE>1</SCORE></BALLOT_SCORE>
<ELIMSEED><ID>1</ID><EVENT>31</EVENT><ROUND>103</ROUND><ENTRY>9002</ENTRY><SEED>1</SEED></ELIMSEED>
)";
}

// The rows inside the document frame.
inline std::string XmlDocument(const std::string& rows) {
  // The rows are inserted unchanged, so they must already be escaped and end with their own line
  // break if one is wanted. Nothing may come before the declaration, since XML allows it only at
  // the very start. Empty rows give a root element holding just a line break.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TOURNAMENTRESULTS>\r\n" + rows + "</TOURNAMENTRESULTS>\r\n";
}

inline std::string XmlSiteFile() { return XmlDocument(XmlSiteRows()); }

// The document with the fields of every row of `table` in another order:
// those named in `first` first, in that order, then the others as they
// were; all of them reversed when `first` is empty. (A row is the table's
// element whose first child follows its start tag; its fields are written
// on one line.)
inline std::string WithFieldOrder(const std::string& doc, const std::string& table,
                                  const std::vector<std::string>& first = {}) {
  // The closing bracket is part of the search text, so asking for EVENT does not also match
  // EVENT_SETTING or EVENTNAME.
  const std::string open = "<" + table + ">", close = "</" + table + ">";
  // The back-reference makes the end tag carry the same name as the start tag. The text part may
  // be empty or contain entities such as &amp;, but no further tag. Being static, the pattern is
  // compiled once and reused by later calls.
  static const std::regex field(R"(<([A-Za-z_0-9]+)>([^<]*)</\1>)");
  std::string out;
  // Everything in doc before this position has already been handled and written to out; both
  // branches of the loop must advance it, or the same tag would be found again.
  std::size_t at = 0;
  for (std::size_t start = doc.find(open); start != std::string::npos; start = doc.find(open, at)) {
    const std::size_t body = start + open.size();
    // Table names also occur as field names, so the text after the tag decides. In an ENTRY row,
    // <EVENT>31</EVENT> continues with a digit and is a field; <EVENT><ID>31</ID> continues with a
    // start tag and is a row. An empty field continues directly with an end tag, which the last
    // test excludes.
    const std::size_t next = doc.find_first_not_of(" \r\n\t", body);
    if (next == std::string::npos || doc.compare(next, 1, "<") != 0 || doc.compare(next, 2, "</") == 0) {
      out += doc.substr(at, body - at);  // a field of that name, not a row
      at = body;
      continue;
    }
    // Takes the first matching end tag, so a row must be closed and must not contain a field named
    // like its own table.
    const std::size_t end = doc.find(close, body);
    std::vector<std::pair<std::string, std::string>> fields;
    // Kept in a named variable because the regex iterators point into this string while the loop
    // runs.
    const std::string inner = doc.substr(body, end - body);
    // Stores the field name for comparison next to the whole element for output. Whatever lies
    // between the matches, such as spaces, is not carried over.
    for (std::sregex_iterator it(inner.begin(), inner.end(), field), stop; it != stop; ++it)
      fields.emplace_back((*it)[1].str(), (*it)[0].str());
    std::vector<std::pair<std::string, std::string>> ordered;
    // A TEAMBLOCK row with ID, TEAM1, TEAM2 becomes TEAM2, TEAM1, ID.
    if (first.empty()) ordered.assign(fields.rbegin(), fields.rend());
    // With TEAM2 and ID requested, the same row becomes TEAM2, ID, TEAM1. A requested name the row
    // lacks adds nothing, and one listed twice would write its field twice.
    for (const std::string& name : first)
      for (const auto& f : fields)
        if (f.first == name) ordered.push_back(f);
    // The emptiness check matters: without it, no field would count as named and the reversed list
    // would get all of them a second time.
    for (const auto& f : fields)
      if (!first.empty() && std::find(first.begin(), first.end(), f.first) == first.end()) ordered.push_back(f);
    // First copies the untouched text since the previous match, including other tables' rows, then
    // starts the rebuilt row.
    out += doc.substr(at, start - at) + open;
    for (const auto& f : ordered) out += f.second;
    out += close;
    at = end + close.size();
  }
  // Adds the remainder after the last match; if the table never occurs, this is the whole document
  // unchanged.
  return out + doc.substr(at);
}

}  // namespace kalv::test
