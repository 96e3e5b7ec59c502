#pragma once
// The results fixture with a screen opened as the menu opens it, for the
// results screens driven offscreen.

#include "ResultsFixture.h"
#include "ScreenFixture.h"
#include "data/print/PrinterSource.h"
#include "data/screens/Screen.h"

namespace kalv::test {

using ResultsScreenFixture = ScreenFixture<ResultsFixture>;

}  // namespace kalv::test
