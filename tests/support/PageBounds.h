#pragma once
// Whether a recorded printout stays on its pages: every text, line and box
// ends above the bottom of the printable area of the page it is on, and
// every text lies within the printable width.

#include <string>
#include <vector>

#include "data/print/RecordingBackend.h"

namespace kalv::test {

// What runs past the bottom of its page, described one item a line (empty
// when everything is on its page).
std::vector<std::string> PastTheBottom(const PrintRecord& record);

// What runs past the left or right edge of the printable area, one text a
// line (empty when every text lies within the width of its page).
std::vector<std::string> PastTheSides(const PrintRecord& record);

}  // namespace kalv::test
