#pragma once
// The checks of an entry sent through the XML exchange file: the entry `now`
// of the tournament that uploaded the file against the entry `was` of the
// tournament that wrote it.

#include <gtest/gtest.h>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Tournament.h"

namespace kalv::test {

inline void ExpectEntryCameBack(const Tournament& sent, int was, const Tournament& uploaded, int now) {
  EXPECT_EQ(Trim(uploaded.TeamName[now]), Trim(sent.TeamName[was]));
  EXPECT_EQ(Trim(uploaded.TeamCode[now]), Trim(sent.TeamCode[was]));
  EXPECT_EQ(uploaded.TeamDivision[now], sent.TeamDivision[was]);
  EXPECT_EQ(uploaded.TeamSchool[now], sent.TeamSchool[was]);
  const TeamRecord before = TeamRecord::decode(openData(sent, kTeamFile).read(was));
  const TeamRecord after = TeamRecord::decode(openData(uploaded, kTeamFile).read(now));
  EXPECT_EQ(Trim(after.speaker1), Trim(before.speaker1));
  EXPECT_EQ(Trim(after.speaker2), Trim(before.speaker2));
  // What the upload wrote is what a fresh start-up reads.
  EXPECT_EQ(Trim(after.name), Trim(uploaded.TeamName[now]));
}

}  // namespace kalv::test
