// Keys on a real desktop: the Enter that closes a message box is pressed in
// the box and released over the screen below it. That release must not act
// as a key of the box that has the focus then.

#include "Desktop.h"
#include "data/screens/QtDialogService.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace kalv::test {
namespace {

// The program's message boxes, with the end of the program thrown.
class RealDialogs : public QtDialogService {
 public:
  [[noreturn]] void endProgram() override { throw ProgramEnded(); }
};

// Answers each message box with Enter as the operator does: the key goes
// down in the box (which closes on it) and comes up once the screen below is
// active again. After `limit` boxes it closes them without a key, so that a
// loop ends.
class EnterAnswerer {
 public:
  explicit EnterAnswerer(int limit) : limit_(limit) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  QStringList texts;
  // Whether a box has been answered and the key released since.
  bool answered() const { return !texts.isEmpty() && !releasePending_; }

 private:
  void tick() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->isActiveWindow() && box != answered_) {
      answered_ = box;
      texts << box->text();
      if (texts.size() > limit_) {
        box->done(QMessageBox::Ok);
        return;
      }
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      QTest::keyPress(target, Qt::Key_Return);
      releasePending_ = true;
      return;
    }
    if (releasePending_ && !QApplication::activeModalWidget() && activeScreen()) {
      releasePending_ = false;
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : activeScreen();
      QTest::keyRelease(target, Qt::Key_Return);
    }
  }

  int limit_;
  QTimer timer_;
  QPointer<QMessageBox> answered_;
  bool releasePending_ = false;
};

struct Keyboard : Desktop {
  RealDialogs real;
  DialogService& service() override { return real; }
};

TEST_F(Keyboard, SchoolNumberRefusalAnsweredWithEnterComesOnce) {
  const QString refusal = "Allowable school numbers are from 401 to 800.";
  for (const char* control : {"menu3b", "menu3c"}) {  // contestants, judges
    for (const char* typed : {"399", "abc"}) {
      EnterAnswerer answerer(4);
      choose(control);
      ASSERT_TRUE(settled(control == std::string("menu3b") ? "frm3TeamEntry" : "frm3JudgeEntry")) << activeName();
      KalvScreen* screen = activeScreen();
      auto* box = screen->findChild<QLineEdit*>("txtSchoolNum");
      ASSERT_NE(box, nullptr);
      box->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(box, typed);
      QTest::keyClick(box, Qt::Key_Tab);
      // Answered, the key released over the screen, and the screen active
      // again once the window manager and the program have done all that
      // followed: a loop would have shown the box again by then.
      ASSERT_TRUE(waitOnDesktop(
          "the refusal to be answered and " + screen->screenName() + " to be active again",
          [&] {
            return answerer.answered() && !QApplication::activeModalWidget() && activeScreen() == screen &&
                   activeOnDesktop(screen);
          },
          [&] { return activeSeen() + "; boxes shown: " + answerer.texts.join(" | ").toStdString(); }));
      EXPECT_EQ(answerer.texts.count(refusal), 1)
          << control << " " << typed << ": " << answerer.texts.join(" | ").toStdString();
      ASSERT_TRUE(settled(screen->screenName())) << activeName();
      click(screen, "Main Menu");
      ASSERT_TRUE(settled("frmMainMenu")) << activeName();
    }
  }
}

}  // namespace
}  // namespace kalv::test
