#pragma once
// The topics of the help screen, chosen by CallerCode: a title, eight
// paragraphs (an unused one is empty) and the screen that the help screen's
// Return re-opens.

#include <array>
#include <string>

namespace kalv {

struct HelpTopic {
  int code;
  const char* title;  // empty: the title label keeps its caption
  std::array<const char*, 8> paragraphs;
  const char* returnScreen;
};

// The topic of a CallerCode, or nullptr for a value with no topic.
const HelpTopic* helpTopic(int callerCode);
// The screen the help screen's Return re-opens; empty when there is none.
std::string helpReturnScreen(int callerCode);
// The title as shown, in capitals; empty when the topic has none.
std::string helpTitle(int callerCode);
// Paragraph k (0-7) of the topic; empty when there is none.
std::string helpParagraph(int callerCode, int k);

}  // namespace kalv
