#pragma once

#include "sessions.h"

#include <QObject>
#include <QString>
#include <memory>

// Runs one device session on its own thread; its dialog starts doWork() when
// the thread starts and Cancel calls stopWork() from the user-interface thread.
class WriteDallasWorker : public QObject
{
    Q_OBJECT

public:
    WriteDallasWorker(const QString &interfaceName, const quint8 *keyImage, int blockCount);

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

public:
    // The flag stopWork() sets. A dialog keeps a share of it so that Cancel
    // stays safe even after the worker has finished and deleted itself.
    std::shared_ptr<StopFlag> stopFlag() const { return m_stop; }

private:
    QString m_interfaceName;
    std::shared_ptr<StopFlag> m_stop = std::make_shared<StopFlag>(false);
    const quint8 *m_image;
    int m_blockCount;
};
