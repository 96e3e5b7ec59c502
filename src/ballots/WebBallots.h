#pragma once
// The download of one round's web ballots: one HTTPS request to the web
// ballot service, its reply stored in deleteme.xml in the folder the
// program was started in. The reply is stored, not read.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace kalv::ballots {

// The service's fixed path and the name of the reply file.
inline constexpr const char* kWebBallotPath = "/api/download_round.mhtml";
inline constexpr const char* kWebBallotFile = "deleteme.xml";

struct WebBallotRequest {
  QString host;  // the service's host name, optionally with ":port"
  int port = 443;
  QString userName, password, tournId, roundId;
};
// The request's address: HTTPS on the host, the fixed path and the four
// query keys, each value percent-encoded.
QUrl WebBallotUrl(const WebBallotRequest& r);

// One download at a time. Certificates are checked against the system's
// authorities and any added for this download; a reply larger than the cap
// or slower than the timeout fails, and so does any reply Qt reports an
// error on, whatever its status, and a body shorter than its declared
// length: the earlier file then stays. No message shows the password.
class WebBallotDownload : public QObject {
  Q_OBJECT
 public:
  explicit WebBallotDownload(QObject* parent = nullptr);
  ~WebBallotDownload() override;

  void setMaxBytes(qint64 bytes) { maxBytes_ = bytes; }
  // Authorities trusted besides the system's (a service with its own).
  void setExtraAuthorities(const QList<QSslCertificate>& certs) { extraCa_ = certs; }

  // Starts the download into `filePath`; false when one is already running.
  bool start(const WebBallotRequest& r, const QString& filePath);
  bool running() const { return !reply_.isNull(); }

 Q_SIGNALS:
  // ok: the whole reply arrived with a success status and was saved;
  // message: "Downloaded", or "Download failed" with the reason.
  void finished(bool ok, const QString& message);

 private:
  void onReadyRead();
  void onFinished();

  QNetworkAccessManager* net_;
  QPointer<QNetworkReply> reply_;
  QByteArray body_;
  QString filePath_;
  QString password_;  // kept only while the download runs, to keep it out of messages
  QString overflow_;
  int timeoutMs_ = 60000;
  qint64 maxBytes_ = 32 * 1024 * 1024;
  QList<QSslCertificate> extraCa_;
};

}  // namespace kalv::ballots
