#pragma once

#include "version.h"

#include <QNetworkRequest>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The update server publishes two files under one base URL: the version file
// and the Windows installer of that version. The base URL is fixed when the
// tool is built and is always https, so both files come from a server whose
// certificate has been verified.
namespace Update {

// The version file holds a few characters; anything larger is not one, and
// its reply is aborted instead of being read on.
constexpr qint64 VersionFileLimit = 256;

QUrl baseUrl();
QUrl versionFileUrl();
QUrl installerUrl();

// A GET request that follows redirects only when they are not less safe
// (never from https to plain http) and gives up after a stretch without data.
QNetworkRequest makeRequest(const QUrl &url);

// Sends the GET of the version file; the reply is aborted as soon as it turns
// out larger than VersionFileLimit.
QNetworkReply *requestVersionFile(QNetworkAccessManager *manager);
// Sends the GET of the installer.
QNetworkReply *requestInstaller(QNetworkAccessManager *manager);

// The version a finished version-file reply announces: the empty version when
// the reply failed or is larger than VersionFileLimit.
Version publishedVersion(QNetworkReply *reply);
// Why a finished version-file reply brought no version file: the network's
// or the server's own words; empty when the server answered (with a version
// file, or with more than one may hold, which is read as no version).
QString failureReason(QNetworkReply *reply);

// Test seams: the tests' own server on loopback (plain http is allowed only
// here) and a shorter timeout. An empty URL or a timeout of 0 restores the
// built-in value.
void setBaseUrlForTesting(const QUrl &url);
void setTransferTimeoutForTesting(int milliseconds);

} // namespace Update
