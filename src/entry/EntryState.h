#pragma once
// Module variables of the entry screens.
namespace kalv {
struct EntryState {};
}  // namespace kalv
