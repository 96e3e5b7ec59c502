#pragma once
// "Print Screen": an image of a window as it is shown, printed as large as
// the printable page holds, its proportions kept.

namespace kalv {

class KalvScreen;

// Grabs the screen as shown, asks for a printer (the print dialog, or the
// source tests install) and prints the image on one page. False when the
// operator cancelled or the printer could not be opened (which is said).
bool PrintScreenImage(KalvScreen& screen);

}  // namespace kalv
