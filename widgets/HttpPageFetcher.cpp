/*
 * Turns Qt's asynchronous network request into a blocking call: mGet builds the address, waits in
 * a local event loop and sorts the outcome into read, error or unreachable. mFetch passes that
 * result on, and mIsReachable reduces a request for the root page to yes or no. Every request has
 * its own access manager, so no cookie or connection carries over to the next.
 */
#include "widgets/HttpPageFetcher.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

CHttpPageFetcher::CHttpPageFetcher(std::string server, int timeoutMs)
    : m_Server(std::move(server)), m_TimeoutMs(timeoutMs) {
  while (!m_Server.empty() && m_Server.back() == '/') m_Server.pop_back();
}

CPageFetcher::eResult CHttpPageFetcher::mGet(const std::string& path, std::string& text) {
  text.clear();
  const QUrl url(QString::fromStdString(m_Server + path));
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return PAGE_UNREACHABLE;
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // A redirect is not followed; its own reply is taken as the answer.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(m_TimeoutMs);
  std::unique_ptr<QNetworkReply> reply(manager.get(request));
  QByteArray received;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Only the first 1024 bytes are kept; the rest of a longer reply is not waited for.
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    received += reply->read(1024 - received.size());
    if (received.size() >= 1024) loop.quit();
  });
  // The transfer time-out starts again whenever bytes arrive; this timer limits the whole wait, so
  // a reply that trickles in is cut off too.
  deadline.start(m_TimeoutMs);
  // User input stays queued during the wait, so no click can start another action from inside this
  // call.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (received.size() < 1024) received += reply->read(1024 - received.size());
  const bool finished = reply->isFinished() || received.size() >= 1024;
  // Taken before abort(), which would replace it with a cancellation when a long reply is cut at
  // 1024 bytes.
  const QNetworkReply::NetworkError error = reply->error();
  reply->abort();
  if (!finished) return PAGE_UNREACHABLE;
  switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::OperationCanceledError:  // aborted after enough was read
      text = received.toStdString();
      return PAGE_READ;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return PAGE_UNREACHABLE;
    default:
      // Errors such as a 404 land here; the text is then Qt's error wording, not the page.
      text = reply->errorString().toStdString();
      return PAGE_ERROR;
  }
}

bool CHttpPageFetcher::mIsReachable() {
  std::string ignored;
  const eResult r = mGet("/", ignored);
  // Any answer of the server, even an error page, means it can be reached.
  return r != PAGE_UNREACHABLE;
}

CPageFetcher::eResult CHttpPageFetcher::mFetch(const std::string& path, std::string& text) { return mGet(path, text); }
