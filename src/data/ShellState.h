#pragma once
// Module variables of the shell: page headers, side assignment, help.
namespace kalv {
struct ShellState {};
}  // namespace kalv
