/*
 * Works out, for a key released in a points or rank box of a panel ballot, where the focus goes
 * next and what text the boxes take. PointsKey and RankKey choose the rules by form (three
 * speakers, tenths or whole points) and return a KeyMove; they change no box themselves, so the
 * caller has to apply the move. Both depend on the EntryRules that PanelEntryRules derives from
 * the division's settings, and the limit messages are worked out from the same rules. Nothing is
 * remembered between calls.
 */
#include "ballots/PanelKeys.h"

#include <algorithm>

#include "ballots/BallotRules.h"
#include "data/Codec.h"
#include "data/Settings.h"

namespace kalv {

namespace {

KeyMove MoveTo(Focus f, int index) {
  KeyMove m;
  m.to = f;
  m.index = index;
  return m;
}

bool IsDigit(const std::string& typed) { return typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9'; }

// The next stop after a box in a three-speaker judge's ballot order:
// speakers, reply, speakers, reply, decision.
KeyMove NextInOrder(const PanelForm& f, int box) {
  const BoxSeat seat = SeatOfBox(f, box);
  const int b = BlockStart(f, seat.slot);
  // Speaker 0 marks a reply. With b as the judge's first box, the stops are b, b + 1, b + 2, first
  // reply, b + 3, b + 4, b + 5, second reply, decision.
  if (seat.speaker == 0) return seat.side == 0 ? MoveTo(Focus::Points, b + 3) : MoveTo(Focus::Decision, seat.slot - 1);
  if (box == b + 2) return MoveTo(Focus::Points, FirstReplyBox(seat.slot));
  if (box == b + 5) return MoveTo(Focus::Points, SecondReplyBox(seat.slot));
  return MoveTo(Focus::Points, box + 1);
}

// Enter in a points box of a three-speaker screen.
KeyMove ThreeSpeakerEnter(const EntryRules& r, int box) {
  const PanelForm& f = r.form;
  const BoxSeat seat = SeatOfBox(f, box);
  if (f.format == 'K') return NextInOrder(f, box);
  if (seat.speaker == 0) {
    // Without ranks, Enter leaves the focus in the reply box.
    if (!r.ranks) return {};
    return seat.side == 0 ? MoveTo(Focus::Points, BlockStart(f, seat.slot) + 3)
                          : MoveTo(Focus::Decision, seat.slot - 1);
  }
  // The rank box has the same index as the points box; RankKey then carries the focus on to the
  // next speaker.
  if (r.ranks) return MoveTo(Focus::Rank, box);
  if (box == BlockStart(f, seat.slot) + 5) return MoveTo(Focus::Decision, seat.slot - 1);
  return MoveTo(Focus::Points, box + 1);
}

// The next box of a two-speaker judge's row: points i + 1, or the decision after the fourth.
KeyMove NextOfRow(int box) { return box % 4 == 3 ? MoveTo(Focus::Decision, box / 4) : MoveTo(Focus::Points, box + 1); }

KeyMove WholePointsTwoSpeakers(const EntryRules& r, int box, const std::string& raw, const std::string& typed,
                               bool enter, bool enterMoves) {
  // Box 6, for example, gives b = 4, p = 3, c = 6 and slot = 2, so its decision box has index 1.
  // One-person teams use b and c only.
  const int b = box / 4 * 4, p = box - b + 1, c = b + 2, slot = box / 4 + 1;
  if (r.ncfl && r.ranks) {
    if (enter && enterMoves && r.onePerson) return MoveTo(Focus::Rank, box);
    return {};
  }
  KeyMove m;
  if (enter && enterMoves) {
    if (r.onePerson) m = p == 1 ? MoveTo(Focus::Points, c) : MoveTo(Focus::Decision, slot - 1);
    else if (r.ranks) m = MoveTo(Focus::Rank, box);
    else m = NextOfRow(box);
  }
  const std::string text = Trim(raw);
  const std::size_t len = text.size();
  auto afterSpeaker = [&] { return p == 1 ? MoveTo(Focus::Points, c) : MoveTo(Focus::Decision, slot - 1); };
  if (len == 3 && typed == "." && r.onePerson) {
    KeyMove h = afterSpeaker();
    h.text = HalfPoint(text);
    return h;
  }
  // The text tests below look at the whole box, so without this a released arrow or Shift could
  // expand text that was already there.
  if (!IsDigit(typed)) return m;
  // "281" becomes points "28" and rank "1". A third digit 5 is left out because it may start a
  // half point.
  if (len == 3 && typed != "5" && !r.onePerson && r.ranks) {
    KeyMove k = NextOfRow(box);
    k.text = text.substr(0, 2);
    k.rankText = text.substr(2, 1);
    return k;
  }
  if (len == 3 && typed == "5") {
    if (r.onePerson) {
      KeyMove h = afterSpeaker();
      h.text = HalfPoint(text);
      return h;
    }
    if (!r.ranks) {
      KeyMove h = NextOfRow(box);
      h.text = HalfPoint(text);
      return h;
    }
    // With ranks, "285" waits for one more digit: "2852" is then split below into a half point and
    // rank "2".
    return m;
  }
  if (len == 4) {
    // Four digits fill both teams: "2827" puts "28" in the first box and "27" in the third,
    // whichever of the two it was typed in.
    if (r.onePerson && text[2] != '5') {
      KeyMove k = MoveTo(Focus::Decision, slot - 1);
      k.text = box == b ? text.substr(0, 2) : text.substr(2, 2);
      k.otherBox = box == b ? c : b;
      k.otherText = box == b ? text.substr(2, 2) : text.substr(0, 2);
      return k;
    }
    if (!r.onePerson && r.ranks && text[2] == '5') {
      KeyMove k = NextOfRow(box);
      k.text = HalfPoint(text);
      k.rankText = text.substr(3, 1);
      return k;
    }
  }
  return m;
}

KeyMove TenthsTwoSpeakers(const EntryRules& r, int box, const std::string& text, bool enter, bool enterMoves,
                          bool typedSinceFocus) {
  auto onward = [&] { return r.ranks ? MoveTo(Focus::Rank, box) : NextOfRow(box); };
  if (enter) return enterMoves ? onward() : KeyMove{};
  // Two digits convert only once typed: a stored "28" stays as it is when
  // an arrow, Shift or Tab is released in its box.
  if (r.twoDigit && text.size() == 2) {
    if (!typedSinceFocus) return {};
    const std::string converted = TwoDigitPoints(text);
    KeyMove m = converted.empty() ? KeyMove{} : onward();
    // An unconvertible entry gives an empty text with the focus staying, so the box is to be
    // emptied rather than left alone.
    m.text = converted;
    return m;
  }
  if (!r.twoDigit && text.size() == 4) return onward();
  return {};
}

KeyMove ContinuousK(const EntryRules& r, int box, const std::string& text) {
  const PanelForm& f = r.form;
  if (text.size() != 3) return {};
  const std::string head = text.substr(0, 2), third = text.substr(2, 1);
  KeyMove next = NextInOrder(f, box);
  const BoxSeat seat = SeatOfBox(f, box);
  // A speaker's 100 stays whole where the maximum allows it.
  if (text == "100" && seat.speaker != 0 && PanelBoxLimits(r).points >= 100) return next;
  if (third == ".") {
    next.text = head + ".5";
    return next;
  }
  // The third character belongs to the next stop: "283" leaves "28" here and carries "3" into the
  // next points box.
  next.text = head;
  if (next.to == Focus::Points) {
    next.carry = third;
    return next;
  }
  // After the last reply the next stop is the decision, so the third character names the winner;
  // other characters decide nothing and are dropped.
  if (third == "a" || third == "1") next.decide = 1;
  if (third == "n" || third == "3") next.decide = 2;
  return next;
}

}  // namespace

KeyMove PointsKey(const EntryRules& r, int box, const std::string& text, const std::string& typed, bool enter,
                  bool enterMoves, bool typedSinceFocus) {
  if (r.form.threeSpeakers) {
    if (enter) return enterMoves ? ThreeSpeakerEnter(r, box) : KeyMove{};
    // Requiring a typed character keeps a stored three-character value from being split when a key
    // is merely released in its box.
    if (!r.form.tenths && r.form.format == 'K' && typedSinceFocus) return ContinuousK(r, box, text);
    return {};
  }
  if (r.form.tenths) return TenthsTwoSpeakers(r, box, text, enter, enterMoves, typedSinceFocus);
  return WholePointsTwoSpeakers(r, box, text, typed, enter, enterMoves);
}

KeyMove RankKey(const EntryRules& r, int box, const std::string& typed, bool enter, bool enterMoves) {
  const PanelForm& f = r.form;
  if (f.threeSpeakers) {
    if (enter && !enterMoves) return {};
    const BoxSeat seat = SeatOfBox(f, box);
    const int b = BlockStart(f, seat.slot);
    // Format K visits a reply after each side's third speaker; the other formats run straight
    // through to the decision.
    if (f.format == 'K' && box == b + 2) return MoveTo(Focus::Points, FirstReplyBox(seat.slot));
    if (f.format == 'K' && box == b + 5) return MoveTo(Focus::Points, SecondReplyBox(seat.slot));
    if (f.format != 'K' && box == b + 5) return MoveTo(Focus::Decision, seat.slot - 1);
    return MoveTo(Focus::Points, box + 1);
  }
  if (!((enter && enterMoves) || IsDigit(typed))) return {};
  const int p = box % 4 + 1;
  if (r.ncfl && r.onePerson) return p == 1 ? MoveTo(Focus::Points, box + 2) : MoveTo(Focus::Decision, box / 4);
  return NextOfRow(box);
}

BoxLimits PanelBoxLimits(const EntryRules& r) { return BallotBoxLimits(r.maxPoints, r.form.threeSpeakers, r.ncfl); }

BoxLimits PanelBoxLimits(const Tournament& t, const PanelForm& f, int aff) {
  const bool ncfl = TournamentFormat(t) == '3';
  // The two false arguments for ranks and two-digit entry do not matter here, since the limits use
  // only the maximum points, the form and ncfl.
  return PanelBoxLimits(PanelEntryRules(t, f, PanelDivision(t, aff), false, ncfl, false));
}

std::string PointsLimitMessage(const EntryRules& r, int box, const std::string& text) {
  // SeatOfBox is asked only on three-speaker forms, the ones with reply boxes; true selects the
  // reply limit.
  return PanelBoxLimits(r).pointsRefusal(text, r.form.threeSpeakers && SeatOfBox(r.form, box).speaker == 0);
}

std::string RankLimitMessage(const EntryRules& r, const std::string& text) {
  return PanelBoxLimits(r).rankRefusal(text);
}

EntryRules PanelEntryRules(const Tournament& t, const PanelForm& f, int division, bool ranksDivision1, bool ncfl,
                           bool twoDigit) {
  // Division 0, a team without one, becomes 1, and numbers above kMaxDivision become the last, so
  // the settings are read within range.
  const int d = std::clamp(division, 1, kMaxDivision);
  EntryRules r;
  r.form = f;
  r.onePerson = t.DivisionSettings(d, 3) == 1;
  // The condition covers both tests: only tenths with two speakers takes the screen's value; the
  // rest read setting 4, where 0 means ranks are recorded.
  r.ranks = f.tenths && !f.threeSpeakers ? ranksDivision1 : t.DivisionSettings(d, 4) == 0;
  r.ncfl = ncfl;
  r.maxPoints = t.DivisionSettings(d, 5);
  r.twoDigit = twoDigit;
  return r;
}

}  // namespace kalv
