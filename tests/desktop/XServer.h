#pragma once
// What the X server holds of the program's windows, read straight from it:
// where the window manager placed a window and how large it made it,
// whether it maximized it, which window it made active and where the input
// focus is. The toolkit's own view of a window changes as soon as the
// program asks (a resize, a maximize) and follows the window manager's
// answer only later; the desktop tests compare the two before they measure.

#include <QRect>
#include <QWidget>

#include <optional>
#include <string>

namespace kalv::test {

// A top-level window as the X server holds it.
struct XWindowState {
  QRect client;            // the window itself, in desktop coordinates
  QRect frame;             // with the window manager's frame around it
  bool maximized = false;  // the window manager holds it maximized both ways
};

// The state of the window, or none when the server knows no such window.
std::optional<XWindowState> XWindowOf(const QWidget* window);
// The window the window manager names as the active one, and the window
// that has the input focus (0 for none).
WId XActiveWindow();
WId XFocusWindow();
// Waits, at most `timeoutMs`, until the window manager has handled all the
// program asked of the X server before the call (maps, resizes, state
// changes, activations) and the program all the server told it since, the
// window manager's answers included; false on a timeout.
bool XCaughtUp(int timeoutMs);
// The state in words, for a failure message.
std::string Describe(const XWindowState& x);

}  // namespace kalv::test
