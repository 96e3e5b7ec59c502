#pragma once
// Module variables of the power matcher and the screens that pair a round by hand.

#include "data/Table.h"

namespace kalv {

struct PairingState {};

}  // namespace kalv
