#pragma once
// The instructions for registering a downloaded entry database as a data
// source named Debate: the texts of the instruction screen and its printout.

#include <array>
#include <string>

namespace kalv {

class Printer;

inline constexpr const char* kDatalinkCaption = "Instructions for Creating a Datalink on Your Computer";

// The nine instruction labels, in order.
const std::array<std::string, 9>& DatalinkInstructionTexts();

// Prints the screen's caption and its labels, in order, one page.
void PrintDatalinkInstructions(Printer& p);

}  // namespace kalv
