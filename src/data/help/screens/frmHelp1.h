#pragma once
// The help screen of the on-screen pairing screen: seven framed paragraphs
// and a button back to the pairing screen, which stays open beneath it.

#include <array>

#include "data/screens/Screen.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kalv {

class frmHelp1 : public KalvScreen {
  Q_OBJECT
 public:
  explicit frmHelp1(Session& s);

  bool unloadsOnDeactivation() const override { return false; }
  // "Return to On-Screen Pairing Screen": closes the help screen and clears
  // ScreenOpen; the pairing screen beneath becomes active again.
  void returnToPairing();

  std::array<QGroupBox*, 7> Frame1{};
  std::array<QLabel*, 7> Label1{};
  QPushButton* Command1 = nullptr;
};

// Heading and text of frame k (0-6).
struct PairingHelpParagraph {
  const char* heading;
  const char* text;
};
extern const std::array<PairingHelpParagraph, 7> kPairingHelp;

}  // namespace kalv
