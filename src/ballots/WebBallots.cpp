/*
 * Fetches one round's ballots over HTTPS and saves the reply body to a file. start() builds the
 * address with WebBallotUrl(), resets the state of the previous run and sends the request;
 * onReadyRead() gathers the body under a size cap, and onFinished() decides between success and a
 * reason for failure. reply_ is the mark of a running download, so it is emptied before the
 * finished signal goes out. The target file is replaced only after every check on the reply has
 * passed.
 */
#include "ballots/WebBallots.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrlQuery>

#include "data/RecordFile.h"

namespace kalv::ballots {

QUrl WebBallotUrl(const WebBallotRequest& r) {
  QUrl url;
  url.setScheme("https");
  // The host may carry its port: "name:port".
  QString host = r.host.trimmed();
  int port = r.port;
  const qsizetype colon = host.lastIndexOf(':');
  // Only a numeric tail from 1 to 65535 counts as a port: "name:8443" gives host "name" and port
  // 8443, overriding r.port, while "name:x" stays whole.
  if (colon > 0) {
    bool ok = false;
    const int p = host.mid(colon + 1).toInt(&ok);
    if (ok && p > 0 && p < 65536) {
      port = p;
      host = host.left(colon);
    }
  }
  url.setHost(host);
  if (port != 443) url.setPort(port);
  url.setPath(kWebBallotPath);
  QUrlQuery q;
  // Every value is encoded whole, so "&", "=" and blanks stay in their field.
  auto add = [&q](const char* key, const QString& value) {
    q.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
  };
  add("username", r.userName);
  add("password", r.password);
  add("tourn_id", r.tournId);
  add("round_id", r.roundId);
  url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url;
}

WebBallotDownload::WebBallotDownload(QObject* parent) : QObject(parent), net_(new QNetworkAccessManager(this)) {}

WebBallotDownload::~WebBallotDownload() {
  if (reply_) reply_->abort();
}

bool WebBallotDownload::start(const WebBallotRequest& r, const QString& filePath) {
  if (running()) return false;
  QNetworkRequest request(WebBallotUrl(r));
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!extraCa_.isEmpty()) {
    // setCaCertificates() replaces the whole list, so the default authorities are copied first and
    // the extra ones appended.
    QList<QSslCertificate> cas = ssl.caCertificates();
    cas.append(extraCa_);
    ssl.setCaCertificates(cas);
  }
  request.setSslConfiguration(ssl);
  request.setTransferTimeout(timeoutMs_);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  body_.clear();
  overflow_.clear();
  filePath_ = filePath;
  password_ = r.password;
  reply_ = net_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &WebBallotDownload::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &WebBallotDownload::onFinished);
  return true;
}

void WebBallotDownload::onReadyRead() {
  if (!reply_) return;
  body_.append(reply_->readAll());
  // A body of exactly maxBytes_ passes; one byte more fails. The reason is stored before abort(),
  // because abort() raises finished and onFinished() would otherwise report the cancelled request
  // as "no reply in time".
  if (body_.size() > maxBytes_ && overflow_.isEmpty()) {
    overflow_ = QString("the reply is larger than %1 bytes").arg(maxBytes_);
    reply_->abort();
  }
}

namespace {

// What went wrong with a reply, in words that never carry the request's
// address: Qt's own error texts may quote it, password and all.
QString WebReplyError(const QNetworkReply& reply, const QString& password) {
  switch (reply.error()) {
    case QNetworkReply::RemoteHostClosedError: return "the connection closed before the whole reply arrived";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return "no reply in time";
    default: break;
  }
  const QString text = reply.errorString();
  // The password is looked for both plain and percent-encoded. An empty one is skipped, since
  // every text contains the empty string and each error would be reduced to its number.
  const bool quotesRequest =
      text.contains(kWebBallotPath) || text.contains("password=") ||
      (!password.isEmpty() &&
       (text.contains(password) || text.contains(QString::fromUtf8(QUrl::toPercentEncoding(password)))));
  if (text.isEmpty() || quotesRequest) return QString("network error %1").arg(static_cast<int>(reply.error()));
  return text;
}

}  // namespace

void WebBallotDownload::onFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  // With reply_ empty, running() is false again and a slot on finished may call start(). The reply
  // is deleted later because its own signal is still being delivered.
  reply_ = nullptr;
  reply->deleteLater();
  if (overflow_.isEmpty()) body_.append(reply->readAll());
  if (body_.size() > maxBytes_ && overflow_.isEmpty())
    overflow_ = QString("the reply is larger than %1 bytes").arg(maxBytes_);
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A declared length counts where the body arrives as sent (not unpacked).
  bool lengthKnown = false;
  const qint64 declared = reply->rawHeader("Content-Length").trimmed().toLongLong(&lengthKnown);
  const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
  // Qt unpacks a compressed body itself, so a declared 400 bytes may arrive here as 2000 and the
  // two can't be compared.
  lengthKnown = lengthKnown && (encoding.isEmpty() || encoding == "identity");
  QString reason;
  // The first match gives the reason. Status comes before Qt's error, so a 404 is reported by its
  // number; status 0 means no HTTP status was received.
  if (!overflow_.isEmpty()) reason = overflow_;
  else if (status != 0 && (status < 200 || status > 299))
    reason = QString("the service answered with status %1").arg(status);
  else if (reply->error() != QNetworkReply::NoError) reason = WebReplyError(*reply, password_);
  else if (status == 0) reason = "the service sent no answer";
  else if (lengthKnown && body_.size() < declared)
    reason = QString("the reply was cut off after %1 of %2 bytes").arg(body_.size()).arg(declared);
  if (reason.isEmpty()) {
    // On the disk before it takes the earlier reply's place.
    try {
      replaceFileWhole(QFile::encodeName(filePath_).toStdString(), body_.toStdString());
    } catch (const FileError& e) {
      reason = QString("the reply could not be written to %1 (%2)").arg(filePath_, QString::fromStdString(e.what()));
    }
  }
  body_.clear();
  password_.clear();
  if (reason.isEmpty()) Q_EMIT finished(true, "Downloaded");
  else Q_EMIT finished(false, "Download failed: " + reason);
}

}  // namespace kalv::ballots
