#pragma once
// Module variables of the setup screens.
namespace kalv {
struct SetupState {};
}  // namespace kalv
