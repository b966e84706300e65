#pragma once

#include "sessions.h"

#include <QObject>
#include <QString>
#include <memory>

// Runs one device session on its own thread; its dialog starts doWork() when
// the thread starts and Cancel calls stopWork() from the user-interface thread.
class UsersLogWorker : public QObject
{
    Q_OBJECT

public:
    UsersLogWorker(int interfaceIndex, const QString &interfaceName, quint8 *usersLogImage,
                   bool *done, const int *lockNumber);

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
public slots:
    void doWork();
    void stopWork();

public:
    // The flag stopWork() sets. A dialog keeps a share of it so that Cancel
    // stays safe even after the worker has finished and deleted itself.
    std::shared_ptr<StopFlag> stopFlag() const { return m_stop; }
    // Fast mode for the session (the "FastDownloads" setting).
    void setFast(bool fast) { m_fast = fast; }

private:
    QString m_interfaceName;
    std::shared_ptr<StopFlag> m_stop = std::make_shared<StopFlag>(false);
    int m_interfaceIndex;
    quint8 *m_image;
    bool *m_done;
    const int *m_lock;
    bool m_fast = false;
};
