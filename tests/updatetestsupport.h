#pragma once

// A small HTTP/1.1 server on loopback that plays the update server, and a
// helper that answers the modal boxes and dialogs the update code opens.

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

// How the server answers one file.
struct FakeRoute
{
    enum Mode {
        Normal,  // status line, headers, body
        Silent,  // reads the request and never answers
        Endless, // a 200 without a length, then data until the client leaves
    };
    Mode mode = Normal;
    int status = 200;
    QByteArray body;
    bool sendLength = true;
    // Announced length when it differs from the body (a lying server).
    qint64 declaredLength = -1;
    // Body in pieces of this size, one every chunkDelay ms (0: all at once).
    int chunkSize = 0;
    int chunkDelay = 0;
    // Wait this long before answering at all.
    int answerDelay = 0;
};

class FakeUpdateServer : public QObject
{
public:
    FakeUpdateServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    // Base URL as the update code expects it (a folder).
    QUrl baseUrl() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/vklaudit/").arg(m_server.serverPort()));
    }

    // A base URL on a loopback port where nothing listens.
    static QUrl closedPortUrl()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl(QStringLiteral("http://127.0.0.1:%1/vklaudit/").arg(port));
    }

    void setRoute(const QByteArray &file, const FakeRoute &route) { m_routes.insert(file, route); }
    void setVersion(const QByteArray &content)
    {
        FakeRoute route;
        route.body = content;
        setRoute("updateVKLAudit", route);
    }

    // Paths requested so far, in order.
    QList<QByteArray> requests() const { return m_requests; }
    int requestCount(const QByteArray &file) const
    {
        int count = 0;
        for (const QByteArray &path : m_requests)
            if (path.endsWith('/' + file))
                ++count;
        return count;
    }
    // Bytes sent by endless answers, and how many of those the client ended.
    qint64 endlessBytesSent() const { return m_endlessBytes; }
    int endlessClosedByClient() const { return m_endlessClosed; }

private:
    void serve(QTcpSocket *socket)
    {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            if (request->endsWith("\r\n\r\n"))
                return; // answered already
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            *request = request->left(request->indexOf("\r\n\r\n") + 4);
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const QByteArray path = words.value(1);
            m_requests << path;
            const QByteArray file = path.mid(path.lastIndexOf('/') + 1);
            FakeRoute route;
            if (m_routes.contains(file)) {
                route = m_routes.value(file);
            } else {
                route.status = 404;
                route.body = "not found";
            }
            if (route.answerDelay > 0)
                QTimer::singleShot(route.answerDelay, socket,
                                   [this, socket, route] { answer(socket, route); });
            else
                answer(socket, route);
        });
    }

    void answer(QTcpSocket *socket, const FakeRoute &route)
    {
        if (route.mode == FakeRoute::Silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " " +
                          (route.status == 200 ? "OK" : "Error") + "\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
        if (route.mode == FakeRoute::Normal && route.sendLength)
            head += "Content-Length: " +
                    QByteArray::number(route.declaredLength >= 0 ? route.declaredLength
                                                                 : route.body.size()) +
                    "\r\n";
        head += "\r\n";
        socket->write(head);

        if (route.mode == FakeRoute::Endless) {
            auto *timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [this, socket] {
                if (socket->state() != QAbstractSocket::ConnectedState)
                    return;
                if (socket->bytesToWrite() < 64 * 1024)
                    m_endlessBytes += socket->write(QByteArray(4096, '7'));
            });
            QObject::connect(socket, &QTcpSocket::disconnected, this,
                             [this] { ++m_endlessClosed; });
            timer->start(2);
            return;
        }
        if (route.chunkSize <= 0) {
            socket->write(route.body);
            socket->disconnectFromHost();
            return;
        }
        auto offset = std::make_shared<int>(0);
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, offset, route] {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            socket->write(route.body.mid(*offset, route.chunkSize));
            *offset += route.chunkSize;
            if (*offset >= route.body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(route.chunkDelay);
    }

    QTcpServer m_server;
    QHash<QByteArray, FakeRoute> m_routes;
    QList<QByteArray> m_requests;
    qint64 m_endlessBytes = 0;
    int m_endlessClosed = 0;
};

// One message box as it came up.
struct SeenBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QWidget *parent;
};

// Polls for modal widgets: message boxes are recorded and answered with the
// next queued button (OK, or No when there is no OK, once the queue is empty;
// NoButton stands for the Escape key); any other modal dialog is handed to
// onDialog once.
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(10);
    }

    void queueAnswer(QMessageBox::StandardButton button) { m_answers << button; }
    QList<SeenBox> boxes() const { return m_boxes; }
    QList<QPointer<QWidget>> dialogs() const { return m_dialogs; }
    std::function<void(QWidget *)> onDialog;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_boxes << SeenBox{box->text(), box->windowTitle(), box->icon(), box->parentWidget()};
            QMessageBox::StandardButton answer = QMessageBox::NoButton;
            if (!m_answers.isEmpty())
                answer = m_answers.takeFirst();
            else if (box->button(QMessageBox::Ok))
                answer = QMessageBox::Ok;
            else
                answer = QMessageBox::No;
            if (QAbstractButton *button = box->button(answer))
                button->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (const QPointer<QWidget> &seen : qAsConst(m_dialogs))
            if (seen == modal)
                return;
        m_dialogs << modal;
        if (onDialog)
            onDialog(modal);
    }

    QTimer m_timer;
    QList<QMessageBox::StandardButton> m_answers;
    QList<SeenBox> m_boxes;
    QList<QPointer<QWidget>> m_dialogs;
};
