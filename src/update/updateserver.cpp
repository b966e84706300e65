#include "updateserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Update {

namespace {

constexpr bool startsWith(const char *text, const char *prefix)
{
    return *prefix == '\0' || (*text == *prefix && startsWith(text + 1, prefix + 1));
}
static_assert(startsWith(VKL_UPDATE_BASE_URL, "https://"),
              "the update server must be reached over https");

// A server that sends nothing for this long is given up; the transfer timer
// restarts with every piece of data, so a slow but steady download goes on.
constexpr int DefaultTransferTimeout = 30000;

QUrl &testBaseUrl()
{
    static QUrl url;
    return url;
}

int &testTransferTimeout()
{
    static int timeout = 0;
    return timeout;
}

QUrl withTrailingSlash(QUrl url)
{
    // Relative resolution must append to the folder, not replace its last part.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

} // namespace

QUrl baseUrl()
{
    if (!testBaseUrl().isEmpty())
        return withTrailingSlash(testBaseUrl());
    return withTrailingSlash(QUrl(QStringLiteral(VKL_UPDATE_BASE_URL)));
}

QUrl versionFileUrl()
{
    return baseUrl().resolved(QUrl(QStringLiteral("updateVKLAudit")));
}

QUrl installerUrl()
{
    return baseUrl().resolved(QUrl(QStringLiteral("BrinvaleVKLAuditSetup.exe")));
}

QNetworkRequest makeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(testTransferTimeout() > 0 ? testTransferTimeout()
                                                         : DefaultTransferTimeout);
    return request;
}

static const char TooLargeProperty[] = "versionFileTooLarge";

static bool exceedsVersionLimit(QNetworkReply *reply)
{
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    return reply->bytesAvailable() > VersionFileLimit ||
           (declared.isValid() && declared.toLongLong() > VersionFileLimit);
}

QNetworkReply *requestVersionFile(QNetworkAccessManager *manager)
{
    QNetworkRequest request = makeRequest(versionFileUrl());
    // Uncompressed: a small compressed body could unpack to any size.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = manager->get(request);
    // Keeps at most one byte more than a version file may have in memory.
    reply->setReadBufferSize(VersionFileLimit + 1);
    auto abortWhenTooLarge = [reply] {
        // Queued: abort() finishes the reply at once, and the owner's finished
        // handler may open a message box; that must not run inside readyRead.
        if (exceedsVersionLimit(reply)) {
            // Marked before the abort empties the reply: an oversized answer
            // is no failure to reach the server.
            reply->setProperty(TooLargeProperty, true);
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, abortWhenTooLarge);
    QObject::connect(reply, &QIODevice::readyRead, reply, abortWhenTooLarge);
    return reply;
}

QNetworkReply *requestInstaller(QNetworkAccessManager *manager)
{
    return manager->get(makeRequest(installerUrl()));
}

QString failureReason(QNetworkReply *reply)
{
    // Our own abort of an oversized answer is an answer, not a failure.
    if (reply->property(TooLargeProperty).toBool() || exceedsVersionLimit(reply))
        return QString();
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return QStringLiteral("HTTP %1 %2")
            .arg(status.toInt())
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    return QString();
}

Version publishedVersion(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return {};
    // A redirect that was not followed carries no version file.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return {};
    if (exceedsVersionLimit(reply))
        return {};
    return Version::fromFileContent(reply->read(VersionFileLimit));
}

void setBaseUrlForTesting(const QUrl &url)
{
    testBaseUrl() = url;
}

void setTransferTimeoutForTesting(int milliseconds)
{
    testTransferTimeout() = milliseconds;
}

} // namespace Update
