#include "XServer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace kalv::test {
namespace {

// The program's own connection to the X server: a request sent on it comes
// after everything the toolkit asked before.
xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t XRoot(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// A server reply, freed with the C library as the X library allocates it.
template <class T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
XReply<T> Own(T* reply) {
  return XReply<T>(reply, &std::free);
}

xcb_atom_t XAtom(xcb_connection_t* c, const char* name) {
  static std::map<std::string, xcb_atom_t> atoms;
  auto it = atoms.find(name);
  if (it != atoms.end()) return it->second;
  auto reply = Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr));
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  atoms[name] = atom;
  return atom;
}

// A property of 32-bit values (atoms, windows, numbers).
std::vector<uint32_t> XProperty(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type) {
  auto reply = Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, XAtom(c, name), type, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<uint32_t>(v, v + xcb_get_property_value_length(reply.get()) / 4);
}

// The window's rectangle in desktop coordinates, with its X border or without.
std::optional<QRect> XRect(xcb_connection_t* c, xcb_window_t w, bool withBorder) {
  auto g = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
  if (!g) return std::nullopt;
  auto at = Own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, XRoot(c), 0, 0), nullptr));
  if (!at) return std::nullopt;
  const int border = withBorder ? g->border_width : 0;
  return QRect(at->dst_x - border, at->dst_y - border, g->width + 2 * border, g->height + 2 * border);
}

// The window's ancestor that is a child of the desktop: the window manager's
// frame, or the window itself when it has none.
xcb_window_t XFrameOf(xcb_connection_t* c, xcb_window_t w) {
  const xcb_window_t root = XRoot(c);
  for (;;) {
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE) return w;
    w = tree->parent;
  }
}

}  // namespace

std::optional<XWindowState> XWindowOf(const QWidget* window) {
  xcb_connection_t* c = XConnection();
  const auto w = static_cast<xcb_window_t>(window ? window->internalWinId() : 0);
  if (!c || !w) return std::nullopt;
  const std::optional<QRect> client = XRect(c, w, false);
  const std::optional<QRect> frame = XRect(c, XFrameOf(c, w), true);
  if (!client || !frame) return std::nullopt;
  XWindowState x;
  x.client = *client;
  x.frame = *frame;
  bool vertical = false, horizontal = false;
  for (uint32_t a : XProperty(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM)) {
    vertical = vertical || a == XAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    horizontal = horizontal || a == XAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
  }
  x.maximized = vertical && horizontal;
  return x;
}

WId XActiveWindow() {
  xcb_connection_t* c = XConnection();
  if (!c) return 0;
  const std::vector<uint32_t> v = XProperty(c, XRoot(c), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
  return v.empty() ? 0 : v.front();
}

WId XFocusWindow() {
  xcb_connection_t* c = XConnection();
  if (!c) return 0;
  auto reply = Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return reply ? reply->focus : 0;
}

namespace {

// A window of the program never shown, to which the requests below refer.
xcb_window_t XProbe(xcb_connection_t* c) {
  static xcb_window_t probe = 0;
  if (!probe) {
    probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, XRoot(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
  }
  return probe;
}

void XSendMessage(xcb_connection_t* c, xcb_window_t to, xcb_window_t about, const char* type, uint32_t value,
                  uint32_t mask) {
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = about;
  m.type = XAtom(c, type);
  m.data.data32[0] = value;
  xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&m));
  xcb_flush(c);
}

// Notes the marks the program sends itself as the toolkit handles them, in
// the order the X server sent its events.
class MarkSeen : public QAbstractNativeEventFilter {
 public:
  uint32_t last = 0;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* m = static_cast<const xcb_client_message_event_t*>(message);
    xcb_connection_t* c = XConnection();
    if (!c || m->window != XProbe(c) || m->type != XAtom(c, "KALV_TEST_MARK")) return false;
    last = m->data.data32[0];
    return true;
  }
};

}  // namespace

bool XCaughtUp(int timeoutMs) {
  xcb_connection_t* c = XConnection();
  if (!c) return false;
  QDeadlineTimer deadline(timeoutMs);
  const xcb_window_t probe = XProbe(c);
  // The window manager is asked the frame it would give the probe. It
  // answers by setting the probe's _NET_FRAME_EXTENTS once it has handled
  // every event the program's earlier requests caused, and after the
  // requests it made itself in answer to them.
  const xcb_atom_t extents = XAtom(c, "_NET_FRAME_EXTENTS");
  xcb_delete_property(c, probe, extents);
  XSendMessage(c, XRoot(c), probe, "_NET_REQUEST_FRAME_EXTENTS", 0,
               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
  if (!QTest::qWaitFor([&] { return !XProperty(c, probe, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty(); },
                       static_cast<int>(deadline.remainingTime())))
    return false;
  // Then a mark the server sends back to the program behind every event of
  // those: once the toolkit meets it, it has met all of them.
  static MarkSeen* seen = nullptr;
  if (!seen) {
    seen = new MarkSeen;
    QCoreApplication::instance()->installNativeEventFilter(seen);
  }
  static uint32_t mark = 0;
  const uint32_t sent = ++mark;
  XSendMessage(c, probe, probe, "KALV_TEST_MARK", sent, XCB_EVENT_MASK_NO_EVENT);
  if (!QTest::qWaitFor([&] { return seen->last == sent; }, static_cast<int>(deadline.remainingTime()))) return false;
  // What the toolkit made of those events is handled in the next round.
  QCoreApplication::processEvents();
  return true;
}

std::string Describe(const XWindowState& x) {
  std::ostringstream s;
  s << x.client.width() << "x" << x.client.height() << " at " << x.client.x() << "," << x.client.y() << " in a frame "
    << x.frame.width() << "x" << x.frame.height() << " at " << x.frame.x() << "," << x.frame.y()
    << (x.maximized ? ", maximized" : ", not maximized");
  return s.str();
}

}  // namespace kalv::test
