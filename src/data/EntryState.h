#pragma once
// Module variables of the entry screens.

#include <cstdint>

namespace kalv {

struct EntryState {
  // The number (record number for schools) from which the next name search
  // of an entry screen starts; the school searches of the contestant and
  // judge screens share it.
  std::int16_t RangeStart = 1;
  // The same for the team and school searches of the judge screen's block panel.
  std::int16_t GroupStart = 1;
  // The building number of the room the room screen shows.
  std::int16_t CurrentBuilding = 0;
};

}  // namespace kalv
