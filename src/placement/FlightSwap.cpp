#include "placement/FlightSwap.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "placement/PlacementCommon.h"

namespace kalv::displays {

namespace {
constexpr int kFlightColumn = 514;  // rounds 1-9 in columns 514-522
constexpr int kTailColumn = 541;    // columns 541-550 are blank

std::string FlightLetter(int flight) { return flight == 2 ? "B" : "A"; }

// The text that refuses new flights (debate, flight) that would change a
// debate whose ballot is entered: its own flight, or a judge of it given
// another debate of that flight. It names that debate; "" when the flights
// leave every such debate as it is.
std::string EnteredFlightRefusal(const Tournament& t, int r, const std::vector<std::pair<int, int>>& flights) {
  const char* const unchanged = "  The flights have not been changed.";
  for (const auto& [x, f] : flights)
    if (DebateEntered(t, r, x) && t.DebateFlight(x, r) != f)
      return "The ballot of " + placement::DebateNames(t, r, x) + " has been entered: it keeps its flight." + unchanged;
  const std::vector<std::vector<int>> held = placement::DebatesOfJudges(t, r);
  for (const auto& [x, f] : flights) {
    if (t.DebateFlight(x, r) == f) continue;
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t.BallotJudge(x, r, s);
      if (j < 1 || j > kMaxEntity) continue;
      for (int y : held[static_cast<std::size_t>(j)])
        if (y != x && DebateEntered(t, r, y) && t.DebateFlight(y, r) == f)
          return "Judge " + Trim(t.JudgeName[j]) + " hears " + placement::DebateNames(t, r, y) + " in flight " +
                 FlightLetter(f) + ", and its ballot has been entered: he cannot hear another debate in that flight." +
                 unchanged;
    }
  }
  return "";
}

// The text that refuses a turn of the flights no flights keep apart: it
// names the debate the chain of judges and rooms could not give a flight.
std::string ChainRefusal(const Tournament& t, int r, int inTheWay) {
  const char* const unchanged = "  The flights have not been changed.";
  if (!IsEntity(inTheWay))
    return std::string("No flights keep every judge and every room to one debate a flight.") + unchanged;
  const std::string debate = placement::DebateNames(t, r, inTheWay);
  if (!IsFlighted(t, t.TeamDivision[inTheWay]))
    return debate +
           ", of a division that is not flighted, shares a judge or a room with a debate of a flighted one: "
           "no flights keep them apart." +
           unchanged;
  return debate +
         " shares a judge or a room with a debate of each flight: no flights keep every judge and every room to one "
         "debate a flight." +
         unchanged;
}

// Whether the debates of `flights` (first-listed teams, each with the
// flight it takes), changed alone, leave each of their judges and rooms one
// debate a flight: every other debate that shares a judge or a room with
// one of them holds a flight of its own (FlightFreeInRoom), as in a room of
// the triple flight, whose judge hears three debates.
bool AloneKeepApart(const Tournament& t, int r, const std::vector<std::pair<int, int>>& flights) {
  const auto flightOf = [&](int y) {
    for (const auto& [x, f] : flights)
      if (x == y) return f;
    return placement::RoomFlightOf(t, r, y);
  };
  for (const auto& [x, f] : flights) {
    if (!IsFlighted(t, t.TeamDivision[x])) return false;
    std::vector<int> held;
    for (int y = 1; y <= LastTeam(t); ++y)
      if (y != x && t.DebateSide(y, r) == 1 && (placement::ShareJudge(t, r, x, y) || placement::ShareRoom(t, r, x, y)))
        held.push_back(flightOf(y));
    if (!placement::FlightFreeInRoom(held, f)) return false;
  }
  return true;
}
}  // namespace

void SaveFlight(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return;
  const RecordFile file = openData(t, kPResultFile);
  std::string rec = Left(file.read(team), kPResultFile.length);
  for (int r = 1; r <= kMaxRound; ++r) {
    const std::string code = Str(t.DebateFlight(team, r));
    rec[static_cast<std::size_t>(kFlightColumn - 2 + r)] = code.back();
  }
  rec.replace(static_cast<std::size_t>(kTailColumn - 1), std::string::npos,
              Spaces(kPResultFile.length - kTailColumn + 1));
  file.write(team, rec);
}

int SwapFlights(Tournament& t, int a, int r, const std::string& caption, std::string* refused) {
  if (a < 1 || a > kMaxEntity) return 0;
  const std::string letter = UCase(Trim(caption));
  const int j = t.BallotJudge(a, r, 1);
  if (j < 1) return 0;
  const int opp = t.Opponent(a, r);
  int mate = 0;
  for (int team = 1; team <= t.MaxTeam && team <= kMaxEntity && !mate; ++team)
    if (team != a && team != opp && t.BallotJudge(team, r, 1) == j && t.DebateSide(team, r) == 1) mate = team;
  // A debate that shares only a later slot's judge is the other debate too:
  // flipping this one alone would put that judge twice in one flight.
  if (!mate) mate = placement::FlightMate(t, r, a);
  return ExchangeFlights(t, a, mate, r, letter, refused) ? mate : 0;
}

bool ExchangeFlights(Tournament& t, int a, int mate, int r, const std::string& letter, std::string* refused) {
  Int mine, theirs;
  if (letter == "A") {
    mine = 2;
    theirs = 1;
  } else if (letter == "B") {
    mine = 1;
    theirs = 2;
  } else {
    return false;
  }
  // The debates that share judges or rooms with the two take turns along
  // their chain, so that every judge and every room keeps one debate in
  // each flight. Where no such turns exist (a judge or a room of three
  // debates, a debate of an unflighted division in the way) the swap is
  // refused, naming that debate, unless the two changed alone keep them
  // (a judge and a room of the triple flight, with a debate in flight C);
  // in a division that is not flighted, where no flight keeps anything
  // apart, only the two change.
  int inTheWay = 0;
  std::vector<std::pair<int, int>> flights = placement::ChainFlights(t, r, a, mine, {}, &inTheWay);
  if (mate && !flights.empty()) {
    const bool inChain = std::any_of(flights.begin(), flights.end(), [&](const auto& x) { return x.first == mate; });
    const std::vector<std::pair<int, int>> theirsChain =
        inChain ? std::vector<std::pair<int, int>>{} : placement::ChainFlights(t, r, mate, theirs, {}, &inTheWay);
    bool agree = inChain || !theirsChain.empty();
    for (const auto& [x, f] : theirsChain)
      for (const auto& [y, g] : flights) agree = agree && (x != y || f == g);
    if (agree) flights.insert(flights.end(), theirsChain.begin(), theirsChain.end());
    else flights.clear();
  }
  const bool noTurns = flights.empty();
  if (noTurns) {
    flights.push_back({a, mine});
    if (mate) flights.push_back({mate, theirs});
  }
  std::string text = EnteredFlightRefusal(t, r, flights);
  if (text.empty() && noTurns && IsFlighted(t, t.TeamDivision[a]) && !AloneKeepApart(t, r, flights))
    text = ChainRefusal(t, r, inTheWay);
  if (!text.empty()) {
    if (refused) *refused = std::move(text);
    return false;
  }
  SaveOperation save(t);
  for (const auto& [x, f] : flights) {
    const int o = placement::SetDebateFlight(t, r, x, f);
    SaveFlight(t, x);
    if (o) SaveFlight(t, o);
  }
  save.commit();
  return true;
}

}  // namespace kalv::displays
