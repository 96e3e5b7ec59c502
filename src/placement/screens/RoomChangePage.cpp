/*
 * Builds the controls the room change screens have in common and returns pointers to them; the
 * labels, the lists and the typed number are left for the calling screen to fill and read. The
 * returned pointers are good only while `body` and its child widgets live.
 */
#include "placement/screens/RoomChangePage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"

namespace kalv {

RoomChangePage BuildRoomChangePage(QWidget* body, QObject* keys, const std::function<void(int, int)>& chosen) {
  RoomChangePage pg;
  pg.grid = new QGridLayout(body);
  pg.topLine = Label(body, "labTopLine");
  pg.existingRoom = Label(body, "labExistingRoom");
  pg.roomMessage = Label(body, "labRoomMessage");
  pg.grid->addWidget(pg.topLine, 0, 0, 1, 3);
  pg.grid->addWidget(pg.existingRoom, 1, 0, 1, 2);
  pg.grid->addWidget(pg.roomMessage, 1, 2);

  const OptionFrameParts available = OptionFrame(
      body, nullptr, "Which rooms should be shown -- All rooms or only those available for this round and division?",
      "optAvailable_%1",
      {"Show only available rooms not already in use", "All rooms not in use, regardless of availability"},
      {.column = true, .frameName = "Frame1"});
  pg.available = available.group;
  pg.grid->addWidget(available.frame, 2, 0, 1, 3);

  const char* heads[] = {"Best Access Rooms", "Medium Access Rooms", "Poor Access Rooms"};
  for (int c = 0; c < 3; ++c) {
    auto* head = new QLabel(heads[c], body);
    head->setObjectName(QStringLiteral("Label%1").arg(c + 1));
    pg.grid->addWidget(head, 3, c);
    auto* list = new QListWidget(body);
    list->setObjectName(QStringLiteral("labAccess%1").arg(c + 1));
    list->setMinimumHeight(300);
    pg.columns[static_cast<std::size_t>(c)] = list;
    pg.grid->addWidget(list, 4, c);
    // The function is copied into the connection, so the caller's own copy may go, but whatever it
    // refers to must outlive the lists. Both numbers count from 0: a click on the third room under
    // "Medium Access Rooms" calls chosen(1, 2).
    QObject::connect(list, &QListWidget::itemClicked, body,
                     [chosen, c, list](QListWidgetItem* item) { chosen(c, list->row(item)); });
  }
  pg.roomNum = Box(body, "txtRoomNum");
  pg.roomNum->setMaximumWidth(80);
  // Nothing here acts on a typed number; `keys` must handle the box's events in its own
  // eventFilter.
  pg.roomNum->installEventFilter(keys);
  pg.grid->addWidget(pg.roomNum, 5, 0);
  return pg;
}

}  // namespace kalv
