// The web-ballot download against a fake service on the loopback address.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QUrlQuery>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ScreenDriver.h"
#include "BallotFixture.h"
#include "QtPrint.h"
#include "LoopbackCertificate.h"
#include "ballots/WebBallots.h"
#include "ballots/screens/frm5BallotEntryB.h"
#include "data/shell/screens/ShellFlow.h"

namespace kalv::test {
namespace {

// Answers every request with one status and body, and keeps the last request line.
class FakeService : public QObject {
 public:
  // How the reply is sent: whole; with a declared length longer than the
  // body sent before the connection closes; chunked, broken off before the
  // last chunk.
  enum class Reply { Whole, CutBelowLength, CutChunked };
  QSslServer server;
  int status = 200;
  QByteArray body = "<ballots/>";
  Reply reply = Reply::Whole;
  QByteArray target;  // path and query of the last request

  FakeService() {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setLocalCertificate(QSslCertificate(QByteArray(kLoopbackCertificate)));
    c.setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Rsa));
    c.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(c);
    server.listen(QHostAddress::LocalHost);
    connect(&server, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) {
        auto* buffer = new QByteArray;
        connect(s, &QObject::destroyed, [buffer] { delete buffer; });
        connect(s, &QIODevice::readyRead, this, [this, s, buffer] {
          buffer->append(s->readAll());
          if (!buffer->contains("\r\n\r\n")) return;
          target = buffer->split(' ').value(1);
          const QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n";
          switch (reply) {
            case Reply::Whole:
              s->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
              break;
            case Reply::CutBelowLength:
              s->write(head + "Content-Length: " + QByteArray::number(body.size() + 980) + "\r\n\r\n" + body);
              break;
            case Reply::CutChunked:
              s->write(head + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16) + "\r\n" +
                       body + "\r\n");
              break;
          }
          s->disconnectFromHost();
        });
        connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString host() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }
  QString query(const char* key) const {
    return QUrlQuery(QUrl(QString::fromUtf8(target)).query(QUrl::FullyEncoded)).queryItemValue(key, QUrl::FullyDecoded);
  }
};

TEST(WebBallotAddress, ValuesAreEncodedWhole) {
  const QUrl url = ballots::WebBallotUrl({"ballots.example.org", 443, "tab@room.org", "p&w=1 x", "91 22", "93848"});
  EXPECT_EQ(url.scheme(), "https");
  EXPECT_EQ(url.host(), "ballots.example.org");
  EXPECT_EQ(url.path(), "/api/download_round.mhtml");
  const QUrlQuery q(url.query(QUrl::FullyEncoded));
  EXPECT_EQ(q.queryItemValue("username", QUrl::FullyDecoded), "tab@room.org");
  EXPECT_EQ(q.queryItemValue("password", QUrl::FullyDecoded), "p&w=1 x");
  EXPECT_EQ(q.queryItemValue("tourn_id", QUrl::FullyDecoded), "91 22");
  EXPECT_EQ(q.queryItemValue("round_id", QUrl::FullyDecoded), "93848");
  EXPECT_EQ(ballots::WebBallotUrl({"localhost:8443", 443, "", "", "", ""}).port(), 8443);
}

struct WebDownload : BallotFixture {
  FakeService service;
  QString file() const { return QString::fromStdString(folder.path()) + "/deleteme.xml"; }
  // Runs one download; the message it ends with.
  QString run(ballots::WebBallotDownload& w, bool trusted = true) {
    if (trusted) w.setExtraAuthorities({QSslCertificate(QByteArray(kLoopbackCertificate))});
    QSignalSpy done(&w, &ballots::WebBallotDownload::finished);
    ballots::WebBallotRequest r;
    r.host = service.host();
    r.userName = "tab";
    r.password = "secret";
    r.tournId = "1";
    r.roundId = "2";
    EXPECT_TRUE(w.start(r, file()));
    EXPECT_TRUE(done.wait(10000));
    return done.isEmpty() ? QString() : done.first().at(1).toString();
  }
  QByteArray saved() const {
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }
};

TEST_F(WebDownload, OnlyACompleteSuccessfulReplyIsStored) {
  ballots::WebBallotDownload w;
  EXPECT_EQ(run(w), "Downloaded");
  EXPECT_EQ(saved(), "<ballots/>");
  // A refusal of the service keeps the earlier reply and says why.
  service.status = 404;
  service.body = "not here";
  EXPECT_EQ(run(w), "Download failed: the service answered with status 404");
  EXPECT_EQ(saved(), "<ballots/>");
  // Neither does a refusal cut off, nor any failure show the password.
  service.status = 401;
  service.reply = FakeService::Reply::CutBelowLength;
  const QString cut = run(w);
  EXPECT_TRUE(cut.startsWith("Download failed: ")) << cut.toStdString();
  EXPECT_FALSE(cut.contains("secret")) << cut.toStdString();
  EXPECT_EQ(saved(), "<ballots/>");
  service.reply = FakeService::Reply::Whole;
  // A reply that does not reach its disk is no download, and the earlier
  // reply stays in its place.
  service.status = 200;
  service.body = "<ballots></ballots>";
  {
    test::FlushFaults faults("deleteme.xml");
    const QString unflushed = run(w);
    EXPECT_TRUE(unflushed.startsWith("Download failed: the reply could not be written to")) << unflushed.toStdString();
    EXPECT_GT(faults.failed, 0);
  }
  EXPECT_EQ(saved(), "<ballots/>");
  service.body = "<ballots/>";
  EXPECT_EQ(run(w), "Downloaded");
  // A reply past the cap is dropped.
  service.status = 200;
  service.body = QByteArray(5000, 'x');
  w.setMaxBytes(1000);
  EXPECT_TRUE(run(w).startsWith("Download failed: the reply is larger than 1000 bytes"));
  EXPECT_EQ(saved(), "<ballots/>");
}

// A reply cut off on the way is no download: Qt reports the closed
// connection as an error while the status stays 200.
TEST_F(WebDownload, ACutOffReplyKeepsTheEarlierFile) {
  ballots::WebBallotDownload w;
  EXPECT_EQ(run(w), "Downloaded");
  service.body = "<ballots><ballot judge=\"1\"/>";  // 20 bytes and more
  const struct {
    const char* what;
    FakeService::Reply reply;
  } cases[] = {
      {"declared length longer than sent", FakeService::Reply::CutBelowLength},
      {"chunked reply broken before its last chunk", FakeService::Reply::CutChunked},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    service.reply = c.reply;
    const QString message = run(w);
    EXPECT_TRUE(message.startsWith("Download failed: ")) << message.toStdString();
    EXPECT_FALSE(message.contains("secret")) << message.toStdString();
    EXPECT_EQ(saved(), "<ballots/>");
  }
  // The same body sent whole is taken.
  service.reply = FakeService::Reply::Whole;
  EXPECT_EQ(run(w), "Downloaded");
  EXPECT_EQ(saved(), service.body);
}

TEST_F(WebDownload, AServiceWhoseCertificateIsNotTrustedGetsNothing) {
  ballots::WebBallotDownload w;
  const QString message = run(w, false);
  EXPECT_TRUE(message.startsWith("Download failed: ")) << message.toStdString();
  EXPECT_TRUE(service.target.isEmpty());
  EXPECT_EQ(saved(), "(none)");
}

TEST_F(WebDownload, TheTenthsFormDownloadsFromTheHostSet) {
  dialogs.messagesAllowed = 2;
  withScreens();
  setLine(8, "111C");
  DecodeFormatLine(t);
  t.ScreenOpen = 0;
  SelectMenuItem(session, "menu5a");
  auto* s = dynamic_cast<BallotEntryScreen*>(screens->find("frm5BallotEntryBt"));
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  // No host yet: nothing is sent.
  d.click("cmdDownload");
  EXPECT_EQ(dialogs.lastText(), "Type the host name of the web ballot service first.");
  d.get<QLineEdit>("txtHost")->setText(service.host());
  EXPECT_EQ(d.get<QPushButton>("cmdDownload")->text(), "DOWNLOAD WEB BALLOTS FROM " + service.host().toUpper());
  EXPECT_EQ(t.WebBallotHost, service.host().toStdString());
  d.get<QLineEdit>("txtUserName")->setText("tab&room");
  d.get<QLineEdit>("txtPassWord")->setText("pass word");
  s->webDownload()->setExtraAuthorities({QSslCertificate(QByteArray(kLoopbackCertificate))});
  QSignalSpy done(s->webDownload(), &ballots::WebBallotDownload::finished);
  d.click("cmdDownload");
  EXPECT_EQ(d.get<QLabel>("Label2")->text(), "Downloading...");
  ASSERT_TRUE(done.wait(10000));
  EXPECT_EQ(dialogs.lastText(), "Downloaded");
  EXPECT_EQ(dialogs.messages.back().icon, Icon::None);
  EXPECT_EQ(service.query("username"), "tab&room");
  EXPECT_EQ(service.query("password"), "pass word");
  EXPECT_EQ(service.query("tourn_id"), "9122");
  EXPECT_EQ(service.query("round_id"), "93848");
  EXPECT_EQ(saved(), "<ballots/>");
  EXPECT_EQ(d.get<QLabel>("Label2")->text(), "Downloading...");
  // The password is kept nowhere in the tournament.
  EXPECT_EQ(t.WebBallotHost.find("pass"), std::string::npos);
}

}  // namespace
}  // namespace kalv::test
